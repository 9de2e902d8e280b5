#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// The player's ladder logon, kept between sessions in the logon file. The
// password itself is never kept, only its digest and its length (the player
// details screen shows that many placeholder characters).
struct LadderLogon {
  int16_t passwordLength = 0;
  // Kept and written back unchanged.
  int16_t furtherWord1 = 0;
  int16_t furtherWord2 = 0;
  std::string furtherText1;
  std::string furtherText2;
  // 32 lower-case hexadecimal digits.
  std::string passwordDigest;
  std::string ladderUser;

  bool operator==(const LadderLogon&) const = default;
};

// The one logon of the run.
LadderLogon& ladderLogon();
// Empties every field (before a read, and in tests).
void clearLadderLogon();

}  // namespace vostrel
