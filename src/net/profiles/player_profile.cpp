#include "net/profiles/player_profile.h"

#include "data/serializers/data_file_header.h"

namespace vostrel {

namespace {

void readProfileText(DataStream& in, std::string& text) {
  readString(in, text);
  // The last of the stored bytes is the NUL's place, so a text holds no more
  // characters than a written one can; a longer one would not survive saving.
  if (text.size() > kMaxStoredTextLength) text.resize(kMaxStoredTextLength);
}

}  // namespace

PlayerProfile newPlayerProfile() { return PlayerProfile{}; }

bool isDefaultProfile(const PlayerProfile& profile) {
  const PlayerProfile fresh = newPlayerProfile();
  return profile.properName == fresh.properName && profile.emailAddress == fresh.emailAddress &&
         profile.fileName == fresh.fileName;
}

void writePlayerProfile(DataStream& out, const PlayerProfile& profile) {
  int16_t flags = profile.flags;
  std::array<int16_t, 19> reserved = profile.reservedWords;
  out.value(flags);
  out.values(reserved);
  for (const std::string* text :
       {&profile.properName, &profile.emailAddress, &profile.fileName, &profile.info, &profile.location}) {
    writeString(out, *text);
  }
}

void readPlayerProfile(DataStream& in, PlayerProfile& profile) {
  in.value(profile.flags);
  in.values(profile.reservedWords);
  for (std::string* text :
       {&profile.properName, &profile.emailAddress, &profile.fileName, &profile.info, &profile.location}) {
    readProfileText(in, *text);
  }
}

}  // namespace vostrel
