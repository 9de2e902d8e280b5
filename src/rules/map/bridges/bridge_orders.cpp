/*
 * Posts and carries out the bridge and pontoon orders of single units. The issue functions check
 * the unit, settle any die roll and post an order body; the execute functions take such a body and
 * change the unit, the bridge and the map. They write the records first and call
 * recomputeBridgeHexsides afterwards, because it derives the hexside bits from those records.
 * Pontoon orders work with an undo snapshot, while a repair discards it.
 */
#include "rules/map/bridges/bridge_orders.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/bridges/bridge_actions.h"
#include "rules/map/bridges/bridge_blowing.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/hex_state/hex_penalties.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/orders/undo/unit_order_undo.h"
#include "rules/records/order_body_codec.h"
#include "rules/sound_services.h"
#include "rules/units/values/unit_movement_points.h"
#include "rules/units/values/unit_readiness.h"

namespace vostrel {

namespace {

// A blown bridge counts too, since kBridge stays set beside kBridgeBlown; issueRepairBridge relies
// on that.
bool unitHexsideHasBridge(const UnitRecord& unit, int hexside) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row);
  return cell != nullptr && hexField(*cell, hexsideField(hexside, kBridge)) != 0;
}

UnitOrderBody unitOrderBody(const UnitRecord& unit, int16_t unitIndex, int16_t hexside, int16_t value) {
  return {.column = unit.column, .row = unit.row, .unitIndex = unitIndex, .hexside = hexside, .value = value};
}

// Engineers at work block the road on both banks, the more so across a major river.
void congestBothBanks(int column, int row, int hexside) {
  HexCell* nearBank = hexAt(gameDatabase().hexMap, column, row);
  if (nearBank == nullptr) return;
  // The near bank's view of the river decides the mark for both hexes, and only one of the two
  // marks is set.
  const bool majorRiver = hexField(*nearBank, hexsideField(hexside, kMajorRiver)) != 0;
  const HexField congestion = majorRiver ? kHeavyCongestionMark : kLightCongestionMark;
  setHexField(*nearBank, congestion, 1);
  int16_t farColumn = static_cast<int16_t>(column);
  int16_t farRow = static_cast<int16_t>(row);
  if (stepHex(farColumn, farRow, hexside, 1) == 0) return;
  HexCell* farBank = hexAt(gameDatabase().hexMap, farColumn, farRow);
  if (farBank != nullptr) setHexField(*farBank, congestion, 1);
}

// A unit that works on a crossing has acted and spent a supply point.
void spendBridgeWork(UnitRecord& unit) {
  markUnitActed(unit, kActedBridgeWork, false);
  useUnitSupplyPoint(unit);
}

}  // namespace

int16_t issueBlowBridge(int16_t unit, int16_t hexside, int16_t level) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr || !unitHexsideHasBridge(*record, hexside)) return 0;
  // The die is rolled only once a bridge is found, and its result travels in the order's value.
  // Level 2 succeeds on a 5 or 6.
  const bool succeeded = bridgeBlowSucceeds(rollDice(1, 6, 0), level);
  const int16_t value = succeeded ? kBlowBridgeSucceeded : kBlowBridgeFailed;
  postOrder(kOrderBlowBridge, encodeOrderBody(unitOrderBody(*record, unit, hexside, value)));
  return succeeded ? 1 : 0;
}

int16_t issueRepairBridge(int16_t unit, int16_t hexside) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr || !unitHexsideHasBridge(*record, hexside)) return 0;
  UnitOrderBody body = unitOrderBody(*record, unit, hexside, kRepairBridgeValue);
  body.issuedFlag = kRepairIssuedByComputer;
  postOrder(kOrderRepairBridge, encodeOrderBody(body));
  return 1;
}

int16_t issueReleasePontoon(int16_t unit) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr) return 0;
  // The hexside is left at 0 because executeReleasePontoon does not read it.
  const UnitOrderBody body = unitOrderBody(*record, unit, 0, kReleasePontoonValue);
  takeReleasePontoonUndoSnapshot(body);
  postOrder(kOrderReleasePontoon, encodeOrderBody(body));
  return 1;
}

void executeRepairBridge(const UnitOrderBody& body) {
  UnitRecord* unit = recordAt(gameDatabase().units, body.unitIndex);
  if (unit == nullptr || !isHexsideDirection(body.hexside)) return;
  dropUndoSnapshot();
  spendBridgeWork(*unit);
  requestBridgeWorkRedraws();
  BridgeRecord* bridge = recordAt(gameDatabase().bridges, findBridgeAtHexside(body.column, body.row, body.hexside));
  if (bridge == nullptr) return;
  // captureTested is left as it is, so a bridge blown by an order is not rolled for on capture
  // after its repair.
  bridge->blown = 0;
  soundServices().playBridgeSound(true, false);
  congestBothBanks(body.column, body.row, body.hexside);
  recomputeBridgeHexsides(false);
  // Runs after the congestion marks and hexside bits are set, so it starts from the finished state
  // of both banks.
  recomputeHexPenaltyValues();
}

// Unlike a repair, this leaves the undo snapshot alone, since layPontoonFromStack takes one just
// before posting the order.
void executeLayPontoon(const UnitOrderBody& body) {
  UnitRecord* unit = recordAt(gameDatabase().units, body.unitIndex);
  if (unit == nullptr || !isHexsideDirection(body.hexside)) return;
  spendBridgeWork(*unit);
  unit->pontoonLaid = 1;
  // Laying the pontoon takes the rest of the unit's turn.
  unit->operationPoints = 0;
  unit->extraOperationPoints = 0;
  unit->movedThisTurn = 1;
  // recomputeBridgeHexsides reads this and pontoonLaid to mark the side, so both must be set
  // before it runs.
  unit->pontoonHexside = static_cast<uint8_t>(body.hexside);
  soundServices().playBridgeSound(true, false);
  congestBothBanks(body.column, body.row, body.hexside);
  recomputeBridgeHexsides(false);
  recomputeHexPenaltyValues();
  requestBridgeWorkRedraws();
}

void executeReleasePontoon(const UnitOrderBody& body) {
  UnitRecord* unit = recordAt(gameDatabase().units, body.unitIndex);
  if (unit == nullptr) return;
  unit->pontoonLaid = 0;
  // The field holds 8 bits: an allowance of 300 becomes 255 instead of wrapping to 44, and a
  // negative one becomes 0.
  unit->operationPoints = static_cast<uint8_t>(std::clamp<int16_t>(unitMovementAllowance(body.unitIndex), 0, 255));
  unit->extraOperationPoints = 0;
  unit->movedThisTurn = 0;
  recomputeBridgeHexsides(false);
  // Outside normal play the selection is left alone.
  if (playbackState() == kNormalPlay) selectStackAt(unit->column, unit->row, body.unitIndex);
  requestBridgeWorkRedraws();
}

void refreshBridgeAfterUndo() {
  recomputeBridgeHexsides(false);
  requestBridgeWorkRedraws();
}

}  // namespace vostrel
