#pragma once

#include <cstdint>

#include "rules/records/stack_move_record.h"

namespace vostrel {

// The move of the selected stack as order 201, and the handler that carries
// out such an order, live, replayed or the computer's.

// Prepares the selected stack's move to its target and, with commit, orders
// it. 1 when the move is done with (the target is the start hex, or it was
// prepared or ordered), 0 when there is no moving unit or a headquarters
// may not leave its formation's current area that way.
int16_t orderStackMove(bool commit);

// Whether the moving side's option to always see the other side is on.
bool movingSideAlwaysVisible(const StackMoveRecord& record);

// 0 when the opponent sees none of the hexes the route passes (or there is
// no route), else 1: the record's `routeVisible` at commit.
int16_t routeHiddenFromOpponent(const StackMoveRecord& record);

// 2 when the opponent sees none of the route's steps, else 0.
int16_t routeStepsAllHidden(const StackMoveRecord& record);

// The unit whose counter the move shows: the first mover, or, while the
// player watches another country's move, the first one not hidden; -1 none.
int16_t findStackMoveLeadUnit(const StackMoveRecord& record);

// Whether a received record's movers name units and its route steps name
// directions; another record is dropped.
bool isStackMoveRecordUsable(const StackMoveRecord& record);

// The handler of order 201: starts walking the stack along its route. 1 when
// a replay plays and must wait for the walk, else 0. isLocal tells whether
// the order came from this player; the move runs the same either way.
int16_t executeStackMoveOrder(StackMoveRecord record, bool isLocal);

}  // namespace vostrel
