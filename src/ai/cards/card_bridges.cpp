/*
 * Acts out a bridging card in two calls of stepBridgeCard, with the unit's move in between. The
 * first call scores the bridge hexsides of the card's area for each unit that may work, writes the
 * best unit and its target into the shared card state, gives the move order and returns 1. The
 * second finds the unit in that state, issues the repair or blow order if the unit stands on the
 * target hex, clears the target and returns 0. The scores depend on the movement search last run,
 * so each unit is searched just before it is scored.
 */
#include "ai/cards/card_bridges.h"

#include <array>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/cards/card_state.h"
#include "ai/cards/card_steps.h"
#include "ai/moves/area_queries.h"
#include "ai/moves/move_hex_terms.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "rules/dice.h"
#include "rules/map/bridges/bridge_actions.h"
#include "rules/map/bridges/bridge_orders.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/map/selection/stack_selection_actions.h"

namespace vostrel {

namespace {

// The card's `bridgeAction` values that repair; every other value blows.
constexpr uint8_t kCardBridgeEveryoneRepairs = 1;
constexpr uint8_t kCardBridgeRepairWithSupport = 2;

// `attackingUnitsRule` values that narrow the card's workers.
constexpr uint8_t kCardBridgeAllUnits = 0;
constexpr uint8_t kCardBridgeSupportUnits = 1;
constexpr uint8_t kCardBridgeArtilleryUnits = 2;

// What a bridge hexside is worth: a die of ten, then the designer's marks on
// the area hex, then how well the unit is placed.
constexpr int16_t kCardBridgeDieFaces = 10;
// These values are all multiples of ten, and two rolls of a ten-faced die differ by nine at most,
// so the roll only settles hexsides that are otherwise equal. The marks can add up to 100 + 60 +
// 40 = 200, as much as the two placing values together.
constexpr int32_t kCardBridgeVitalValue = 100;
constexpr int32_t kCardBridgeKeyValue = 60;
constexpr int32_t kCardBridgePrimaryValue = 40;
constexpr int32_t kCardBridgeSecondaryValue = 20;
constexpr int32_t kCardBridgeTertiaryValue = 10;
constexpr int32_t kCardBridgeStandingValue = 100;
constexpr int32_t kCardBridgeReachableValue = 100;

// Reach costs of the movement search count from this at the start hex.
constexpr int kCardBridgeStartCost = 10;

bool cardBridgeRepairs(const AiOperationRecord& card) {
  return card.bridgeAction == kCardBridgeEveryoneRepairs || card.bridgeAction == kCardBridgeRepairWithSupport;
}

// Vital and key add up, while the class is one masked field and gives a single value: a hex that
// is vital, key and secondary is worth 100 + 60 + 20 = 180, an unmarked one 0.
int32_t cardBridgeMarksValue(uint16_t areaFlags) {
  int32_t value = 0;
  if ((areaFlags & kVitalDefensiveHex) != 0) value += kCardBridgeVitalValue;
  if ((areaFlags & kKeyDefensiveHex) != 0) value += kCardBridgeKeyValue;
  switch (areaFlags & kHexClassMask) {
    case kHexClassPrimary:
      return value + kCardBridgePrimaryValue;
    case kHexClassSecondary:
      return value + kCardBridgeSecondaryValue;
    case kHexClassTertiary:
      return value + kCardBridgeTertiaryValue;
    default:
      return value;
  }
}

// Whether the bridge across the hexside may take the card's work: a blown
// one that may be repaired, or a standing one that may be blown.
bool cardBridgeMayWork(const HexCell& cell, int column, int row, int hexside, bool repair) {
  // One comparison serves both kinds of card: a repair needs the blown bit set, a blow needs it
  // clear. The bit alone is not enough, as the bridge's own record can still refuse through
  // cannotRepair or a blowChance of 0.
  const bool blown = (hexsideBits(cell, hexside) & kBridgeBlown) != 0;
  if (blown != repair) return false;
  const BridgeRecord* bridge = recordAt(gameDatabase().bridges, findBridgeOnHexside(column, row, hexside));
  if (bridge == nullptr) return false;
  return repair ? bridge->cannotRepair == 0 : bridge->blowChance != 0;
}

// How the unit sees an area hex: whether it may go there at all, and the
// cost of getting there.
struct CardBridgeApproach {
  // Without a unit, findBridgeTarget keeps these defaults, so the hex passes and neither placing
  // value is added.
  bool usable = true;
  bool standing = false;
  bool reachable = false;
  int16_t cost = 0;
};

// A path cost of 34 means 24 points spent, since the start hex counts 10. With 30 operation points
// the hex is reachable; with 20 it stays usable but earns no reachable value. A path cost of 0
// gives -10, which rules the hex out unless the unit already stands there.
CardBridgeApproach cardBridgeApproach(int unit, const UnitRecord& record, int column, int row) {
  CardBridgeApproach approach;
  if (!hexHasRoomForUnit(unit, column, row, nullptr)) {
    approach.usable = false;
    return approach;
  }
  const int pathCost = pathCostAt(column, row);
  const int cost = pathCost - kCardBridgeStartCost;
  approach.cost = static_cast<int16_t>(cost);
  approach.standing = record.column == column && record.row == row;
  approach.reachable = pathCost != 0 && cost <= unitOperationPoints(record);
  approach.usable = approach.standing || cost > 0;
  return approach;
}

// The support rule shuts out combat units, and the artillery rule shuts out both combat and
// support units. Types other than the three named here pass under every rule.
bool cardBridgeMayTakeType(uint8_t unitType, uint8_t attackingUnitsRule) {
  if (unitType == kUnitTypeHeadquarters) return false;
  if (unitType == kUnitTypeSupport) {
    return attackingUnitsRule == kCardBridgeAllUnits || attackingUnitsRule == kCardBridgeSupportUnits;
  }
  if (unitType == kUnitTypeCombat) {
    return attackingUnitsRule != kCardBridgeSupportUnits && attackingUnitsRule != kCardBridgeArtilleryUnits;
  }
  return true;
}

bool cardBridgeMayWorkFor(int unit, const UnitRecord& record, const AiOperationRecord& card) {
  if (record.side != gameState().sideToMove || isUnavailableToCard(unit)) return false;
  if (record.column == 0 || record.row == 0 || record.onMap == 0 || record.arrivalTurn != 0 || record.canAct == 0) {
    return false;
  }
  // Asked for repairs only, so a unit that cannot repair may still be chosen to blow a bridge.
  if (cardBridgeRepairs(card) && record.canRepairBridge != 1) return false;
  return cardBridgeMayTakeType(record.unitType, card.attackingUnitsRule);
}

// The first step after the move order: the unit does the work when it got
// there, and the card is over either way.
void finishCardBridgeWork(const AiOperationRecord* card) {
  AiCardState& state = aiCardState();
  const int unit = state.cardUnit;
  const UnitRecord* record = unitRecordAt(unit);
  if (record != nullptr && card != nullptr) {
    AiUnitMarks& marks = aiUnitMarks(unit);
    // The marks are set before the arrival test, so a unit that fell short of the target hex is
    // marked as well.
    if (card->endRule == kCardEndTerminateTurn) marks.cardCommitted = 1;
    marks.fAiLeave = 1;
    if (record->column == state.cardTargetColumn && record->row == state.cardTargetRow) {
      const std::array<int16_t, 4> stack{static_cast<int16_t>(unit), -1, -1, -1};
      int16_t chance = 0;
      // The rules are asked only now that the move is over, and an order goes out only if their
      // answer matches the card's kind. The chance filled in here is passed on to the blow order.
      const int16_t action =
          stackBridgeAction(stack, state.cardTargetColumn, state.cardTargetRow, state.cardHexside, chance);
      if (cardBridgeRepairs(*card)) {
        if (action == kBridgeActionRepairNow) issueRepairBridge(static_cast<int16_t>(unit), state.cardHexside);
      } else if (action == kBridgeActionBlowNow) {
        issueBlowBridge(static_cast<int16_t>(unit), state.cardHexside, chance);
      }
    }
  }
  clearCardTarget();
}

}  // namespace

// The result is one more than the score, so that a score of 0 still differs from finding nothing.
// A unit standing on a key, primary hex with a path cost of 10 scores 60 + 40 + 100 + 100 = 300
// plus the roll. When the result is 0, `target` is left untouched.
int16_t findBridgeTarget(CardBridgeTarget& target, int unit) {
  const AiOperationRecord* card = currentCardRecord();
  const UnitRecord* record = unitRecordAt(unit);
  if (card == nullptr || (unit != kNoCardUnit && record == nullptr)) return 0;
  const bool repair = cardBridgeRepairs(*card);
  int32_t best = 0;
  CardBridgeTarget found;
  for (const AiAreaHex& hex : card->areaHexes) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    if (cell == nullptr || hexHasEnemyNeighbour(hex.column, hex.row)) continue;
    CardBridgeApproach approach;
    if (record != nullptr) {
      approach = cardBridgeApproach(unit, *record, hex.column, hex.row);
      if (!approach.usable) continue;
    }
    NeighbourList neighbours;
    listNeighbourHexes(hex.column, hex.row, neighbours);
    for (int hexside = 0; hexside < kHexsideCount; ++hexside) {
      // The hexside number is the index into the list, so the order of listNeighbourHexes has to
      // match the hexside numbering.
      const NeighbourHex& neighbour = neighbours[static_cast<size_t>(hexside)];
      const HexCell* across = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
      if (across == nullptr || !hasTerrainAndSide(*across) || !isOperationAreaHex(*across)) continue;
      if (!cardBridgeMayWork(*cell, hex.column, hex.row, hexside, repair)) continue;
      // Rolled afresh in each call, so the same hexside can score differently for two equally
      // placed units.
      int32_t score = rollDice(1, kCardBridgeDieFaces, 0) + cardBridgeMarksValue(areaFlagsOf(*cell));
      if (approach.standing) score += kCardBridgeStandingValue;
      if (approach.cost >= 0 && approach.reachable) score += kCardBridgeReachableValue;
      if (score >= best) {
        best = score;
        found = CardBridgeTarget{.column = static_cast<int16_t>(hex.column),
                                 .row = static_cast<int16_t>(hex.row),
                                 .hexside = static_cast<int16_t>(hexside),
                                 .cost = approach.cost};
      }
    }
  }
  if (found.column == -1) return 0;
  target = found;
  return static_cast<int16_t>(best + 1);
}

