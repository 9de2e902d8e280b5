/*
 * Releases a garrison unit from its strong point and takes that release back. The order restores
 * the unit's freedom and points, then passes its index to a shared routine that switches the
 * strong points it garrisons off or on. The released mark ties the two directions together: giving
 * up sets it, and restoring acts only where it is set.
 */
#include "rules/units/orders/garrison_release.h"

#include "data/game_database.h"
#include "rules/map/geometry/object_indexes.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/undo/unit_order_undo.h"
#include "rules/units/orders/unit_order_issue.h"
#include "rules/units/orders/unit_order_refresh.h"

namespace vostrel {

namespace {

void giveUpStrongPoint(StrongPointRecord& strongPoint, HexCell& cell) {
  // A strong point that is already destroyed is left untouched, so it does not gain the released
  // mark that restoring looks for.
  if (strongPoint.destroyed != 0) return;
  setHexField(cell, kStrongPointHighlight, 0);
  strongPoint.destroyed = 1;
  strongPoint.inactiveMark = 1;
  strongPoint.released = 1;
}

// Only a strong point its garrison gave up comes back; one lost in battle stays lost.
void restoreStrongPoint(StrongPointRecord& strongPoint, HexCell& cell) {
  if (strongPoint.released == 0) return;
  setHexField(cell, kStrongPointHighlight, 1);
  strongPoint.destroyed = 0;
  strongPoint.inactiveMark = 0;
}

}  // namespace

void setStrongPointGarrisonReleased(int16_t unit, bool restore) {
  GameDatabase& database = gameDatabase();
  for (StrongPointRecord& strongPoint : database.strongPoints) {
    // The loop does not stop at the first match: every placed strong point with this garrison is
    // changed.
    if (strongPoint.column == 0 || strongPoint.row == 0 || strongPoint.garrisonUnit != unit) continue;
    HexCell* cell = hexAt(database.hexMap, strongPoint.column, strongPoint.row);
    if (cell == nullptr) continue;
    if (restore) {
      restoreStrongPoint(strongPoint, *cell);
    } else {
      giveUpStrongPoint(strongPoint, *cell);
    }
    setHexField(*cell, kRedraw, 1);
  }
  // Recomputed once after the loop, when all the destroyed flags have their new values.
  recomputeHexStrongPointIndex(false);
}

void issueReleaseUnit(int16_t unit) {
  // The body is built from the unit itself, so no stack has to be selected.
  const auto body = unitOrderBodyAtUnit(unit, kReleaseUnitValue);
  if (!body) return;
  takeReleaseUnitUndoSnapshot(*body);
  postUnitOrder(kOrderReleaseUnit, *body);
}

void executeReleaseUnit(const UnitOrderBody& body) {
  UnitRecord* unit = recordAt(gameDatabase().units, body.unitIndex);
  if (unit == nullptr) return;
  unit->arrivalStatus = 0;
  unit->operationPoints = unit->unitOps;
  unit->extraOperationPoints = unit->hqExtraOps;
  unit->movedThisTurn = 0;
  // Works from the garrison index stored in the strong points, so it does not depend on the fields
  // reset above.
  setStrongPointGarrisonReleased(body.unitIndex, false);
  refreshAfterUnitOrder(body, body.unitIndex);
}

void undoReleaseUnit(const UnitOrderBody& body) {
  if (recordAt(gameDatabase().units, body.unitIndex) == nullptr) return;
  setStrongPointGarrisonReleased(body.unitIndex, true);
  refreshAfterUnitOrder(body, body.unitIndex);
}

}  // namespace vostrel
