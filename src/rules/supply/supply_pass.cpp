#include "rules/supply/supply_pass.h"

#include "data/game_database.h"
#include "rules/formations/areas/area_return.h"
#include "rules/formations/headquarters/empty_formation_hqs.h"
#include "rules/formations/headquarters/hq_command.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/supply/hq_tracing.h"
#include "rules/supply/supply_marks.h"
#include "rules/supply/supply_sources.h"
#include "rules/supply/turn_operation_points.h"
#include "rules/supply/unit_turn_preparation.h"

namespace vostrel {

void runSupplyPass(int side, bool preview) {
  // The pass's searches must not leave out hexes marked for a route.
  setMoveSearchFlags(kSearchSupplyPass, true);
  if (gameDatabase().supplySources.empty()) {
    setMoveSearchFlags(kSearchSupplyPass, false);
    return;
  }
  clearSideSupply(side);
  updateSupplySources(side, preview);
  traceHqSupply(side);
  withdrawHqsOfEmptyFormations(side);
  markStrongPointSupply(side);
  markSourceSupplyAreas(side);
  markHqSupplyAreas(side);
  markUnitsInHqCommand(side);

  const int sideToMove = gameState().sideToMove;
  resetUnitOperationPoints(side, true);
  if (side == sideToMove) moveFormationUnitsOutOfArea(side, true);
  // Attachment always concerns the side to move, also in the other side's pass.
  attachUnitsToHqs(sideToMove);
  resetUnitOperationPoints(side, false);
  if (side == sideToMove) moveFormationUnitsOutOfArea(side, false);

  prepareUnitsForTurn(side);
  setMoveSearchFlags(kSearchSupplyPass, false);
}

}  // namespace vostrel
