/*
 * Takes an order message from its header to the rule that changes the game, whether the order is
 * live, replayed or the computer's. executeOrder reads the header, cuts the message to the length
 * of its code's body and passes it to executeCode, which picks a handler. The handlers decode the
 * body, offer the message to the turn script and run the rule. They share one CurrentOrderState,
 * whose one-shot flags say whether the order is to be shown; a caller sets a flag right before
 * executeOrder, because the end of that call clears both.
 */
#include "rules/orders/order_pipeline.h"

#include <optional>

#include "data/game_database.h"
#include "rules/battles/resolution/battle_resolution.h"
#include "rules/battles/resolution/battle_results.h"
#include "rules/battles/bombardment/bombard_result.h"
#include "rules/computer_opponent_services.h"
#include "rules/game_panel_services.h"
#include "rules/map/bridges/bridge_blowing.h"
#include "rules/map/bridges/bridge_orders.h"
#include "rules/map/marks/combat_hex_mark.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/route_arrows.h"
#include "rules/map/movement/stack_move_order.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/placements/placement_orders.h"
#include "rules/records/battle_record.h"
#include "rules/records/order_bodies.h"
#include "rules/records/order_body_codec.h"
#include "rules/screen_services.h"
#include "rules/session_services.h"
#include "rules/units/orders/entrenchment_orders.h"
#include "rules/units/orders/garrison_release.h"
#include "rules/units/orders/landing_orders.h"
#include "rules/units/orders/refit.h"
#include "rules/units/steps/step_replacement.h"
#include "rules/units/orders/transport_boarding.h"
#include "rules/units/steps/unit_step_hit_marks.h"
#include "session/network_session.h"

