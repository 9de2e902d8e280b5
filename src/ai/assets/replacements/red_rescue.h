#pragma once

#include <cstdint>

namespace vostrel {

// The computer's rescue of its units out of supply: each such unit with
// operation points left is sent to the cheapest supplied hex it can reach
// within 5 hexes, one unit a call. A unit is taken once in the phase, whether
// its move brings it into supply or not. 1 when a unit was sent, 0 when none
// is left (the units are then free for the next phase).
int16_t stepRedRescue();

// Among the hexes within `range` of (column, row) that the country's units
// may enter and stand on (terrain, a holder, open to the search, room in the
// stack) and that carry the country's supply, the one the last movement
// search reached at the lowest cost, the first found on ties. 1 with
// (column, row) replaced by it; 0, leaving them, when there is none.
int16_t findNearestSuppliedHex(int16_t& column, int16_t& row, int16_t range, int16_t country);

}  // namespace vostrel
