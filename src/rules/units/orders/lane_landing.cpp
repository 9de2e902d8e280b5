/*
 * Resolves a landing from a sea lane, taking all its parameters from the lane's terrain record.
 * The landing choice sets the unit's remaining movement and readiness, then enemy steps near the
 * hex become dice, and the hits become step losses. The odds shown beforehand come from the same
 * counting routine as the real roll, so both follow the same range, divisor and cap.
 */
#include "rules/units/orders/lane_landing.h"

#include <algorithm>
#include <cstddef>

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/hex_state/derived_hex_state.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/map_view_services.h"
#include "rules/units/lookups/unit_lane.h"
#include "rules/units/values/unit_readiness.h"
#include "rules/units/steps/unit_step_losses.h"

namespace vostrel {

namespace {

// Landing choices: each pair gives the same movement; the even one of the
// pair leaves the unit able to act.
constexpr int kFullMovementChoiceEnd = 2;
constexpr int kHalfMovementChoiceEnd = 4;
constexpr int kLastLandingChoice = 5;

constexpr int16_t kLandingFireDieSides = 6;

// Choices 0, 2 and 4 pass. The upper bound matters, as an even number such as 6 would otherwise
// pass too.
bool landingLeavesUnitAbleToAct(int choice) { return choice >= 0 && choice <= kLastLandingChoice && choice % 2 == 0; }

// The terrain record of the lane the unit stands on; none when the unit
// stands on no lane (an arrival status other than embarked reads as no lane).
const TerrainTypeRecord* unitLaneTerrain(int16_t unit) {
  const int lane = unitTerrainFeatureCode(unit, nullptr);
  // Catches every negative result, not just -1, and keeps the table index within the lanes.
  if (lane < 0 || lane >= kLaneCount) return nullptr;
  return &gameDatabase().terrainTypes[static_cast<size_t>(kTerrainFirstLane + lane)];
}

// The top index counts from 0, so index 2 means three steps.
int unitSteps(const UnitRecord& unit) { return unit.topStepIndex + 1; }

bool withinRange(int column, int row, int range, int otherColumn, int otherRow) {
  return hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row), static_cast<int16_t>(otherColumn),
                     static_cast<int16_t>(otherRow)) <= range;
}

int enemyUnitStepsInRange(int side, int column, int row, int range) {
  int steps = 0;
  for (const UnitRecord& other : gameDatabase().units) {
    // Any side other than the given one counts as enemy. Units without a hex are left out, as
    // their zero coordinates would give a meaningless distance.
    if (other.side == side || other.onMap == 0 || other.column == 0 || other.row == 0) continue;
    if (withinRange(column, row, range, other.column, other.row)) steps += unitSteps(other);
  }
  return steps;
}

int enemyStrongPointStepsInRange(int side, int column, int row, int range) {
  int steps = 0;
  for (const StrongPointRecord& point : gameDatabase().strongPoints) {
    if (point.side == side || point.destroyed != 0 || point.column == 0 || point.row == 0) continue;
    if (withinRange(column, row, range, point.column, point.row)) steps += point.topStepIndex + 1;
  }
  return steps;
}

}  // namespace

void setUnitLandingState(int16_t unitIndex, int choice) {
  UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return;
  unit->arrivalStatus = 0;
  if (landingLeavesUnitAbleToAct(choice)) {
    const bool firesWithAmmunition = unit->unitType == kUnitTypeCombat || unit->unitType == kUnitTypeArtillery;
    // Combat and artillery units get 2 as long as their ammunition is at least what they have
    // used; other units that may act get 1.
    unit->canAct = firesWithAmmunition && unit->bullets >= unit->bulletsUsed ? 2 : 1;
  } else {
    markUnitActed(*unit, 0, false);
    useUnitSupplyPoint(*unit);
  }
  if (choice >= 0 && choice < kFullMovementChoiceEnd) {
    unit->extraOperationPoints = unit->hqExtraOps;
    unit->operationPoints = unit->unitOps;
  } else if (choice >= kFullMovementChoiceEnd && choice < kHalfMovementChoiceEnd) {
    // Halves round down: 7 points leave 3, and 1 leaves none.
    unit->extraOperationPoints = static_cast<uint8_t>(unit->hqExtraOps / 2);
    unit->operationPoints = static_cast<uint8_t>(unit->unitOps / 2);
  } else {
    // Choices 4 and 5 end here, and so does any value outside 0 to 5.
    unit->extraOperationPoints = 0;
    unit->operationPoints = 0;
  }
}

