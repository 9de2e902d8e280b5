/*
 * Posts and executes the order that brings a unit ashore from a sea lane. Executing resolves the
 * landing fire first, and its result decides the rest: a destroyed unit just leaves its ship,
 * while a survivor captures the hex, has sighting worked out again and gets its views refreshed.
 */
#include "rules/units/orders/landing_orders.h"

#include <optional>

#include "data/game_database.h"
#include "rules/game_panel_services.h"
#include "rules/map/fog/fog_of_war.h"
#include "rules/map/control/hex_capture.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/session_services.h"
#include "rules/sound_services.h"
#include "rules/units/orders/lane_landing.h"
#include "rules/units/orders/unit_order_issue.h"
#include "rules/units/orders/unit_order_refresh.h"

namespace vostrel {

namespace {

// Landing cannot be taken back: no unit keeps its undo mark and no snapshot
// is taken.
void postUnitLands(std::optional<UnitOrderBody> body, uint8_t issuedFlag) {
  if (!body) return;
  body->issuedFlag = issuedFlag;
  clearUnitUndoMarks();
  postUnitOrder(kOrderUnitLands, *body);
}

void leaveShip(UnitRecord& unit) {
  unit.atSea = 0;
  unit.transportMode = 0;
  setMoveGridStale();
}

bool belongsToSideToMove(const UnitRecord& unit) { return unit.side == gameState().sideToMove; }

}  // namespace

// The two issuers differ in where the hex comes from, the unit or the selection, and in the issued
// flag: 1 here, 0 for the player's stack.
void issueUnitLands(int16_t unit) { postUnitLands(unitOrderBodyAtUnit(unit, kUnitLandsValue), 1); }

void issueUnitLandsInStack(int16_t unit) { postUnitLands(unitOrderBodyAtSelection(unit, kUnitLandsValue), 0); }

void executeUnitLands(const UnitOrderBody& body) {
  UnitRecord* unit = recordAt(gameDatabase().units, body.unitIndex);
  if (unit == nullptr) return;
  soundServices().playDisembarkSound();
  // Must run while arrivalStatus still names the lane, because the lane and its fire are looked up
  // from it.
  const int16_t hits = landUnitFromLane(body.unitIndex);
  // A unit the landing fire destroyed only leaves its ship.
  if (unit->withdrawn != 0) {
    leaveShip(*unit);
    if (belongsToSideToMove(*unit)) dropUndoSnapshot();
    return;
  }
  // Also covers a unit found on no lane, for which the landing returned early without clearing the
  // status.
  if (unit->column != 0) unit->arrivalStatus = 0;
  leaveShip(*unit);
  // Only a landing with hits drops the snapshot, and only for the side to move.
  if (hits != 0 && belongsToSideToMove(*unit)) dropUndoSnapshot();
  captureHexForUnit(body.unitIndex, unit->column, unit->row, false);
  if (hits != 0) soundServices().playBattleSound();
  reevaluateSightingAt(body.unitIndex, unit->column, unit->row);
  mapView().requestPanelRedraw(12, 1);
  gamePanels().refreshOpenUnitFinder();
  refreshAfterUnitOrder(body, body.unitIndex);
  sessionServices().saveTurnEndState();
}

}  // namespace vostrel