namespace vostrel {

namespace {

constexpr int32_t kRedrawLevelOne = 1;

// Highlights the hex of a shown order and brings it into view.
void showOrderHex(int column, int row) {
  // Remembered so that the next executeOrder takes the highlight off before it runs another order,
  // whatever that order's code is.
  currentOrderState().targetHexMarked = 1;
  markTargetHex(column, row);
  mapView().centreViewOn(column, row, false, false);
}

// The hex is marked for live and replayed orders alike; only a replayed one goes on to move the
// view or refresh panels. A column or row below 1, such as -1, -1, gives nothing to centre on, so
// panels 2, 3 and 4 are redrawn instead.
void executeInitiateCombat(std::span<const uint8_t> message, std::span<const uint8_t> body) {
  appendTurnScript(message, kBattleHexBodyBytes);
  BattleHexBody hex;
  decodeOrderBody(body, hex);
  markCombatHex(hex.column, hex.row, false);
  if (currentOrderState().replayedOrder == 0) return;
  if (hex.column >= 1 && hex.row >= 1) {
    gamePanels().clearBattlePanelBox();
    mapView().centreViewOn(hex.column, hex.row, false, false);
  } else {
    takeBattleChangedFlag(1);
    for (int32_t panel : {2, 3, 4}) mapView().requestPanelRedraw(panel, kRedrawLevelOne);
  }
  screenServices().invalidateScreen();
}

// A battle whose record names a table, odds, die or participant that does
// not exist is dropped, whoever sent it.
void executeResolveCombat(std::span<const uint8_t> message, std::span<const uint8_t> body) {
  BattleRecord battle;
  // Checked before the script is written, so a dropped battle leaves no record behind and the
  // stored battle stays as it was.
  if (!decodeOrderBody(body, battle) || !isBattleRecordUsable(battle)) return;
  if (computerOpponent().isComputerMoving() != 0) gamePanels().clearStripAboveBattlePanel();
  appendTurnScript(message, kBattleRecordBytes);
  const CurrentOrderState& state = currentOrderState();
  // Either flag is enough: a battle the computer commits is shown to the player just like a
  // replayed one.
  const int16_t shown = state.replayedOrder != 0 || state.computerOrder != 0 ? 1 : 0;
  setBattleRecord(battle, shown);
  if (shown != 0) mapView().centreViewOn(battle.targetCol, battle.targetRow, false, false);
  clearUnitStepHitMarks();
  sessionServices().saveTurnEndState();
}

// Whether this machine's player sent the order, so that its own panels follow it.
bool isSentHere(std::span<const uint8_t> message) {
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(message);
  // A message whose header cannot be read counts as sent from elsewhere.
  return header && header->senderSlot == getLocalPlayerSlot();
}

void executeBombard(std::span<const uint8_t> message, std::span<const uint8_t> body) {
  const bool computerMoving = computerOpponent().isComputerMoving() != 0;
  const int16_t replayed = currentOrderState().replayedOrder;
  // A fire counts as shown for as long as the computer is moving; unlike a battle, it does not
  // depend on the computerOrder flag.
  const bool shown = computerMoving || replayed != 0;
  BombardRecord fire;
  // A fire whose firer, target hexes or targets name nothing is dropped.
  if (!decodeOrderBody(body, fire) || !isBombardRecordUsable(fire)) return;
  appendTurnScript(message, kBombardRecordBytes);
  // Only the computer's own fire is stored here, because replayNextOrder stores a replayed one
  // before it calls executeOrder.
  if (computerMoving) storeLastBombardRecord(fire);
  // The first target entry decides which hex is highlighted. This comes before the result is
  // applied, and the fire display is drawn after it.
  if (shown) showOrderHex(fire.targets[0].col, fire.targets[0].row);
  applyBombardResult(fire, isSentHere(message) ? 1 : 0, replayed);
  if (shown) gamePanels().drawFireDisplay(fire);
}

// The rule of one unit or bridge order.
void runUnitOrder(int16_t code, const UnitOrderBody& order, std::span<const uint8_t> message) {
  switch (code) {
    case kOrderReplaceStep:
      executeReplaceStep(order);
      return;
    case kOrderReleaseUnit:
      executeReleaseUnit(order);
      return;
    case kOrderLoadTransport:
      executeLoadTransport(order, isSentHere(message), false);
      return;
    case kOrderDelayDetachment:
      executeDelayDetachment(order);
      return;
    case kOrderCreateFort:
      executeCreateFort(order);
      return;
    case kOrderDigIn:
      executeDigIn(order);
      return;
    case kOrderRepairBridge:
      executeRepairBridge(order);
      return;
    case kOrderBlowBridge:
      executeBlowBridge(order);
      return;
    case kOrderUnitLands:
      executeUnitLands(order);
      return;
    case kOrderLayPontoon:
      executeLayPontoon(order);
      return;
    case kOrderRefitUnit:
      executeRefitUnit(order);
      return;
    case kOrderReleasePontoon:
      executeReleasePontoon(order);
      return;
    // A code that isUnitOrderCode accepts but this switch lacks changes nothing, although
    // executeUnitOrder has already offered it to the script. A new unit order therefore needs a
    // case here too.
    default:
      return;
  }
}

void executeUnitOrder(int16_t code, std::span<const uint8_t> message, std::span<const uint8_t> body) {
  // Landings are never replayed: the units' arrival shows them.
  if (code != kOrderUnitLands) appendTurnScript(message, kUnitOrderBodyBytes);
  UnitOrderBody order;
  decodeOrderBody(body, order);
  runUnitOrder(code, order, message);
  // Marked after the rule has run, unlike a bombardment, which marks its hex first.
  if (currentOrderState().replayedOrder != 0) showOrderHex(order.column, order.row);
}

// A placement naming a slot, kind or country that does not exist is dropped.
void executePlacementOrder(int16_t code, std::span<const uint8_t> message, std::span<const uint8_t> body) {
  PlacementOrderBody placement;
  // The range check comes before the script write, so a dropped placement is not recorded for the
  // replay either.
  if (!decodeOrderBody(body, placement) || !isPlacementBodyInRange(placement)) return;
  appendTurnScript(message, kPlacementOrderBodyBytes);
  if (code == kOrderCancelPlacement) {
    executeCancelPlacement(placement);
    return;
  }
  executePlacement(placement, isSentHere(message), currentOrderState().replayedOrder != 0);
}

// A replayed move shows its route before the stack walks it. A record whose
// movers or route name nothing is dropped.
int16_t executeStackMove(std::span<const uint8_t> message, std::span<const uint8_t> body) {
  StackMoveRecord record;
  // A dropped move returns 0, and replayNextOrder passes that on, so the replay goes straight to
  // the next record instead of waiting for an animation.
  if (!decodeOrderBody(body, record) || !isStackMoveRecordUsable(record)) return 0;
  appendTurnScript(message, kStackMoveRecordBytes);
  // Asks the playback state and not replayedOrder, because in run mode (1) replayNextOrder leaves
  // that flag unset and the route marks are still wanted.
  if (playbackState() == kReplayPlaying) {
    markStackMoveRange(record, true);
    markStackMoveRange(record, false);
  }
  return executeStackMoveOrder(record, isSentHere(message));
}

// Runs the order's rule; the result of a stack move tells the replay whether
// to wait for the move to be drawn.
int16_t executeCode(int16_t code, std::span<const uint8_t> message, std::span<const uint8_t> body) {
  // Unit and bridge orders share one body layout, so they are split off before the switch. They
  // give 1 whatever their rule did.
  if (isUnitOrderCode(code)) {
    executeUnitOrder(code, message, body);
    return 1;
  }
  switch (code) {
    case kOrderStackMove:
      return executeStackMove(message, body);
    case kOrderResolveCombat:
      executeResolveCombat(message, body);
      return 1;
    case kOrderPlacement:
    case kOrderCancelPlacement:
      executePlacementOrder(code, message, body);
      return 1;
    case kOrderInitiateCombat:
      executeInitiateCombat(message, body);
      return 1;
    case kOrderBombard:
      executeBombard(message, body);
      return 1;
    default:
      // The network test only carries bytes; 203, 216 and unknown codes do nothing.
      return 1;
  }
}

// Handed to sendNetworkMessage as the handler, so a posted order runs through the same
// executeOrder as a replayed one.
int16_t executeOrderHandler(std::span<const uint8_t> message) { return executeOrder(message); }

}  // namespace

CurrentOrderState& currentOrderState() {
  static CurrentOrderState state;
  return state;
}

int16_t executeOrder(std::span<const uint8_t> message) {
  CurrentOrderState& state = currentOrderState();
  // The previous highlight goes first, even if this message then proves too short to run.
  if (state.targetHexMarked != 0) {
    markTargetHex(-1, -1);
    state.targetHexMarked = 0;
  }

  int16_t result = 1;
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(message);
  if (header) {
    const size_t bodyLength = orderBodyLength(header->type);
    const std::span<const uint8_t> body = message.subspan(kNetworkHeaderBytes);
    // Bytes past the body are cut off, so a handler gets exactly the body of its code. With the
    // 12-byte header and a 20-byte body, a 40-byte message is passed on as 32 bytes, while one of
    // 30 bytes runs nothing and leaves the result at 1.
    if (body.size() >= bodyLength) {
      result = executeCode(header->type, message.first(kNetworkHeaderBytes + bodyLength), body.first(bodyLength));
    }
  }
  // Cleared for dropped messages too; a flag left set would make the next live order count as
  // replayed or as the computer's.
  state.replayedOrder = 0;
  state.computerOrder = 0;
  return result;
}

void postOrder(int16_t code, std::span<const uint8_t> body) {
  sendNetworkMessage(kAllPlayers, code, body.data(), static_cast<int32_t>(body.size()), executeOrderHandler, false,
                     false, true);
}

void setExecutingRecordedOrder() { currentOrderState().replayedOrder = 1; }

// Of the handlers above only executeResolveCombat reads this flag.
void setExecutingAiOrder() { currentOrderState().computerOrder = 1; }

// One fire is kept, so each call replaces the one before.
void storeLastBombardRecord(const BombardRecord& record) { currentOrderState().lastBombard = record; }

void copyLastBombardRecord(BombardRecord& out) { out = currentOrderState().lastBombard; }

}  // namespace vostrel