int16_t landUnitFromLane(int16_t unit) {
  const TerrainTypeRecord* lane = unitLaneTerrain(unit);
  if (lane == nullptr) return 0;
  // The lane record was fetched first because this call clears the arrival status that the lane
  // lookup reads. The pointer stays usable for the roll below.
  setUnitLandingState(unit, lane->landingChoice);
  int16_t lostSteps = 0;
  int16_t eliminated = 0;
  return rollFeatureAttack(unit, lane->attrition, lane->attritionRange, lane->stepMultiple, lostSteps, eliminated);
}

int16_t unitFeatureAttackOdds(int16_t unit, int16_t& dice, int16_t& range, int16_t& toHit, int16_t& canActAfter) {
  const TerrainTypeRecord* lane = unitLaneTerrain(unit);
  // Returning here leaves the output arguments unwritten, so callers must check the result before
  // using them.
  if (lane == nullptr || lane->attrition == 0) return 0;
  toHit = lane->attrition;
  range = lane->attritionRange;
  canActAfter = landingLeavesUnitAbleToAct(lane->landingChoice) ? 1 : 0;
  // The column and row of 0 make the count use the unit's own hex.
  dice = countEnemyStepsInRange(unit, toHit, range, lane->stepMultiple, 0, 0);
  return 1;
}

int16_t rollFeatureAttack(int16_t unitIndex, int toHit, int range, int divisor, int16_t& lostSteps,
                          int16_t& eliminated) {
  const int dice = countEnemyStepsInRange(unitIndex, toHit, range, divisor, 0, 0);
  int16_t hits = 0;
  for (int die = 0; die < dice; ++die) {
    // Each die hits on the to-hit number or more: with 5, the faces 5 and 6 hit.
    if (rollDice(1, kLandingFireDieSides, 0) >= toHit) ++hits;
  }
  // With no hits the losses are not applied at all, and wentUnder stays false.
  const bool wentUnder = hits > 0 && applyUnitStepLosses(unitIndex, hits, false, false);
  if (wentUnder) {
    refreshMapState(false, false);
    mapView().requestPanelRedraw(13, 2);
  }
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  const int stepsLeft = unit != nullptr ? unitSteps(*unit) : 0;
  lostSteps = static_cast<int16_t>(std::min<int>(hits, stepsLeft));
  eliminated = wentUnder ? 1 : 0;
  return hits;
}

int16_t countEnemyStepsInRange(int16_t unitIndex, int toHit, int range, int divisor, int column, int row) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr || toHit == 0 || range == 0) return 0;
  // A zero in either coordinate replaces both, so a half-given hex is not mixed with the unit's
  // own.
  if (column == 0 || row == 0) {
    column = unit->column;
    row = unit->row;
  }
  int steps = enemyUnitStepsInRange(unit->side, column, row, range) +
              enemyStrongPointStepsInRange(unit->side, column, row, range);
  // The quotient uses divisor + 1 and rounds down: 10 steps with divisor 2 give 10 / 3 = 3 dice.
  if (divisor != 0) steps /= divisor + 1;
  // A unit of two steps faces at most two dice, however many enemy steps are in range.
  return static_cast<int16_t>(std::min(steps, unitSteps(*unit)));
}

}  // namespace vostrel
