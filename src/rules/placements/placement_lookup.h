#pragma once

#include <cstdint>

namespace vostrel {

// The side of the country whose placed asset targets the hex, 0 when none;
// side, country and kind are set on a match. The current country is asked
// first, then the countries in use in order; within a country the last
// matching slot wins.
int16_t findPlacementAtHex(int16_t col, int16_t row, int16_t& side, int16_t& country, int16_t& kind);

}  // namespace vostrel
