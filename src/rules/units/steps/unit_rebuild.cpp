/*
 * Finds a way back into play for an eliminated unit. A reserve objective is tried first and puts
 * the unit on the map at once with one present step; failing that, the formation's reserve OMA
 * schedules a later arrival with the unit off the map. Both ways refill the unit and sort its
 * steps, and a failed attempt leaves the record unchanged, so the second can follow the first.
 */
#include "rules/units/steps/unit_rebuild.h"

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/movement/move_search.h"
#include "rules/units/steps/unit_steps.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

// A kiaStatus of 0 bars any return, 1 allows one, and other values set no limit on the number of
// returns.
constexpr uint8_t kKiaOneLife = 1;
constexpr uint8_t kReservesHqOnly = 1;
// The nearest enemy combat unit must be farther away than this: 5 refuses the objective, 6 passes.
constexpr int kReserveEnemyDistance = 5;
constexpr uint8_t kOmaArrivalStatusBase = 10;

uint8_t reserveRule(const ObjectiveRecord& objective, int side) {
  if (side == kSideAxis) return objective.axisReserves;
  if (side == kSideAllied) return objective.alliedReserves;
  return 0;
}

// Whether the objective takes the unit back, before its cost is searched.
bool objectiveTakesUnit(int unitIndex, const UnitRecord& unit, const ObjectiveRecord& objective) {
  // A rule of 0 takes nobody, 1 only headquarters, and any other value every unit type. A unit of
  // neither side gets 0 and is refused.
  const uint8_t rule = reserveRule(objective, unit.side);
  if (rule == 0 || (rule == kReservesHqOnly && unit.unitType != kUnitTypeHeadquarters)) return false;
  if (!isPlaced(objective)) return false;
  const HexCell* cell = hexAt(gameDatabase().hexMap, objective.column, objective.row);
  if (cell == nullptr || hexField(*cell, kControl) != unit.side) return false;
  if (!canStackInHex(unitIndex, objective.column, objective.row)) return false;
  if (distanceToNearestEnemyCombatUnit(objective.column, objective.row, unit.side, false, false) <=
      kReserveEnemyDistance) {
    return false;
  }
  // The straight distance is a cheap filter that spares the movement search for objectives out of
  // reach.
  return hexDistance(unit.column, unit.row, objective.column, objective.row) <= objective.reserveBurst;
}

// The qualifying objective nearest the unit by movement cost, -1 none; the
// first of equal cost wins.
int nearestReserveObjective(int unitIndex, const UnitRecord& unit) {
  const std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
  int best = -1;
  int bestCost = 0;
  for (size_t index = 0; index < objectives.size(); ++index) {
    const ObjectiveRecord& objective = objectives[index];
    if (!objectiveTakesUnit(unitIndex, unit, objective)) continue;
    // The search starts at the objective, so the cost is read at the unit's hex, and it must be
    // read before the next objective is searched.
    searchMoveRange2(objective.column, objective.row, unit.side, 0, objective.reserveBurst, unit.moveClass, false);
    // With a reserveBurst of 40, a reading of 50 gives 40 and qualifies, 51 gives 41 and fails,
    // and 10 or less fails as not positive.
    const int cost = pathCostAt(unit.column, unit.row) - 10;
    if (cost <= 0 || cost > objective.reserveBurst) continue;
    if (best == -1 || cost < bestCost) {
      best = static_cast<int>(index);
      bestCost = cost;
    }
  }
  return best;
}

// One step comes back at once; the others wait for refit.
void restoreRebuiltSteps(UnitRecord& unit) {
  for (int slot = 0; slot < kUnitStepCount; ++slot) {
    // Slots without a defence hold no step and are left alone. Slot 0 is set to wait as well;
    // rebuildAtObjective makes it present afterwards.
    if (unit.stepDefence[static_cast<size_t>(slot)] != 0) unit.stepStates[static_cast<size_t>(slot)] = kStepAwaitingRefit;
  }
}

