/*
 * Tracks whether the side panels still match the stack they show, and reads the slots of a stack
 * record with range checks. A new record goes into `shown` alone, so the change tests compare it
 * with `lastDrawn` until markShownStackDrawn copies it over and clears the force flags. Units and
 * hex are tested apart, so a panel can follow just one of them.
 */
#include "game/panels/stack/shown_stack.h"

#include <algorithm>

#include "data/game_database.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"

namespace vostrel {

bool haveShownUnitsChanged(const ShownStack& stack) {
  const bool anyForced =
      std::any_of(stack.slotForced.begin(), stack.slotForced.end(), [](bool forced) { return forced; });
  return anyForced || stack.shown.units != stack.lastDrawn.units ||
         stack.shown.movingUnits != stack.lastDrawn.movingUnits ||
         stack.shown.strongPoint != stack.lastDrawn.strongPoint;
}

bool hasShownHexChanged(const ShownStack& stack) {
  return stack.shown.startCol != stack.lastDrawn.startCol || stack.shown.startRow != stack.lastDrawn.startRow;
}

void forceShownSlots(ShownStack& stack) {
  stack.slotForced.fill(true);
  // With -1 as the old unit, a filled slot also differs from `lastDrawn`; an empty slot would
  // still match and relies on its flag.
  stack.lastDrawn.units.fill(-1);
}

void markShownStackDrawn(ShownStack& stack) {
  stack.lastDrawn = stack.shown;
  stack.slotForced.fill(false);
}

int16_t stackSlotUnit(const StackMoveRecord& stack, int slot) {
  if (slot < 0 || slot >= static_cast<int>(kShownStackSlots)) return -1;
  const int16_t unit = stack.units[static_cast<size_t>(slot)];
  // A record read from a save or an order may name a unit the data set lacks.
  return recordAt(gameDatabase().units, unit) != nullptr ? unit : int16_t{-1};
}

bool isStackSlotMoving(const StackMoveRecord& stack, int slot) {
  return slot >= 0 && slot < static_cast<int>(kShownStackSlots) && stack.movingUnits[static_cast<size_t>(slot)] != -1;
}

// Gaps do not end the count: known units in slots 0 and 2 give 2, and an index that names no unit
// adds nothing.
int16_t countStackUnits(const StackMoveRecord& stack) {
  int16_t count = 0;
  for (int slot = 0; slot < static_cast<int>(kShownStackSlots); ++slot) {
    count += stackSlotUnit(stack, slot) != -1 ? 1 : 0;
  }
  return count;
}

void setPanelStackMove(const StackMoveRecord* record) {
  // No stack is the empty record: no units, none moving, no strong point.
  panelRefreshState().stack.shown = record != nullptr ? *record : StackMoveRecord{};
}

}  // namespace vostrel
