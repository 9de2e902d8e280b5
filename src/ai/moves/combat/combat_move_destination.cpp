/*
 * Values the hexes a combat unit could go to and orders the move to the best one.
 * chooseCombatMoveDestination first has prepareCombatMove gather the context and run the movement
 * search, then scans the play area with combatMoveHexValue, which rules a hex out or scores it by
 * the defending or the attacking formula. The values read path costs from that one search, so no
 * other search may run until the scan is over; the fallback, which runs its own, comes after it.
 * Steps noted in a hex's kAiWord28 carry over from one unit's choice to those made later.
 */
#include "ai/moves/combat/combat_move_destination.h"

#include <algorithm>

#include "ai/moves/area_queries.h"
#include "ai/moves/destination_scan.h"
#include "ai/moves/move_hex_terms.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "data/records/map/hex_cell.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/map/selection/stack_selection_actions.h"
#include "rules/units/lookups/unit_oma_position.h"
#include "rules/units/values/sub_formation_support.h"

namespace vostrel {
namespace {

// An exit position of the unit's OMA outweighs every other hex.
constexpr int32_t kCombatExitValue = 30000;
// A unit farther from its area than this searches beyond this turn's move.
constexpr int kCombatFarFromArea = 10;
// Path costs include this amount for the start hex, so a cost of 16 means 6 operation points
// spent.
constexpr int kCombatSearchStartCost = 10;

bool combatKeyOrVital(uint16_t flags) { return (flags & (kKeyDefensiveHex | kVitalDefensiveHex)) != 0; }

bool isCombatMoverOwnHex(const CombatMoveContext& context, int column, int row) {
  return column == context.ownColumn && row == context.ownRow;
}

// The steps on the hex besides the unit's own: on the hex it stands on, the
// unit weighs staying as it weighs arriving anywhere else.
HexCombatSteps combatStepsOn(const CombatMoveContext& context, int column, int row) {
  HexCombatSteps steps;
  // The answer is not needed: the hexes valued here have passed hexHasRoomForUnit, which makes the
  // same stacking test.
  countHexCombatSteps(context.unit, column, row, &steps);
  const UnitRecord* record = unitRecordAt(context.unit);
  if (record != nullptr && isCombatMoverOwnHex(context, column, row)) {
    steps.combatSteps = static_cast<int16_t>(steps.combatSteps - (record->topStepIndex + 1));
  }
  return steps;
}

// An emptier key or vital hex draws more units: (20 - finished) x 10 + (20 - all steps).
int32_t combatGarrisonRoomTerm(const HexCombatSteps& steps) {
  // A finished step is in both counts and lowers the term by 11, an unfinished one by 1. An empty
  // hex gives 220; one with 5 steps, 3 of them finished, gives 170 + 15 = 185.
  return (20 - steps.finishedCombatSteps) * 10 + (20 - steps.combatSteps);
}

enum class CombatGarrison { kNone, kShort, kHeld };

// A key hex is measured against the key garrison, else a vital one against the vital garrison.
CombatGarrison combatGarrisonState(const AiOperationRecord& operation, uint16_t flags, int finishedSteps) {
  int wanted = 0;
  if ((flags & kKeyDefensiveHex) != 0) {
    wanted = operation.keyHexSteps;
  } else if ((flags & kVitalDefensiveHex) != 0) {
    wanted = operation.vitalHexSteps;
  } else {
    return CombatGarrison::kNone;
  }
  // A wanted garrison of 0 makes even an empty hex count as held.
  return finishedSteps < wanted ? CombatGarrison::kShort : CombatGarrison::kHeld;
}

// Unlike combatGarrisonState, a hex that is both key and vital needs units if it falls short of
// either garrison. With 4 finished steps, 3 wanted for key and 5 for vital, this gives true while
// the other gives kHeld.
bool combatNeedsGarrison(const AiOperationRecord& operation, uint16_t flags, int finishedSteps) {
  if ((flags & kVitalDefensiveHex) != 0 && finishedSteps < operation.vitalHexSteps) return true;
  return (flags & kKeyDefensiveHex) != 0 && finishedSteps < operation.keyHexSteps;
}

struct CombatHexReach {
  int spent = 0;  // operation points the move there takes
  bool reachable = false;
};

int32_t defendHexValue(const CombatMoveContext& context, int column, int row, const HexCell& cell,
                       const CombatHexReach& reach, const HexRoomCounts& room) {
  const uint16_t flags = areaFlagsOf(cell);
  const CombatGarrison garrison = combatGarrisonState(*context.operation, flags, room.finishedSteps);
  int32_t value = 1;
  if (garrison == CombatGarrison::kShort) value += 100;
  value += hexClassTerm(flags, 20);
  value += enemyNearnessTerm(hexEnemyDistance(cell));
  value += 200;
  // A hex beyond this turn's move loses the points the way takes and 20 for each step already
  // planned to arrive there: 30 points away with 4 steps planned costs it 110.
  if (!reach.reachable) value -= reach.spent + 20 * static_cast<int32_t>(cell.words[kAiWord28]);
  if (combatKeyOrVital(flags)) {
    const HexCombatSteps steps = combatStepsOn(context, column, row);
    // Large enough to send units to an unmanned key or vital hex before one that already has a
    // finished combat unit.
    if (steps.finishedCombatSteps == 0) value += 1000;
    value += combatGarrisonRoomTerm(steps);
  }
  if (isNearFinishedGroupLead(context.unit, column, row)) value += 20;
  // A garrisoned hex needs nobody to face the enemy around it.
  if (garrison != CombatGarrison::kHeld) value += defendNeighbourTerm(context.side, column, row);
  // Whole turns only, with a guard against dividing by 0. With 12 operation points, a way of 30
  // gives 2 turns and no loss, while 40 gives 3 turns and takes off 400. The floor of 1 keeps a
  // distant hex ahead of no hex at all.
  const int turns = context.operationPoints != 0 ? reach.spent / context.operationPoints : 0;
  if (turns > 2) value = std::max<int32_t>(1, value - (turns - 1) * 200);
  return value;
}

int32_t attackHexValue(const CombatMoveContext& context, int column, int row, const HexCell& cell,
                       const HexRoomCounts& room) {
  const uint16_t flags = areaFlagsOf(cell);
  // Starts at 1 because the scan accepts only values above 0, so a permitted hex without any bonus
  // can still be chosen.
  int32_t value = 1;
  // Leads get no garrison bonus, so they press on towards the objective while the rest of the
  // sub-group fills the key and vital hexes.
  if (!context.groupLead && combatNeedsGarrison(*context.operation, flags, room.finishedSteps)) value += 2000;
  value += hexClassTerm(flags, 20);
  if (context.hasObjective) {
    value += objectiveApproachTerm(hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row),
                                               context.objectiveColumn, context.objectiveRow));
  }
  if (isNearFinishedGroupLead(context.unit, column, row)) value += 20;
  if (context.activity == kMoveProbe) {
    if (combatKeyOrVital(flags)) value += combatGarrisonRoomTerm(combatStepsOn(context, column, row));
    value += probeCrowdTerm(context.side, column, row);
  }
  return value;
}

}  // namespace

