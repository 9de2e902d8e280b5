/*
 * Tells whether a unit belongs to the selected stack and whether it moves with it, by finding its
 * slot and looking up the same slot among the movers.
 */
#include "rules/map/selection/selection_membership.h"

#include <cstddef>

#include "rules/map/selection/selected_stack.h"

namespace vostrel {

int selectedStackSlotOf(int16_t unit) {
  if (unit < 0) return -1;
  const StackMoveRecord& stack = selectedStack();
  for (size_t slot = 0; slot < stack.units.size(); ++slot) {
    if (stack.units[slot] == unit) return static_cast<int>(slot);
  }
  return -1;
}

bool isUnitInSelectedStack(int16_t unit, bool& isMoving) {
  const int slot = selectedStackSlotOf(unit);
  // The slot test must come first, as -1 would be no valid index; a unit outside the stack reports
  // false for both.
  isMoving = slot != -1 && selectedStack().movingUnits[static_cast<size_t>(slot)] != -1;
  return slot != -1;
}

bool isUnitMovingInSelectedStack(int16_t unit) { return isUnitSelected(unit); }

}  // namespace vostrel
