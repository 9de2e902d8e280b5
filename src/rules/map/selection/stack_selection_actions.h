#pragma once

#include "rules/records/stack_move_record.h"

namespace vostrel {

// Selections made by a click on the map, by the computer opponent and after
// a bombardment.

// A click on a hex with units: the selected stack's own hex deselects, any
// other selects its stack. moveCursor puts the pointer on the hex.
void clickStackHex(int column, int row, bool moveCursor);

// The computer opponent's move of one unit's stack to a target, ordered at once.
void selectUnitForMove(int unit, int targetColumn, int targetRow);

// Selects the stack of the record's lowest-slot moving unit, and deselects
// it again when the hex lies within that unit's operation points.
void stackMoveCostTo(const StackMoveRecord& record, int column, int row);

}  // namespace vostrel
