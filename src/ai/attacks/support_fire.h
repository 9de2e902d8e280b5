#pragma once

#include <cstdint>

namespace vostrel {

// One step of the artillery and air strikes called in on the hex; 1 while
// it works, 0 when the sequence is over.
int16_t stepSupportFire(int column, int row);
// Places one air strike of the kind (4 or 5) near the planned attack's
// target; 1 when placed.
int16_t placeAiAirStrike(int16_t available, int16_t kind);
// A defender that retreated from the target, to fire at; -1 none.
int16_t pickPursuitTarget();
// 1 when the hex holds a strong point or a unit; isOwn tells whether it is
// the side to move's.
int16_t hexOccupantSide(int column, int row, int16_t& isOwn);

}  // namespace vostrel
