#include "ai/ai_work_marks.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/active_units.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/records/order_bodies.h"
#include "rules/units/lookups/unit_lookups.h"
#include "rules/units/orders/garrison_release.h"

namespace vostrel {

namespace {

// `arrivalStatus` of a unit that garrisons a strong point.
constexpr uint8_t kStrongPointReleaseHoldsStrongPoint = 1;
// The fixed value of a release order's body.
constexpr int16_t kStrongPointReleaseOrderValue = 12;

}  // namespace

int16_t releaseStrongPointUnits() {
  const AiOperationRecord* operation = currentOperationRecord();
  if (operation == nullptr || operation->releaseOrder == 0) return 1;
  const int side = gameState().sideToMove;
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    const int unitIndex = static_cast<int>(index);
    if (!isUnitOnMapAndActive(unit) || !belongsToCurrentFormation(unit) || unit.side != side ||
        unit.arrivalStatus != kStrongPointReleaseHoldsStrongPoint || !isUnitFreeToMove(unitIndex)) {
      continue;
    }
    // The rule is applied directly: no order is sent or recorded.
    executeReleaseUnit(UnitOrderBody{.column = unit.column,
                                     .row = unit.row,
                                     .unitIndex = static_cast<int16_t>(unitIndex),
                                     .value = kStrongPointReleaseOrderValue,
                                     .issuedFlag = 1});
    aiUnitMarks(unitIndex).aiFinished = 0;
  }
  return 1;
}

}  // namespace vostrel
