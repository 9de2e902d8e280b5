/*
 * Works out the movement limits and strength totals of the selected stack from its moving units
 * and stores them in the stack's own record. The fields are first reset, then each unit tightens
 * the cost limits, raises the penalty relief and may set the move type. Mixtures of riders and
 * walkers, or of sea and land, are settled after the loop, once all units have been seen.
 */
#include "rules/map/movement/stack_move_limits.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/lookups/unit_lane.h"
#include "rules/units/values/unit_movement_points.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

// Start value of the running minimums; it stays in the record when no unit is moving.
constexpr int16_t kUnlimited = 1000;
constexpr uint8_t kRecomputedMark = 100;
constexpr uint8_t kNoMoverUnitType = 10;
// A stack mixing riders and walkers keeps to the walkers' pace.
constexpr int16_t kMixedTransportLimit = 5;
constexpr int kTotalLimit = 127;
constexpr int kLastFootMoveClass = 2;
// bits 1, 5-9 and 13-14 of `stackFlags`
constexpr uint16_t kRecomputedFlags = 0x0002 | 0x03E0 | 0x6000;

int penaltyScaleOf(const UnitRecord& unit) {
  GameDatabase& database = gameDatabase();
  if (unit.attachedToHq != kAttachedInRange) return 0;
  const FormationRecord* formation = recordAt(database.formations, unit.formationIndex);
  const UnitRecord* hq = formation != nullptr ? recordAt(database.units, formation->hqUnit) : nullptr;
  if (hq == nullptr) return 0;
  return unit.moveClass <= kLastFootMoveClass ? hq->legMoveBonus : hq->mechMoveBonus;
}

// The sea test comes first, so it overrides the transport mode. A unit whose country record is not
// found falls back to its own points plus hqExtraOps.
int stepCostLimitOf(const UnitRecord& unit) {
  if (unit.atSea != 0) return unit.operationPoints;
  const CountryRecord* country = countryRecord(unit.country);
  if (country != nullptr && unit.transportMode == kTransportByTrucks) return country->moveRoad;
  if (country != nullptr && unit.transportMode == kTransportByTrains) return country->moveRail;
  return unit.unitOps + unit.hqExtraOps;
}

// Caps the total at the greatest int8_t value, so 130 becomes 127 instead of turning negative.
int8_t saturatedTotal(int total) { return static_cast<int8_t>(std::min(total, kTotalLimit)); }

}  // namespace

int computeStackMoveParameters() {
  StackMoveRecord& stack = selectedStack();
  stack.moveType = 0;
  stack.moveTypeUnitType = kNoMoverUnitType;
  stack.remainingOps = kUnlimited;
  stack.maxStepCost = kUnlimited;
  stack.penaltyScale = 0;
  stack.offRoadPenalty = 0;
  stack.recomputedMark = kRecomputedMark;
  stack.stackFlags = static_cast<uint16_t>(stack.stackFlags & ~kRecomputedFlags);
  int attackTotal = 0;
  int defenceTotal = 0;
  int moveType = -1;
  int movers = 0;
  bool someRide = false;
  bool someWalk = false;
  bool someAtSea = false;
  bool someOnLand = false;
  bool twoLanes = false;
  int lane = 0;
  // Slots run from 3 down to 0 and only a greater move type replaces the current one, so on a tie
  // the unit in the higher slot sets moveTypeUnitType.
  for (int slot = 3; slot >= 0; --slot) {
    const int16_t moverIndex = stack.movingUnits[static_cast<size_t>(slot)];
    const UnitRecord* unit = recordAt(gameDatabase().units, moverIndex);
    if (unit == nullptr) continue;
    ++movers;
    if (unit->transportMode != 0) {
      setBits(stack.stackFlags, kTransportMode, unit->transportMode);
      setBits(stack.stackFlags, kOwnHexesOnly, 1);
      someRide = true;
    } else {
      someWalk = true;
    }
    // The greatest scale among the units serves the whole stack, while the cost limits below take
    // the smallest.
    stack.penaltyScale = static_cast<int16_t>(std::max<int>(stack.penaltyScale, penaltyScaleOf(*unit)));
    if (unit->unitType == kUnitTypeHeadquarters) {
      stack.offRoadPenalty = std::max<int16_t>(stack.offRoadPenalty, unit->offRoadPenalty);
    }
    stack.maxStepCost = static_cast<int16_t>(std::min<int>(stack.maxStepCost, stepCostLimitOf(*unit)));
    stack.remainingOps = static_cast<int16_t>(std::min<int>(stack.remainingOps, unitOperationPointsIfFree(moverIndex)));
    const int unitType = unitMoveType(moverIndex);
    if (unitType > moveType) {
      moveType = unitType;
      stack.moveType = static_cast<uint8_t>(unitType);
      stack.moveTypeUnitType = unit->unitType;
    }
    // The index is capped at the last stepAttack entry, and the same index then reads stepDefence.
    const size_t top = std::min<size_t>(unit->topStepIndex, unit->stepAttack.size() - 1);
    attackTotal += unit->stepAttack[top];
    defenceTotal += unit->stepDefence[top];
    if (unit->atSea != 0) {
      // Adding 1 keeps feature code 0 apart from a zero lane layer, which means the stack is not
      // on a lane.
      const int unitLane = unitTerrainFeatureCode(moverIndex, nullptr) + 1;
      if (someAtSea && unitLane != lane) twoLanes = true;
      lane = unitLane;
      someAtSea = true;
    } else {
      someOnLand = true;
    }
    stack.selected = 1;
  }
  stack.attackTotal = saturatedTotal(attackTotal);
  stack.defenceTotal = saturatedTotal(defenceTotal);
  setBits(stack.stackFlags, kLaneLayer, static_cast<uint16_t>(lane));
  // With limits of 12 and 8 for remainingOps and maxStepCost, a mixed stack ends with 5 for both;
  // limits already below 5 stay as they are.
  if (someRide && someWalk) {
    stack.maxStepCost = std::min<int16_t>(stack.maxStepCost, kMixedTransportLimit);
    stack.remainingOps = std::min<int16_t>(stack.remainingOps, kMixedTransportLimit);
  }
  // Such a stack cannot move together: the lane layer set above is cleared again and both limits
  // drop to 0, yet the unit count is still returned.
  if ((someAtSea && someOnLand) || twoLanes) {
    setBits(stack.stackFlags, kLaneLayer, 0);
    stack.remainingOps = 0;
    stack.maxStepCost = 0;
  }
  return movers;
}

}  // namespace vostrel
