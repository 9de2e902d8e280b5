/*
 * Small lookups over units, terrain, countries and game choices that supply the terms of a
 * sighting distance and the thresholds it is compared with. Nothing is stored here, so results
 * follow the current game state and database. Side numbers, option words and unit types are
 * range-checked, and a bad one gives 0.
 */
#include "rules/map/fog/sighting_terms.h"

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/units/values/unit_defence.h"

namespace vostrel {

bool isOnMapInPlay(const UnitRecord& unit) { return isPlaced(unit) && unit.onMap != 0 && unit.withdrawn == 0; }

// The side number itself is the index, so both range checks must come before the casts: a negative
// number cast to size_t would become a huge index.
int16_t sideOption(int side, int word) {
  if (side != kSideAxis && side != kSideAllied) return 0;
  if (word < 0 || word >= kSideOptionWords) return 0;
  return gameState().sideOptions[static_cast<size_t>(side)][static_cast<size_t>(word)];
}

// The side test is needed because sideOption also answers 0 for an unknown side, which would pass
// for a person.
bool isSidePlayedByPerson(int side) {
  return (side == kSideAxis || side == kSideAllied) && sideOption(side, kOptionComputerLevel) == 0;
}

bool areBothSidesComputerPlayed() { return !isSidePlayedByPerson(kSideAxis) && !isSidePlayedByPerson(kSideAllied); }

int terrainHiddenBonus(int column, int row) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return 0;
  return gameDatabase().terrainTypes[hexField(*cell, kTerrain)].hiddenBonus;
}

int entrenchmentHiddenBonus(const UnitRecord& unit) {
  const CountryRecord* country = countryRecord(unit.country);
  if (country == nullptr) return 0;
  if (unit.entrenchClass == kEntrenchDugIn) return country->dugInHiddenBonus;
  if (unit.entrenchClass == kEntrenchFort) return country->fortHiddenBonus;
  return 0;
}

int suppliedRecon(int unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr || isUnitOutOfSupply(unitIndex)) return 0;
  return unit->reconBonus;
}

SightingThresholds sightingThresholds(int side, int unitType) {
  const SideRecord* rules = sideRecord(side);
  if (rules == nullptr || unitType < 0 || unitType >= kHiddenThresholdUnitTypes) return {};
  // Any air condition other than good uses the bad-air rows.
  const bool goodAir = airCondition(gameState()) == kConditionGood;
  const auto& table = rules->hiddenThresholds;
  const size_t type = static_cast<size_t>(unitType);
  if (goodAir) return {table[kHiddenInGoodAir][type], table[kPartlySeenInGoodAir][type]};
  return {table[kHiddenInBadAir][type], table[kPartlySeenInBadAir][type]};
}

}  // namespace vostrel
