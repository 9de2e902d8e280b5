/*
 * Finds and carries out the bridge and pontoon work open to one unit, and picks the hex a bridge
 * repairer heads for. The hexside choices ask the rules, through `bridgeWorkAction`, what the unit
 * alone could do there, while the current operation supplies the area hexes and the blowing rule.
 * Blowing, laying and releasing share one path: check the unit, centre the view, hand the rules a
 * filled order body, then reset the move search. Outside an assault `chooseBridgeRepairTarget`
 * reads the path costs of the last search, so the unit's own search must have run before it.
 */
#include "ai/moves/support/bridge_work.h"

#include <algorithm>
#include <array>

#include "ai/moves/move_hex_terms.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/bridges/bridge_actions.h"
#include "rules/map/bridges/bridge_blowing.h"
#include "rules/map/bridges/bridge_orders.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/movement/move_search.h"
#include "rules/records/order_bodies.h"

namespace vostrel {

namespace {

// `bridgeAction` of an operation that blows bridges: everyone, or support
// units only.
constexpr uint8_t kBridgeWorkEveryoneBlows = 3;
constexpr uint8_t kBridgeWorkSupportBlows = 4;

// Bridges are blown only with the enemy this near.
constexpr int kBridgeWorkBlowEnemyDistance = 4;

// The fixed value of a release order's body.
constexpr int16_t kBridgeWorkReleaseValue = 14;
// The orders are applied for the computer, not given at a stack.
constexpr uint8_t kBridgeWorkIssuedFlag = 1;

// What a heading repairer weighs on a bridge-action hex.
constexpr int32_t kBridgeWorkRepairableValue = 1000;
constexpr int32_t kBridgeWorkEnemyAtHandValue = 5;
constexpr int32_t kBridgeWorkEnemyNearValue = 20;
constexpr int32_t kBridgeWorkReachedValue = 20;
constexpr int32_t kBridgeWorkNotHeldValue = 20;
constexpr int kBridgeWorkDistanceCap = 40;

// The unit takes the first of four places and -1 leaves the others empty, so the rules judge it
// without the help of units stacked with it.
std::array<int16_t, 4> bridgeWorkStack(int unit) { return {static_cast<int16_t>(unit), -1, -1, -1}; }

// The rules' bridge action of the unit alone at (column, row) across one
// hexside.
int16_t bridgeWorkAction(int unit, int column, int row, int hexside, int16_t& chance) {
  chance = 0;
  return stackBridgeAction(bridgeWorkStack(unit), column, row, hexside, chance);
}

// The lowest hexside across which the unit alone has `action`, kNoHexside when
// none.
int16_t lowestHexsideWith(int unit, int column, int row, int16_t action, int16_t& chance) {
  // The scan stops at the first match, so `chance` leaves here with the value the rules gave for
  // the hexside returned.
  for (int hexside = 0; hexside < kHexsideCount; ++hexside) {
    if (bridgeWorkAction(unit, column, row, hexside, chance) == action) return static_cast<int16_t>(hexside);
  }
  // The last call may have left a chance for a hexside that did not match; it is cleared so that
  // kNoHexside always comes with 0.
  chance = 0;
  return kNoHexside;
}

// A `bridgeAction` other than 3 or 4 refuses every unit, support units included.
bool mayBlowUnderRule(uint8_t bridgeAction, const UnitRecord& unit) {
  if (bridgeAction == kBridgeWorkEveryoneBlows) return true;
  return bridgeAction == kBridgeWorkSupportBlows && unit.unitType == kUnitTypeSupport;
}

// What `value` means depends on the order: the outcome for blowing, 0 for laying, the fixed
// release value for taking up.
UnitOrderBody bridgeWorkBody(int unit, const UnitRecord& record, int16_t hexside, int16_t value) {
  return UnitOrderBody{.column = record.column,
                       .row = record.row,
                       .unitIndex = static_cast<int16_t>(unit),
                       .hexside = hexside,
                       .value = value,
                       .issuedFlag = kBridgeWorkIssuedFlag};
}

bool isPontoonSiteOfCurrentOperation(int column, int row) {
  const AiOperationRecord* operation = currentOperationRecord();
  if (operation == nullptr) return false;
  const auto entry = std::find_if(operation->areaHexes.begin(), operation->areaHexes.end(),
                                  [&](const AiAreaHex& hex) { return hex.column == column && hex.row == row; });
  // Without an entry for the hex the answer is false, the same as for an entry that lacks the
  // pontoon flag.
  return entry != operation->areaHexes.end() && (entry->flags & kPontoonDeployment) != 0;
}

bool hasRepairableBlownBridge(int unit, int column, int row, const HexCell& cell) {
  for (int hexside = 0; hexside < kHexsideCount; ++hexside) {
    int16_t chance = 0;
    // Both tests are needed on the same hexside: the rules must allow a repair now, and the bridge
    // there must be blown.
    if (bridgeWorkAction(unit, column, row, hexside, chance) == kBridgeActionRepairNow &&
        (hexsideBits(cell, hexside) & kBridgeBlown) != 0) {
      return true;
    }
  }
  return false;
}

// Adds up what draws a repairer to a hex. In an assault, a repairable hex not held by the side to
// move, 3 hexes from the enemy and 5 from the unit, scores 1000 + 20 + 20 + (40 - 6) + (40 - 5) =
// 1109. The 1000 outweighs the sum of the other terms, so a hex with a bridge to repair now beats
// one without.
int32_t bridgeRepairTargetValue(int unit, const UnitRecord& record, const AiAreaHex& hex, const HexCell& cell,
                                bool assault) {
  int32_t value = hasRepairableBlownBridge(unit, hex.column, hex.row, cell) ? kBridgeWorkRepairableValue : 0;
  const int enemyDistance = hexEnemyDistance(cell);
  if (enemyDistance < 2) {
    value += kBridgeWorkEnemyAtHandValue;
  } else if (enemyDistance < 8) {
    value += kBridgeWorkEnemyNearValue;
  }
  if (!assault) {
    // A path cost of 0 means that the search did not reach the hex.
    if (pathCostAt(hex.column, hex.row) != 0) value += kBridgeWorkReachedValue;
  } else {
    if (hexField(cell, kControl) != gameState().sideToMove) value += kBridgeWorkNotHeldValue;
    // This runs from 40 beside no gap at all down to -40: an enemy 10 hexes away gives 20, one 30
    // away gives -20, and past 40 the cap holds it.
    value += kBridgeWorkDistanceCap - 2 * std::min(enemyDistance, kBridgeWorkDistanceCap);
  }
  const int distance = hexDistance(record.column, record.row, hex.column, hex.row);
  value += kBridgeWorkDistanceCap - std::min(distance, kBridgeWorkDistanceCap);
  return value;
}

}  // namespace

int16_t findBlowableHexside(int unit, int column, int row, int16_t& blowNumber) {
  blowNumber = 0;
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  const AiOperationRecord* operation = currentOperationRecord();
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  // The operation and the hex must both exist and the hex must lie in the area; `blowNumber` stays
  // 0 on each of these early returns.
  if (record == nullptr || operation == nullptr || cell == nullptr || !isOperationAreaHex(*cell)) return kNoHexside;
  if (!mayBlowUnderRule(operation->bridgeAction, *record)) return kNoHexside;
  if (hexEnemyDistance(*cell) > kBridgeWorkBlowEnemyDistance) return kNoHexside;
  return lowestHexsideWith(unit, column, row, kBridgeActionBlowNow, blowNumber);
}

int16_t tryBlowBridge(int unit) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr) return 0;
  int16_t chance = 0;
  // The chance comes from the same call as the hexside, so the dice below are judged by the number
  // that belongs to this bridge.
  const int16_t hexside = findBlowableHexside(unit, record->column, record->row, chance);
  if (hexside == kNoHexside) return 0;
  mapView().centreViewOn(record->column, record->row, false, false);
  // Two charges are laid; the better one counts.
  const int16_t first = rollDice(1, 6, 0);
  const int16_t second = rollDice(1, 6, 0);
  const bool blown = bridgeBlowSucceeds(std::max(first, second), chance);
  // The order is executed for a failed charge too, with the outcome in the body; the handler is
  // told the result and does not get the dice.
  executeBlowBridge(bridgeWorkBody(unit, *record, hexside, blown ? kBlowBridgeSucceeded : kBlowBridgeFailed));
  // The crossings have changed under any kept search.
  resetMoveSearch();
  return 1;
}

