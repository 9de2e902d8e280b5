#pragma once

#include <cstdint>

namespace vostrel {

// Whether the unit is one of the selected stack's units; isMoving tells
// whether it also moves with the stack.
bool isUnitInSelectedStack(int16_t unit, bool& isMoving);
bool isUnitMovingInSelectedStack(int16_t unit);

// The unit's slot in the selected stack, -1 when it is not there.
int selectedStackSlotOf(int16_t unit);

}  // namespace vostrel
