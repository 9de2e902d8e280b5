#include "ai/cards/card_occupation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/cards/card_state.h"
#include "ai/cards/card_steps.h"
#include "ai/moves/move_hex_terms.h"
#include "ai/moves/supply_keeping.h"
#include "data/game_database.h"
#include "rules/map/bridges/bridge_actions.h"
#include "rules/map/bridges/bridge_orders.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/movement/stack_entrenchment.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/stack_selection_actions.h"
#include "rules/units/orders/entrenchment_orders.h"

namespace vostrel {

namespace {

// "Attacking Units" of a card.
constexpr uint8_t kOccupyAnyUnits = 0;
constexpr uint8_t kOccupySupportUnits = 1;
constexpr uint8_t kOccupyArtilleryUnits = 2;
constexpr uint8_t kOccupyLowStepCombat = 4;
constexpr uint8_t kOccupyHighStepCombat = 5;

// "Occupation Rules": 0 the side's stacking limit, 1..4 units a hex.
constexpr uint8_t kOccupyStackLimit = 0;
constexpr uint8_t kOccupyIgnore = 5;

// "Bridge Actions" that blow the bridges of the area.
constexpr uint8_t kOccupyBlowEveryone = 3;
constexpr uint8_t kOccupyBlowWithSupport = 4;

// Worse than any candidate's key.
constexpr int32_t kOccupyNoKey = 10000;
// Reach costs of the movement search count from this at the start hex.
constexpr int16_t kOccupyStartCost = 10;

constexpr std::array<uint8_t, 6> kOccupyAttackingTypes{kCardAttack,        kCardAttackAndClear,
                                                       kCardAttackNoForts, kCardRegionalAttackAndClear,
                                                       kCardInterdict,     kCardProbeAttack};

uint8_t occupySide() { return static_cast<uint8_t>(gameState().sideToMove); }

bool occupyBlowsBridges(const AiOperationRecord& card) {
  return card.bridgeAction == kOccupyBlowEveryone || card.bridgeAction == kOccupyBlowWithSupport;
}

// An area hex names a hex of the map only inside it and off its zero
// column and row, which mean "no hex".
const HexCell* occupyAreaCell(const AiAreaHex& area) {
  if (area.column == 0 || area.row == 0) return nullptr;
  return hexAt(gameDatabase().hexMap, area.column, area.row);
}

bool occupyHasIntactBridge(const HexCell& cell) {
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    const uint16_t bits = hexsideBits(cell, direction);
    if ((bits & kBridge) != 0 && (bits & kBridgeBlown) == 0) return true;
  }
  return false;
}

bool occupyIsBridgeActionHex(const AiOperationRecord& card, int column, int row) {
  return std::any_of(card.areaHexes.begin(), card.areaHexes.end(), [&](const AiAreaHex& area) {
    return area.column == column && area.row == row && (area.flags & kBridgeActionHere) != 0;
  });
}

bool occupyCandidate(int index, const UnitRecord& unit, const AiOperationRecord& card, const CardUnitRules& rules) {
  if (unit.side != occupySide() || isUnavailableToCard(index)) return false;
  // A unit the card left holding its hex for the rest of the turn stays there.
  if (isDoneForTheTurn(index)) return false;
  if (unit.column == 0 || unit.row == 0 || unit.onMap == 0 || unit.arrivalTurn != 0) return false;
  if (!cardUnitTypeServes(unit.unitType, card, rules.clearing)) return false;
  if (rules.needsReadiness && unit.canAct == 0) return false;
  if (rules.fromCardAreaOnly) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row);
    if (cell == nullptr || !isOperationAreaHex(*cell)) return false;
  }
  return true;
}

int16_t occupyNearestUnit(const AiOperationRecord& card, const CardUnitRules& rules, int16_t column, int16_t row) {
  int16_t chosen = kNoCardUnit;
  int32_t best = kOccupyNoKey;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (!occupyCandidate(static_cast<int>(index), unit, card, rules)) continue;
    const int16_t distance = hexDistance(unit.column, unit.row, column, row);
    if (distance > kCardUnitReach) continue;
    const int32_t key = cardUnitKey(card, unit, distance);
    if (key < best) {
      best = key;
      chosen = static_cast<int16_t>(index);
    }
  }
  return chosen;
}

