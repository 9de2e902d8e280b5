#include "ai/selection/formation_tally.h"

#include "data/game_database.h"
#include "rules/formations/formation_links.h"

namespace vostrel {

namespace {

// The unit states from which a unit is away from its formation's operation.
constexpr uint8_t kTallyFirstAwayState = 2;
constexpr uint8_t kTallyLastAwayState = 13;

// Adds the combat units of one formation's slots into the four counters that
// start at `firstCounter` (available steps, available units, unavailable
// steps, unavailable units).
void tallyFormationSlots(const FormationRecord& formation, bool skipTest, FormationTally& tally, int firstCounter) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (const auto& entry : formation.entrySlots) {
    for (const int16_t slot : entry) {
      const UnitRecord* unit = recordAt(units, slot);
      if (unit == nullptr || unit->unitType != kUnitTypeCombat) continue;
      int steps = 0;
      for (const uint8_t defence : unit->stepDefence) steps += defence != 0 ? 1 : 0;
      const bool away = !skipTest && isUnitUnavailable(slot) != 0;
      const int counter = firstCounter + (away ? 2 : 0);
      tally[static_cast<size_t>(counter)] += steps;
      tally[static_cast<size_t>(counter + 1)] += 1;
    }
  }
}

}  // namespace

FormationTally tallyFormationUnits(int formation, bool skipTest) {
  FormationTally tally{};
  GameDatabase& database = gameDatabase();
  const FormationRecord* own = recordAt(database.formations, formation);
  if (own == nullptr) return tally;
  tallyFormationSlots(*own, skipTest, tally, kOwnAvailableSteps);
  const int16_t hq = own->hqUnit;
  if (recordAt(database.units, hq) == nullptr) return tally;
  // The chain is read from the formations' marks right after they are set,
  // before anything else can move them.
  markFormationChainForCountry(hq, false);
  for (const FormationRecord& linked : database.formations) {
    if (linked.spottingFlag != 0) tallyFormationSlots(linked, skipTest, tally, kChainAvailableSteps);
  }
  return tally;
}

int16_t isUnitUnavailable(int unit) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  // A withdrawn unit is never set apart, whatever its other state bytes still
  // hold.
  if (record == nullptr || record->withdrawn != 0) return 0;
  const bool away = record->omaIndex != 0 || record->arrivalTurn != 0 ||
                    (record->alertStatus >= kTallyFirstAwayState && record->alertStatus <= kTallyLastAwayState);
  return away ? 1 : 0;
}

}  // namespace vostrel
