#pragma once

#include <cstdint>

#include "data/records/forces/unit_record.h"
#include "rules/records/stack_move_record.h"

namespace vostrel {

// The sighting level of a moving stack at the hex: that of a unit of its
// country's side without cover, by the thresholds of the unit it shows.
uint8_t stackSightingAt(const StackMoveRecord& stack, int column, int row, int* spotDistance = nullptr);

// How strongly a moving unit of `side` asks to be the one shown: the distance
// from which its side hides its type counts most, then its kind, top step and values.
int stackDisplayScore(const UnitRecord& unit, int side);

// The slot 0-3 of the moving unit the stack shows: the one its side hides
// longest, then by kind (combat, support or HQ, artillery, supply), top step
// and values; the higher slot on a tie, slot 0 when no unit moves.
int pickStackDisplayUnit(const StackMoveRecord& stack);

// Whether some hex the route enters would let the stack see an enemy better
// than now, with the best reconnaissance of its supplied movers; a stack with
// a unit at sea sees only enemies within 2 hexes.
bool routeRevealsEnemy(const StackMoveRecord& stack);

}  // namespace vostrel
