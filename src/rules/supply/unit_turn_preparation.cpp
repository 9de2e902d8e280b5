/*
 * Readies a side's units at the end of the supply pass: it uses up supply, sets what each unit may
 * do, clears last turn's flags and holds back units that may not move. It must follow the hex
 * supply marks, which it reads, and the handing out of operation points, which it sets to zero for
 * held units. Within prepareUnit the order counts, as later steps overwrite points and flags set
 * by earlier ones.
 */
#include "rules/supply/unit_turn_preparation.h"

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/queries/unit_supply_checks.h"
#include "rules/supply/pinning.h"
#include "rules/units/values/unit_defence.h"
#include "rules/units/lookups/unit_lane.h"
#include "rules/units/values/unit_readiness.h"

namespace vostrel {

namespace {

constexpr uint8_t kReleasedFromStrongPoint = 1;
constexpr uint8_t kDeactivated = 1;

// Each quality level gives its own chance of using up a supply point each turn.
bool usesSupplyByChance(const UnitRecord& unit, int roll) {
  const CountryRecord* country = countryRecord(unit.country);
  if (country == nullptr || unit.troopQuality < 1 || unit.troopQuality > kQualityLevels) return false;
  // Quality runs from 1 and the table from 0. A chance of 30 is met by rolls up to 30, and a
  // chance of 0 by none.
  const int chance = country->qualityChance[static_cast<size_t>(unit.troopQuality - 1)];
  return chance != 0 && chance >= roll;
}

uint8_t turnReadiness(int index, const UnitRecord& unit) {
  const bool fires = unit.unitType == kUnitTypeCombat || unit.unitType == kUnitTypeArtillery;
  // Having just enough ammunition suffices: 3 bullets with 3 used per the record allow an attack,
  // 2 do not.
  return fires && !isUnitOutOfSupply(index) && unit.bullets >= unit.bulletsUsed ? kCanActAndAttack : kCanAct;
}

void clearTurnFlags(UnitRecord& unit) {
  unit.replacementAllowed = 0;
  unit.flipGround = 0;
  unit.fought = 0;
  unit.rangeDisplayMode = 0;
  unit.suppliedThisTurn = 0;
  unit.doneFlag = 0;
  unit.actedMark = 0;
}

void supplyFromHex(int index, UnitRecord& unit) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row);
  const uint16_t level = cell == nullptr ? kSupplyNone : hexField(*cell, supplyLevelField(unit.country));
  // Being at sea puts a unit in supply whatever its hex says, but the full level passed on below
  // comes from the hex alone.
  unit.inSupply = level != kSupplyNone || unit.atSea != 0 ? 1 : 0;
  setUnitSupplied(index, level == kSupplyFull, true);
}

void holdWithoutPoints(UnitRecord& unit) {
  unit.operationPoints = 0;
  unit.extraOperationPoints = 0;
}

void pin(UnitRecord& unit) {
  holdWithoutPoints(unit);
  unit.doneFlag = 1;
  unit.pinned = 1;
  markUnitActed(unit, 0, true);
}

// A unit at sea moves as far as its lane carries it; only a naval lane lets it act.
void sailOnLane(int index, UnitRecord& unit) {
  const int lane = unitTerrainFeatureCode(index, nullptr);
  // Clears the points first, so a unit whose lane code is out of range stays at zero and is marked
  // as having acted.
  holdWithoutPoints(unit);
  const bool onLane = lane >= 0 && lane < kLaneCount;
  const TerrainTypeRecord* laneType =
      onLane ? &gameDatabase().terrainTypes[static_cast<size_t>(kTerrainFirstLane + lane)] : nullptr;
  if (laneType != nullptr) unit.operationPoints = laneType->moveCostGood[0];
  if (laneType != nullptr && laneType->landingChoice == kNavalLandingChoice) {
    unit.onNavalLane = 1;
  } else {
    markUnitActed(unit, 0, false);
  }
}

void prepareUnit(int index, UnitRecord& unit, int range, int side) {
  // Rolled for each unit, even when having fought already decides; moving the roll into the
  // condition would shift the dice for the units after it.
  const int roll = rollDice(1, 100, 1);
  if (unit.fought != 0 || usesSupplyByChance(unit, roll)) useUnitSupplyPoint(unit);
  unit.canAct = turnReadiness(index, unit);
  // Must follow the supply use above, which still needs last turn's fought flag.
  clearTurnFlags(unit);
  supplyFromHex(index, unit);
  if (unit.arrivalStatus == kReleasedFromStrongPoint) {
    holdWithoutPoints(unit);
    unit.movedThisTurn = 1;
    unit.doneFlag = 1;
    markUnitActed(unit, 0, true);
  }
  if (unit.pontoonLaid != 0) {
    holdWithoutPoints(unit);
    markUnitActed(unit, 0, false);
  }
  // Last turn's pin is lifted before the rules below decide anew.
  unit.pinned = 0;
  if (range != 0) {
    if (unitNearEnemy(index, side)) {
      // Keeps the unit free in later turns too, and counts at once for formation mates further
      // down the list. Clearing alertStatus also skips the reserve check below.
      unit.unitActivated = 1;
      unit.alertStatus = 0;
    } else {
      pin(unit);
    }
  }
  // A country without an activation turn leaves the status as it is and does not hold the unit.
  if (unit.alertStatus == kDeactivated) {
    const int state = countryArrivalState(index);
    if (state == kBeforeActivationTurn) {
      pin(unit);
      return;
    }
    if (state == kFromActivationTurn) unit.alertStatus = 0;
  }
  // Comes last, so the lane's points replace whatever the steps above left.
  if (unit.atSea != 0) sailOnLane(index, unit);
}

}  // namespace

void prepareUnitsForTurn(int side) {
  // Read once, as the distance depends only on the side and the turn.
  const int range = activationDistance(side);
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    if (unit.side == side && isPlaced(unit) && unit.onMap != 0) prepareUnit(static_cast<int>(index), unit, range, side);
  }
}

}  // namespace vostrel
