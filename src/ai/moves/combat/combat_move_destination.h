#pragma once

#include <cstdint>

#include "ai/moves/pending_move.h"

namespace vostrel {

struct AiOperationRecord;

// Where a combat unit of the current formation goes in the formation moves.
// A defending operation fills its key and vital hexes up to the garrison it
// asks for and keeps close to the enemy; an assaulting or probing one closes
// on the enemy-held objective of its area. A unit that finds nothing in the
// area heads for the area hex it reaches most cheaply.

// What the choice knows of the unit before it values hexes.
struct CombatMoveContext {
  int unit = -1;
  int side = 0;
  int ownColumn = 0;  // where the unit stands
  int ownRow = 0;
  int operationPoints = 0;
  bool groupLead = false;
  int16_t activity = 0;  // kMoveAssault, kMoveProbe or kMoveDefend
  const AiOperationRecord* operation = nullptr;
  bool hasObjective = false;  // an enemy-held objective of the area to close on
  int16_t objectiveColumn = 0;
  int16_t objectiveRow = 0;
};

// Reads the unit's state and the current operation and runs the unit's
// movement search: beyond this turn's operation points for a defending
// operation and for a unit more than 10 hexes from the area. `operation` is
// nullptr when no operation is current or the unit is none.
CombatMoveContext prepareCombatMove(int unit);

struct CombatHexValue {
  int32_t value = 0;  // 0 or less: never chosen
  bool exit = false;  // an exit position of the unit's OMA
};

// The value of sending the unit to (column, row), read from the movement
// search that `prepareCombatMove` ran. Hexes outside the operation's area,
// forbidden, full, unreached or (for an attacking operation) beyond this
// turn's move are worth 0. The unit's own hex is valued as a hex reached at
// no cost, the unit itself counted on no hex.
CombatHexValue combatMoveHexValue(const CombatMoveContext& context, int column, int row);

// Chooses the unit's destination and orders its move: the best hex of the
// area, its own hex winning a tie, else the fallback; no move when that is
// its own hex or none. Notes
// the unit's steps as planned to arrive on the best hex. FOLLOW_UP_EXIT when
// the best hex is an exit position of the unit, else FOLLOW_UP_NONE.
MoveFollowUp chooseCombatMoveDestination(int unit);

}  // namespace vostrel
