/*
 * Carries out a blow-bridge order whose outcome was settled before it was posted. The unit pays in
 * either case, but only a success changes the bridge record, from which the hexside bits are then
 * rebuilt. The sound, the saved state and the redraws follow once the records are final.
 */
#include "rules/map/bridges/bridge_blowing.h"

#include "data/game_database.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/map_view_services.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/session_services.h"
#include "rules/sound_services.h"
#include "rules/units/values/unit_readiness.h"

namespace vostrel {

namespace {

void blowBridgeAt(int column, int row, int hexside) {
  BridgeRecord* bridge = recordAt(gameDatabase().bridges, findBridgeAtHexside(column, row, hexside));
  if (bridge != nullptr) {
    bridge->blown = 1;
    // A bridge once blown is never rolled for on capture.
    bridge->captureTested = 1;
  }
  // The map shows the blown state through hexside bits, so changing the record alone is not
  // enough.
  recomputeBridgeHexsides(false);
}

}  // namespace

void executeBlowBridge(const UnitOrderBody& body) {
  UnitRecord* unit = recordAt(gameDatabase().units, body.unitIndex);
  if (unit == nullptr) return;
  // The result of the roll is fixed by now, so the undo state goes before anything changes.
  dropUndoSnapshot();
  markUnitActed(*unit, kActedBridgeWork, false);
  useUnitSupplyPoint(*unit);
  const bool succeeded = body.value == kBlowBridgeSucceeded;
  if (succeeded) blowBridgeAt(body.column, body.row, body.hexside);
  soundServices().playBridgeSound(false, succeeded);
  // A secure e-mail game stores the state after the roll at once.
  sessionServices().saveTurnEndState();
  requestBridgeWorkRedraws();
}

void requestBridgeWorkRedraws() {
  constexpr int32_t kStackSlotsPanel = 12;
  constexpr int32_t kOddsPanel = 5;
  constexpr int32_t kPanelRedraw = 1;
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
  mapView().requestPanelRedraw(kStackSlotsPanel, kPanelRedraw);
  mapView().requestPanelRedraw(kOddsPanel, kPanelRedraw);
}

}  // namespace vostrel