int16_t layPontoonHere(int unit) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  // Laying needs some ability to act left and no pontoon already down, so a second call after a
  // successful laying does nothing once the record shows it laid.
  if (record == nullptr || record->canAct == 0 || record->pontoonLaid != 0) return 0;
  int16_t chance = 0;
  const int16_t hexside = lowestHexsideWith(unit, record->column, record->row, kBridgeActionLayPontoon, chance);
  if (hexside == kNoHexside) return 0;
  mapView().centreViewOn(record->column, record->row, false, false);
  executeLayPontoon(bridgeWorkBody(unit, *record, hexside, 0));
  resetMoveSearch();
  return 1;
}

int16_t releasePontoonIfIdle(int unit) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  // Releasing gives the unit its movement back: only a laid pontoon may be
  // taken up.
  if (record == nullptr || record->pontoonLaid == 0) return 0;
  // On a site the pontoon stays down, so the release can be tried on every pass over the
  // formation.
  if (isPontoonSiteOfCurrentOperation(record->column, record->row)) return 0;
  mapView().centreViewOn(record->column, record->row, false, false);
  executeReleasePontoon(bridgeWorkBody(unit, *record, 0, kBridgeWorkReleaseValue));
  resetMoveSearch();
  return 1;
}

// Weighs the operation's hexes flagged for bridge action and returns the best, or (0, 0) when
// there is no unit, no operation or no hex worth more than 0.
BridgeRepairTarget chooseBridgeRepairTarget(int unit, bool assault) {
  BridgeRepairTarget target;
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  const AiOperationRecord* operation = currentOperationRecord();
  if (record == nullptr || operation == nullptr) return target;
  int32_t best = 0;
  for (const AiAreaHex& hex : operation->areaHexes) {
    if ((hex.flags & kBridgeActionHere) == 0) continue;
    const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    if (cell == nullptr) continue;
    const int32_t value = bridgeRepairTargetValue(unit, *record, hex, *cell, assault);
    // The strict comparison keeps the earlier entry of `areaHexes` on a tie, and starting from 0
    // shuts out hexes whose value is zero or negative.
    if (value > best) {
      best = value;
      target = BridgeRepairTarget{.column = hex.column, .row = hex.row};
    }
  }
  return target;
}

bool isPontoonSiteFree(int unit, int column, int row) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  // A missing unit or hex counts as free, so a true answer does not prove that the hex exists.
  if (record == nullptr || cell == nullptr) return true;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const int16_t other = unitSlot(*cell, slot);
    // The unit is left out of the check, so its own pontoon does not close the site to it.
    const UnitRecord* standing = other == unit ? nullptr : recordAt(gameDatabase().units, other);
    if (standing != nullptr && standing->side == record->side && standing->supportAction == kSupportActionPontoons &&
        standing->pontoonLaid != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace vostrel
