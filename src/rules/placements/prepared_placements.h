#pragma once

#include <cstdint>

namespace vostrel {

// Builds the minefields and strong points placed this turn, on the hexes the
// placing country's side still holds; a placement on a lost hex is dropped.
void applyPreparedPlacements();

// Puts the country's first strong point counted for this turn at the hex;
// nothing when none is counted.
void placeStrongPointFromAsset(int16_t country, int16_t col, int16_t row);

}  // namespace vostrel
