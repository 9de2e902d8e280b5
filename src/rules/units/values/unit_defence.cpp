/*
 * Works out the defence shown for a unit: its top present step's value, raised for entrenchment
 * first and then halved when out of supply.
 */
#include "rules/units/values/unit_defence.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

int entrenchedDefencePercent(const UnitRecord& unit) {
  const CountryRecord* country = countryRecord(unit.country);
  if (country == nullptr) return 100;
  if (unit.entrenchClass == kEntrenchDugIn) return 100 + country->dugInStrengthBonus;
  if (unit.entrenchClass == kEntrenchFort) return 100 + country->fortStrengthBonus;
  return 100;
}

}  // namespace

bool isUnitOutOfSupply(int unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  return unit != nullptr && unit->suppliedThisTurn == 0 && unit->carriedSupply == 0;
}

StepValues unitEffectiveDefence(int unitIndex) {
  StepValues values = unitStepValues(unitIndex);
  if (!values.present) return values;
  // A present step proves that the index names a unit, so the array is indexed directly.
  const UnitRecord& unit = gameDatabase().units[static_cast<size_t>(unitIndex)];
  // The division drops the fraction: defence 5 with a 25 percent bonus gives 6, which becomes 3
  // when out of supply.
  values.defence = values.defence * entrenchedDefencePercent(unit) / 100;
  if (editorActive() == 0 && isUnitOutOfSupply(unitIndex)) values.defence = std::max(1, (values.defence + 1) / 2);
  return values;
}

}  // namespace vostrel
