#include "rules/units/step_replacement.h"

#include "data/game_database.h"
#include "rules/map/country_sides.h"

namespace vostrel {

namespace {

constexpr uint8_t kFirstDamagedState = 2;
constexpr uint8_t kInfantryClass = 1;
constexpr uint8_t kMechanizedClass = 2;

}  // namespace

int highestDamagedStepIndex(int unit) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr) return -1;
  for (int slot = kUnitStepCount - 1; slot >= 0; --slot) {
    if (record->stepStates[static_cast<size_t>(slot)] >= kFirstDamagedState) return slot;
  }
  return -1;
}

int unitReplacementKind(int unit, bool ignoreState, bool force) {
  GameDatabase& database = gameDatabase();
  const UnitRecord* record = recordAt(database.units, unit);
  if (record == nullptr || record->unitType != kUnitTypeCombat || record->replacementClass == 0) {
    return kTakesNoReplacements;
  }
  if (record->replacementAllowed == 0) return kNoReplacementNow;
  if (!ignoreState && (record->canAct == 0 || highestDamagedStepIndex(unit) == -1 || record->suppliedThisTurn == 0)) {
    return kNoReplacementNow;
  }
  const CountryRecord* country = countryRecord(record->country);
  if (record->replacementClass == kInfantryClass) {
    const bool poolEmpty = country == nullptr || country->infantryPool == 0;
    return !force && poolEmpty ? kNoReplacementNow : kReplaceFromInfantryPool;
  }
  if (record->replacementClass == kMechanizedClass) {
    const bool poolEmpty = country == nullptr || country->mechanizedPool == 0;
    return !force && poolEmpty ? kNoReplacementNow : kReplaceFromMechanizedPool;
  }
  return kNoReplacementNow;
}

}  // namespace vostrel