bool occupyReachesThisTurn(int16_t index, const UnitRecord& unit, int column, int row) {
  searchUnitMoveRange(index, false, 0, false);
  const int16_t reached = pathCostAt(column, row);
  return reached != 0 && reached - kOccupyStartCost <= unitOperationPoints(unit);
}

// What the unit sent last has to do where it stands: dig in, or blow a
// bridge of the area. True when a demolition was ordered.
bool occupyFinishLastUnit(const AiOperationRecord& card) {
  AiCardState& state = aiCardState();
  const int16_t index = state.cardUnit;
  const UnitRecord* unit = unitRecordAt(index);
  if (unit == nullptr) return false;
  if (card.diggingRule != 0) {
    if (entrenchRestriction(index) == kEntrenchAllowed) {
      // The order is given for the selected stack: the unit's own.
      pickStackInHex(unit->column, unit->row, index, true);
      issueDigIn(index);
    }
    return false;
  }
  if (!occupyBlowsBridges(card) || !occupyIsBridgeActionHex(card, unit->column, unit->row)) return false;
  const std::array<int16_t, 4> alone{index, kNoIndex, kNoIndex, kNoIndex};
  for (int hexside = kHexsideCount - 1; hexside >= 0; --hexside) {
    int16_t chance = 0;
    if (stackBridgeAction(alone, unit->column, unit->row, hexside, chance) != kBridgeActionBlowNow) continue;
    issueBlowBridge(index, static_cast<int16_t>(hexside), chance);
    state.cardUnit = kNoCardUnit;
    return true;
  }
  return false;
}

int occupyLimit(const AiOperationRecord& card) {
  if (card.occupationRule == kOccupyStackLimit) return sideStackLimit(occupySide());
  return card.occupationRule;
}

// The cards that attack hold their hexes with combat units only.
bool occupyHoldsWithCombatOnly() {
  const int16_t type = aiCardState().cardType;
  return type == kCardAttack || type == kCardAttackNoForts || type == kCardProbeAttack;
}

// With "Terminate Turn" the side's units standing on the hex stay there for
// the rest of the turn, as many as the hex still needs.
int occupyKeepUnitsInHex(const HexCell& cell, int occupied, int limit) {
  const bool combatOnly = occupyHoldsWithCombatOnly();
  for (int slot = kUnitSlotCount - 1; slot >= 0 && occupied < limit; --slot) {
    const int16_t index = unitSlot(cell, slot);
    const UnitRecord* unit = unitRecordAt(index);
    if (unit == nullptr || unit->side != occupySide() || unit->unitType == kUnitTypeHeadquarters) continue;
    if (combatOnly && unit->unitType != kUnitTypeCombat) continue;
    if (isDoneForTheTurn(index)) continue;
    aiUnitMarks(index).cardCommitted = 1;
    ++occupied;
  }
  return occupied;
}

// Whether the hex still needs a unit of the card; never a hex the enemy stands on.
bool occupyHexNeedsUnit(const AiOperationRecord& card, const HexCell& cell, int limit) {
  const bool terminate = card.endRule == kCardEndTerminateTurn;
  int occupied = 0;
  bool freeUnits = false;
  for (int slot = kUnitSlotCount - 1; slot >= 0; --slot) {
    const int16_t index = unitSlot(cell, slot);
    const UnitRecord* unit = unitRecordAt(index);
    if (unit == nullptr) continue;
    if (unit->side != occupySide()) return false;
    if (!cardUnitTypeServes(unit->unitType, card, false)) continue;
    if (!terminate || isDoneForTheTurn(index)) {
      ++occupied;
    } else {
      freeUnits = true;
    }
  }
  if (occupied >= limit) return false;
  if (freeUnits) occupied = occupyKeepUnitsInHex(cell, occupied, limit);
  return occupied < limit;
}

bool occupyFindTarget(const AiOperationRecord& card) {
  const int limit = occupyLimit(card);
  AiCardState& state = aiCardState();
  for (const AiAreaHex& area : card.areaHexes) {
    const HexCell* cell = occupyAreaCell(area);
    if (cell == nullptr) continue;
    if (occupyBlowsBridges(card) && !occupyHasIntactBridge(*cell)) continue;
    if (!occupyHexNeedsUnit(card, *cell, limit)) continue;
    state.cardTargetColumn = area.column;
    state.cardTargetRow = area.row;
    return true;
  }
  return false;
}

