/*
 * Decides which replacement pool can serve a unit, by a series of tests in which the first failure
 * gives the result.
 */
#include "rules/units/step_replacement.h"

#include "data/game_database.h"
#include "rules/map/country_sides.h"
#include "rules/units/unit_steps.h"

namespace vostrel {

int unitReplacementKind(int unit, bool ignoreState, bool force) {
  GameDatabase& database = gameDatabase();
  const UnitRecord* record = recordAt(database.units, unit);
  if (record == nullptr || record->unitType != kUnitTypeCombat || record->replacementClass == 0) {
    return kTakesNoReplacements;
  }
  // Tested before the flags, so neither ignoreState nor force gets past it.
  if (record->replacementAllowed == 0) return kNoReplacementNow;
  if (!ignoreState && (record->canAct == 0 || highestDamagedStepIndex(unit) == -1 || record->suppliedThisTurn == 0)) {
    return kNoReplacementNow;
  }
  const CountryRecord* country = countryRecord(record->country);
  if (record->replacementClass == kInfantryReplacementClass) {
    // A unit without a country counts as having an empty pool. With force, class 1 and a pool of 0
    // still give 1.
    const bool poolEmpty = country == nullptr || country->infantryPool == 0;
    return !force && poolEmpty ? kNoReplacementNow : kReplaceFromInfantryPool;
  }
  if (record->replacementClass == kMechanizedReplacementClass) {
    const bool poolEmpty = country == nullptr || country->mechanizedPool == 0;
    return !force && poolEmpty ? kNoReplacementNow : kReplaceFromMechanizedPool;
  }
  return kNoReplacementNow;
}

}  // namespace vostrel