// A bridge is stored once with both ends, each with its own hexside number, so it is found from
// either side. A record whose first end is (0, 0) is passed over even if its second end would
// match.
int16_t findBridgeOnHexside(int column, int row, int hexside) {
  const std::vector<BridgeRecord>& bridges = gameDatabase().bridges;
  for (size_t index = 0; index < bridges.size(); ++index) {
    const BridgeRecord& bridge = bridges[index];
    if (bridge.endColumn == 0 && bridge.endRow == 0) continue;
    const bool firstEnd = bridge.endColumn == column && bridge.endRow == row && bridge.hexside == hexside;
    const bool secondEnd = bridge.endColumn2 == column && bridge.endRow2 == row && bridge.hexside2 == hexside;
    if (firstEnd || secondEnd) return static_cast<int16_t>(index);
  }
  return -1;
}

bool hexHasEnemyNeighbour(int column, int row) {
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (cell == nullptr || !hasTerrainAndSide(*cell)) continue;
    // The side of the top unit decides, not the side that controls the hex, so a neighbour held by
    // the enemy but empty of units does not count.
    const UnitRecord* top = unitRecordAt(topUnit(*cell));
    if (top != nullptr && top->side != gameState().sideToMove) return true;
  }
  return false;
}

int16_t stepBridgeCard() {
  AiCardState& state = aiCardState();
  const AiOperationRecord* card = currentCardRecord();
  if (state.cardUnit != kNoCardUnit) {
    finishCardBridgeWork(card);
    return 0;
  }
  CardBridgeTarget anyTarget;
  // A pass without a unit skips the placing tests, so if even this finds nothing, no unit could do
  // better and the movement searches below are spared. The target it finds is not used.
  if (card == nullptr || findBridgeTarget(anyTarget, kNoCardUnit) == 0) return 0;

  int16_t bestScore = 0;
  int bestUnit = kNoCardUnit;
  CardBridgeTarget bestTarget;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const int unit = static_cast<int>(index);
    if (!cardBridgeMayWorkFor(unit, units[index], *card)) continue;
    searchUnitMoveRange(unit, false, 0, false);
    CardBridgeTarget target;
    const int16_t score = findBridgeTarget(target, unit);
    // Of equal scores the earlier unit in the list stays, while within one unit the later hexside
    // wins. A unit without a target scores 0 and cannot pass.
    if (score > bestScore) {
      bestScore = score;
      bestUnit = unit;
      bestTarget = target;
    }
  }
  if (bestUnit == kNoCardUnit) return 0;
  state.cardTargetColumn = bestTarget.column;
  state.cardTargetRow = bestTarget.row;
  state.cardHexside = bestTarget.hexside;
  state.cardUnit = static_cast<int16_t>(bestUnit);
  selectUnitForMove(bestUnit, bestTarget.column, bestTarget.row);
  return 1;
}

}  // namespace vostrel