bool occupyFindClearingTarget(const AiOperationRecord& card) {
  AiCardState& state = aiCardState();
  const size_t first = state.cardAreaPosition < 0 ? 0 : static_cast<size_t>(state.cardAreaPosition) + 1;
  for (size_t position = first; position < card.areaHexes.size(); ++position) {
    const AiAreaHex& area = card.areaHexes[position];
    const HexCell* cell = occupyAreaCell(area);
    if (cell == nullptr || !isHeldByEnemyOfSideToMove(*cell)) continue;
    if (unitRecordAt(topUnit(*cell)) != nullptr) continue;
    if (recordAt(gameDatabase().strongPoints, strongPoint(*cell)) != nullptr) continue;
    state.cardTargetColumn = area.column;
    state.cardTargetRow = area.row;
    state.cardAreaPosition = static_cast<int16_t>(position);
    return true;
  }
  return false;
}

}  // namespace

bool isAttackingCard(const AiOperationRecord& card) {
  return std::find(kOccupyAttackingTypes.begin(), kOccupyAttackingTypes.end(), card.operationType) !=
         kOccupyAttackingTypes.end();
}

bool cardUnitTypeServes(uint8_t unitType, const AiOperationRecord& card, bool ignoreAttackingCard) {
  const uint8_t rule = card.attackingUnitsRule;
  const bool takesNonCombat = ignoreAttackingCard || !isAttackingCard(card);
  switch (unitType) {
    case kUnitTypeHeadquarters:
      return false;
    case kUnitTypeSupport:
      return takesNonCombat && (rule == kOccupyAnyUnits || rule == kOccupySupportUnits);
    case kUnitTypeArtillery:
      return takesNonCombat && (rule == kOccupyAnyUnits || rule == kOccupyArtilleryUnits);
    case kUnitTypeCombat:
      return rule != kOccupySupportUnits && rule != kOccupyArtilleryUnits;
    default:
      return true;
  }
}

int32_t cardUnitKey(const AiOperationRecord& card, const UnitRecord& unit, int16_t distance) {
  if (card.attackingUnitsRule == kOccupyLowStepCombat) return distance + 4 * unit.topStepIndex;
  if (card.attackingUnitsRule == kOccupyHighStepCombat) return distance + 4 * (5 - unit.topStepIndex);
  return distance;
}

int16_t sendCardUnitToTarget(const AiOperationRecord& card, const CardUnitRules& rules) {
  AiCardState& state = aiCardState();
  const int16_t column = state.cardTargetColumn;
  const int16_t row = state.cardTargetRow;
  // Every unit tried leaves the card's candidates, so the search ends.
  for (;;) {
    const int16_t index = occupyNearestUnit(card, rules, column, row);
    const UnitRecord* unit = unitRecordAt(index);
    if (unit == nullptr) return 0;
    aiUnitMarks(index).fAiLeave = 1;
    if (!occupyReachesThisTurn(index, *unit, column, row)) continue;
    // A unit that would stand out of supply there is taken back at the start
    // of its next turn, and the card sends it out again: only an attacking
    // card, whose units fight from the hex now, may send it.
    const HexCell* target = hexAt(gameDatabase().hexMap, column, row);
    if (!isAttackingCard(card) && target != nullptr && wouldLeaveSupply(*unit, *target)) continue;
    state.cardUnit = index;
    if (unit->column != column || unit->row != row) selectUnitForMove(index, column, row);
    return 1;
  }
}

int16_t stepOccupation() {
  const AiOperationRecord* card = currentCardRecord();
  if (card == nullptr) return 0;
  if (occupyFinishLastUnit(*card)) return 1;
  clearCardTarget();
  if (card->occupationRule == kOccupyIgnore) return 0;
  if (!occupyFindTarget(*card)) return 0;
  return sendCardUnitToTarget(*card, {.needsReadiness = card->bridgeAction != 0});
}

int16_t stepClearArea(int16_t regional) {
  clearCardTarget();
  const AiOperationRecord* card = currentCardRecord();
  if (card == nullptr || !occupyFindClearingTarget(*card)) return 0;
  return sendCardUnitToTarget(*card, {.clearing = true, .fromCardAreaOnly = regional != 0});
}

}  // namespace vostrel
