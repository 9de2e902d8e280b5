#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/serializers/data_stream.h"

namespace vostrel {

// The name and e-mail address of a play-by-e-mail player, kept under a short
// file name so that the game set-up screens can fill them in by choice.
struct PlayerProfile {
  // Bit 0 marks, for a moment, a profile just added to the list.
  int16_t flags = 0;
  std::array<int16_t, 19> reservedWords{};  // always 0
  std::string properName = "New Real Name";
  std::string emailAddress = "New Address";
  std::string fileName = "Type New Name";  // the file's name without ".pro"
  std::string info = "-";
  std::string location = "-";

  bool operator==(const PlayerProfile&) const = default;
};

// Bytes of the block of words before the texts.
inline constexpr size_t kPlayerProfileBlockBytes = 40;

PlayerProfile newPlayerProfile();
// Whether the name, address and file name are still those of a new profile.
bool isDefaultProfile(const PlayerProfile& profile);

// A ".pro" file: the block of words, then the five texts, each a data-file
// text (see data_file_header.h).
void writePlayerProfile(DataStream& out, const PlayerProfile& profile);
// Reads over what `profile` holds: a file that ends early leaves the fields
// it no longer holds whole as they were (and fails the stream). A text's
// stored length outside 1 to 255 reads as an empty text, the file read on.
void readPlayerProfile(DataStream& in, PlayerProfile& profile);

}  // namespace vostrel
