/*
 * Finds the next unit due to move by scanning from the start of the list at each call. Progress
 * depends on the caller setting aiFinished; units short of operation points are passed over
 * without being marked.
 */
#include "ai/moves/rear/rear_movers.h"

#include "ai/ai_work_marks.h"
#include "ai/moves/pending_move.h"
#include "data/game_database.h"
#include "rules/map/queries/map_queries_units.h"

namespace vostrel {

int nextRearMover(uint8_t unitType) {
  const int count = static_cast<int>(gameDatabase().units.size());
  for (int unit = 0; unit < count; ++unit) {
    const UnitRecord& record = gameDatabase().units[static_cast<size_t>(unit)];
    if (record.unitType != unitType || aiUnitMarks(unit).aiFinished != 0) continue;
    if (!isCurrentFormationMover(unit)) continue;
    if (unitOperationPoints(record) >= kLeastFormationMoveOperationPoints) return unit;
  }
  return -1;
}

}  // namespace vostrel
