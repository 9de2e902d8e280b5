/*
 * Copies each headquarters' `movedThisTurn` into its formation's `hqMoved` for one side, writing 0
 * where the formation has no headquarters record.
 */
#include "rules/formations/headquarters/hq_moves.h"

#include "data/game_database.h"

namespace vostrel {

void noteHqMoves(int side) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (FormationRecord& formation : gameDatabase().formations) {
    if (formation.side != side) continue;
    const UnitRecord* hq = recordAt(units, formation.hqUnit);
    formation.hqMoved = hq != nullptr ? hq->movedThisTurn : 0;
  }
}

}  // namespace vostrel
