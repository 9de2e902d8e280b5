/*
 * Holds the profile list in memory, sorts it and copies a window of its file names for a pop-up.
 * playerProfiles hands out the list itself, so a change made through the reference is seen by
 * every caller, and an index names the same profile only until the list is sorted or filled again.
 */
#include "net/profiles/profile_list.h"

#include <algorithm>
#include <cctype>

namespace vostrel {

namespace {

std::string lowerCaseProfileName(const std::string& name) {
  std::string lower = name;
  // tolower takes no negative value but EOF, hence the unsigned step.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::vector<PlayerProfile>& playerProfiles() {
  static std::vector<PlayerProfile> profiles;
  return profiles;
}

int playerProfileCount() { return static_cast<int>(playerProfiles().size()); }

bool isPlayerProfileListEmpty() { return playerProfiles().empty(); }

void sortProfiles() {
  std::vector<PlayerProfile>& profiles = playerProfiles();
  // Reversed first, a stable sort puts the later of two equal names first.
  std::reverse(profiles.begin(), profiles.end());
  std::stable_sort(profiles.begin(), profiles.end(), [](const PlayerProfile& a, const PlayerProfile& b) {
    return lowerCaseProfileName(a.fileName) < lowerCaseProfileName(b.fileName);
  });
}

void fillProfilePopupItems(ProfilePopupItems& items, int offset) {
  const std::vector<PlayerProfile>& profiles = playerProfiles();
  for (size_t slot = 0; slot < items.size(); ++slot) {
    // The wider type keeps a large offset from overflowing. With offset -2, slots 0 and 1 stay
    // empty and slot 2 shows profile 0.
    const long long index = static_cast<long long>(offset) + static_cast<long long>(slot);
    const bool listed = index >= 0 && index < static_cast<long long>(profiles.size());
    items[slot] =
        listed ? profiles[static_cast<size_t>(index)].fileName.substr(0, kProfilePopupItemCharacters) : std::string();
  }
}

}  // namespace vostrel