void refillRebuiltUnit(UnitRecord& unit) {
  unit.moveTargetColumn = 0;
  unit.moveTargetRow = 0;
  unit.entrenchClass = 0;
  unit.bullets = unit.bulletsStart;
  unit.carriedSupply = unit.supplyStart;
}

bool rebuildAtObjective(int unitIndex, UnitRecord& unit) {
  // Must run before the position is overwritten, since distance and cost are measured from the hex
  // where the unit was lost.
  const int objectiveIndex = nearestReserveObjective(unitIndex, unit);
  if (objectiveIndex < 0) return false;
  const ObjectiveRecord& objective = gameDatabase().objectives[static_cast<size_t>(objectiveIndex)];
  restoreRebuiltSteps(unit);
  unit.stepStates[0] = kStepPresent;
  refillRebuiltUnit(unit);
  unit.column = objective.column;
  unit.row = objective.row;
  unit.sighting = kSightingHidden;
  // Sets the top step index again from the one present step.
  sortUnitSteps(unitIndex);
  return true;
}

bool rebuildThroughOma(int unitIndex, UnitRecord& unit) {
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit.formationIndex);
  // reserveOma counts from 1, with 0 for none; the upper bound protects the array index below.
  if (formation == nullptr || formation->reserveOma == 0 || formation->reserveOma > kOmasPerSide) return false;
  if (unit.side != kSideAxis && unit.side != kSideAllied) return false;
  // Arrival statuses 11..22 name the OMA records 0..11 in order.
  const OmaRecord& oma = gameDatabase().omas[unit.side][static_cast<size_t>(formation->reserveOma - 1)];
  const uint8_t delay = unit.unitType == kUnitTypeHeadquarters ? oma.hqKiaDelay : oma.unitKiaDelay;
  refillRebuiltUnit(unit);
  // The added 1 makes a delay of 0 give 1, distinct from the 0 that withdrawUnitRecord writes.
  unit.arrivalTurn = static_cast<uint8_t>(delay + 1);
  // A reserveOma of 3 uses record 2 and gives status 13.
  unit.arrivalStatus = static_cast<uint8_t>(kOmaArrivalStatusBase + formation->reserveOma);
  unit.shipLane = 0;
  unit.onMap = 0;
  unit.atSea = 0;
  unit.pinned = 0;
  restoreRebuiltSteps(unit);
  // Column and row 0 mark the unit as unplaced. refreshAllUnitSteps skips such units, so the steps
  // are sorted here.
  unit.column = 0;
  unit.row = 0;
  sortUnitSteps(unitIndex);
  return true;
}

}  // namespace

bool rebuildEliminatedUnit(int unitIndex) {
  UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr || unit->kiaStatus == 0) return false;
  // The current loss is already in the count when eliminateUnit calls this, so the first loss
  // reads 1 and passes.
  if (unit->kiaStatus == kKiaOneLife && unit->eliminationCount > 1) return false;
  return rebuildAtObjective(unitIndex, *unit) || rebuildThroughOma(unitIndex, *unit);
}

bool canStackInHex(int unitIndex, int column, int row) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (unit == nullptr || cell == nullptr) return false;
  // Without a top unit the hex counts as empty, and the stack limit is not consulted.
  if (recordAt(gameDatabase().units, topUnit(*cell)) == nullptr) return true;
  int count = 0;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* listed = recordAt(gameDatabase().units, unitSlot(*cell, slot));
    if (listed == nullptr) continue;
    if (listed->side != unit->side) return false;
    // It is the joining unit's country that must be major, not that of the unit already there.
    if (listed->country != unit->country && !isMajorCountry(unit->country)) return false;
    ++count;
  }
  // The added 1 is the joining unit: under a limit of 3, two listed units leave room and three do
  // not.
  return count + 1 <= sideStackLimit(unit->side);
}

}  // namespace vostrel
