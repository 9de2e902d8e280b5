#pragma once

#include <cstdint>

namespace vostrel {

// 1 when the objective's hex is held by the enemy of the side to move (with
// negate: when it is not); 0 for an objective of -1 or one naming nothing.
int16_t isObjectiveEnemyHeld(int16_t objective, int16_t negate);

}  // namespace vostrel
