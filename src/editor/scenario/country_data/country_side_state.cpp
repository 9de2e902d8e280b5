/*
 * Owns the page's one state object and works out from it which turns and which control page are
 * shown.
 */
#include "editor/scenario/country_data/country_side_state.h"

#include "data/game_database.h"

namespace vostrel {

namespace {

CountrySidePageState countrySidePage;

}  // namespace

CountrySidePageState& countrySidePageState() { return countrySidePage; }

void resetCountrySidePageState() { countrySidePage = CountrySidePageState{}; }

int countrySideFirstShownTurn() { return kTurnPageColumns * countrySidePage.turnPage; }

int countrySideScenarioTurns() { return activeScenario().turnCount; }

// Country views are numbered on from the country kind: view 0 is page 3, view 2 is page 5.
int16_t countrySideShownPage() {
  if (countrySidePage.recordKind != kCountryRecordKind) return countrySidePage.recordKind;
  return static_cast<int16_t>(kCountryRecordKind + countrySidePage.countryView);
}

}  // namespace vostrel
