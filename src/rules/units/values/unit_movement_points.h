#pragma once

#include <cstdint>

namespace vostrel {

// The operation points the unit has left this turn, its extra points
// included; 0 for an index that names no unit.
int unitMovementPoints(int unit);

// The operation points the unit gets at the start of each of its turns; 0
// for an index that names no unit.
int16_t unitMovementAllowance(int16_t unit);

// The movement type the movement search uses for the unit: wheel while it
// rides trucks or trains, else its movement class; -1 for an index that names
// no unit.
int unitMoveType(int unit);

}  // namespace vostrel