CombatMoveContext prepareCombatMove(int unit) {
  CombatMoveContext context;
  context.unit = unit;
  const UnitRecord* record = unitRecordAt(unit);
  const AiOperationRecord* operation = currentOperationRecord();
  // The operation is set only past this test, so a context with an operation also has a valid unit
  // behind it.
  if (record == nullptr || operation == nullptr) return context;
  context.side = record->side;
  context.ownColumn = record->column;
  context.ownRow = record->row;
  context.operationPoints = unitOperationPoints(*record);
  context.groupLead = isUnitFormationGroupLead(unit);
  context.activity = moveActivity(*operation);
  context.operation = operation;
  OperationAreaSummary summary;
  summarizeOperationArea(unit, &summary);
  // A target of -1 finds no record and leaves hasObjective false, and the approach term is then
  // left out.
  if (const ObjectiveRecord* objective = recordAt(gameDatabase().objectives, summary.targetObjective)) {
    context.hasObjective = true;
    context.objectiveColumn = objective->column;
    context.objectiveRow = objective->row;
  }
  // An area without hexes leaves the distance at kNoAreaDistance and so gets the longer search as
  // well.
  const bool extended = summary.nearestAreaDistance > kCombatFarFromArea || context.activity == kMoveDefend;
  searchUnitMoveRange(unit, extended, 0, false);
  return context;
}

