#pragma once

#include "rules/records/stack_move_record.h"

namespace vostrel {

// Takes the undo snapshot of a stack move before its order is posted: every
// moving unit and the hexes along the route (and beside it) that the move can
// take from the enemy. Nothing is taken for a move without a usable route or
// without a moving unit. A move that would need more than 100 saved hexes
// could only be undone in part, so it is not undoable: the held snapshot is
// dropped instead.
void takeStackMoveUndoSnapshot(const StackMoveRecord& move);

// Saves one hex's first five words for the stack-move undo, unless the side to
// move already holds it, a stack stands in it, it has no terrain or no side,
// it holds a strong point of the enemy or it is saved already; unless forced,
// also not when an enemy stack stands next to it (the move cannot take it).
// False when the hex needed saving and the snapshot was full.
bool saveHexForUndo(int column, int row, bool forced);

}  // namespace vostrel
