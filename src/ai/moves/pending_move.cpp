/*
 * Keeps the single record through which one move call leaves work for the next, along with the
 * unit test the movers share. Only one unit can be pending at a time, so its follow-up must be
 * done before another is stored.
 */
#include "ai/moves/pending_move.h"

#include "ai/phases/active_units.h"
#include "data/game_database.h"
#include "rules/units/lookups/unit_oma_position.h"

namespace vostrel {

PendingMove& pendingMove() {
  static PendingMove state;
  return state;
}

void resetPendingMove() { pendingMove() = PendingMove{}; }

void rearmKeyHexHolders() { pendingMove().keyHexHoldersChosen = 0; }

void holdPositionOnExit(int unit) {
  UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr || !findUnitOmaPosition(unit, -1, -1)) return;
  record->holdPosition = 1;
}

// Callers that want only units still to move must test aiFinished themselves, as nextRearMover
// does.
bool isCurrentFormationMover(int unit) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  return record != nullptr && isUnitOnMapAndActive(*record) && record->side == gameState().sideToMove &&
         belongsToCurrentFormation(*record);
}

}  // namespace vostrel