CombatHexValue combatMoveHexValue(const CombatMoveContext& context, int column, int row) {
  if (context.operation == nullptr) return {};
  // Lives to the end of the function, so the room counts and the neighbour terms both see the
  // mover as unfinished, and its mark is put back on every return.
  const LiftedMover lifted(context.unit);
  const int cost = pathCostAt(column, row);
  CombatHexReach reach;
  const bool own = isCombatMoverOwnHex(context, column, row);
  reach.spent = own ? 0 : cost - kCombatSearchStartCost;
  // With 12 operation points, a path cost of 22 is still within reach and 23 is not.
  reach.reachable = own || (cost != 0 && reach.spent <= context.operationPoints);
  // Staying is valued like going; the hexes the search never reached are left out.
  if (!own && reach.spent <= 0) return {};
  // Only a defending unit may set out for a hex that takes it more than this turn.
  if (!reach.reachable && context.activity != kMoveDefend) return {};
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr || !isOperationAreaHex(*cell) || (areaFlagsOf(*cell) & kNoGoArea) != 0) return {};
  HexRoomCounts room;
  if (!hexHasRoomForUnit(context.unit, column, row, &room)) return {};
  if ((areaFlagsOf(*cell) & kExitUnitsHere) != 0) {
    // An exit hex that is no exit position for this unit is worth nothing to it, not even as an
    // ordinary area hex.
    if (!findUnitOmaPosition(context.unit, column, row)) return {};
    return {kCombatExitValue, true};
  }
  if (context.activity == kMoveDefend) return {defendHexValue(context, column, row, *cell, reach, room), false};
  return {attackHexValue(context, column, row, *cell, room), false};
}

MoveFollowUp chooseCombatMoveDestination(int unit) {
  const CombatMoveContext context = prepareCombatMove(unit);
  const UnitRecord* record = unitRecordAt(unit);
  if (context.operation == nullptr || record == nullptr) return FOLLOW_UP_NONE;
  int32_t bestValue = 0;
  AreaHexChoice best;
  bool bestIsExit = false;
  forEachDestinationHex(unit, DestinationSupply::kKeepInSupply, [&](int column, int row, HexCell&) {
    const CombatHexValue candidate = combatMoveHexValue(context, column, row);
    // The first of equal values stays, and since the scan starts with the unit's own hex, another
    // hex must be strictly better to draw it away.
    if (candidate.value <= bestValue) return;
    bestValue = candidate.value;
    best = {static_cast<int16_t>(column), static_cast<int16_t>(row)};
    bestIsExit = candidate.exit;
  });
  AreaHexChoice destination;
  if (HexCell* bestCell = bestValue > 0 ? hexAt(gameDatabase().hexMap, best.column, best.row) : nullptr) {
    // Noted even when the unit stays or needs several turns to arrive. A unit with top step index
    // 2 adds 3, which takes 60 from this hex for later defenders that cannot reach it this turn.
    bestCell->words[kAiWord28] = static_cast<uint16_t>(bestCell->words[kAiWord28] + record->topStepIndex + 1);
    destination = best;
  } else {
    // Reached only when no hex was worth more than 0, so bestIsExit is still false here.
    destination = nearestAreaHexByCost(unit);
  }
  const bool ownHex = destination.column == record->column && destination.row == record->row;
  if (destination.column != 0 && destination.row != 0 && !ownHex) {
    selectUnitForMove(unit, destination.column, destination.row);
  }
  // An exit position still asks for its follow-up when the unit already stands on it and no move
  // was ordered.
  return bestIsExit ? FOLLOW_UP_EXIT : FOLLOW_UP_NONE;
}

}  // namespace vostrel
