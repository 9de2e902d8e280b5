#pragma once

#include <cstdint>

namespace vostrel {

// The hex the air strike page draws its sample strike around.
struct AirStrikeSampleHex {
  bool found = false;
  int16_t column = 0;
  int16_t row = 0;
};

// A valid target of the current country's strike of placement `kind` (4 or
// 5), scanned column by column: an inner hex is preferred to one on the play
// area's edge; a column's scan ends at an inner target whose top-unit word is
// not 0, and a later column's target replaces an earlier one. The map's
// target marks are left as they were.
AirStrikeSampleHex chooseAirStrikeSampleHex(int16_t kind);

}  // namespace vostrel
