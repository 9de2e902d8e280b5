#pragma once

#include <cstdint>

#include "rules/records/stack_move_record.h"

namespace vostrel {

// The one selected stack: which units of a hex move together and everything
// their move needs. `selected` 0 means nothing is selected.
StackMoveRecord& selectedStack();

// The `atSea` byte of the unit the computer opponent last selected for a move.
int16_t& selectedAtSea();

// The count of units still to act, kept per country and turn.
struct UnitsToActCache {
  int16_t country = -1;  // -1: nothing cached
  int16_t turn = 0;
  int16_t count = 0;
};
UnitsToActCache& unitsToActCache();

// Empties the selection record, the sea byte and the cache (new game, tests).
void resetSelectedStack();

// Shows the empty stack on the side panels, as at start-up.
void clearSelectedStack();

// Small queries of the selection.
bool moveModeActive();
int16_t selectedStackMovementLeft();
uint8_t selectedUnitCount();
// The moving unit in the highest slot, -1 when none.
int16_t firstSelectedUnit();
// The record's moving unit in the lowest slot, -1 when none.
int16_t lowestSlotMovingUnit(const StackMoveRecord& record);
// Whether the unit is in the selection and moves with it.
bool isUnitSelected(int unit);
int16_t selectedUnitAtSea();
// Sets `doneFlag` of every moving unit.
void markSelectedUnitsDone();

// Units of the current country on the map whose `doneFlag` is clear; unless
// `noCache`, the count cached for the current country and turn is returned.
// With `stopAtFirst` the count stops at 1.
int countUnitsToAct(bool noCache, bool stopAtFirst);
// Forgets the cached count.
void clearHighlightedUnit();

}  // namespace vostrel
