#include "rules/turns/side_turn/side_turn_upkeep.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/arrivals/unit_arrivals.h"
#include "rules/map/marks/arrival_marks.h"
#include "rules/map/control/hex_control_settlement.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/map_view_services.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/placements/asset_rolls.h"
#include "rules/placements/interdiction_zones.h"
#include "rules/units/steps/step_recovery.h"
#include "rules/units/lookups/unit_lookups.h"
#include "rules/units/values/unit_readiness.h"
#include "rules/victory/objective_holding.h"

namespace vostrel {

namespace {

// Kind 0 (ground interdiction) is laid for the other side's turn as well and
// survives a change of side; kinds 1-7 are worked out afresh each turn.
constexpr size_t kFirstTurnAssetKind = 1;

// Points spent beyond an empty pool wrap the byte; such a pool starts again at 0.
constexpr int kLargestSoundPool = 250;

void clearTurnAssets(CountryRecord& country) {
  for (size_t kind = kFirstTurnAssetKind; kind < kAssetKinds; ++kind) {
    country.assetCounts[kind] = 0;
    country.assetSlots[kind] = {};
    country.assetTargets[kind] = {};
  }
}

void clearAssetTables(bool first) {
  for (CountryRecord& country : gameDatabase().countries) {
    if (country.side == 0) continue;
    if (first) {
      country.infLossAccumulator = 0;
      country.mechLossAccumulator = 0;
    }
    clearTurnAssets(country);
  }
}

int soundPool(uint8_t pool) { return pool > kLargestSoundPool ? 0 : pool; }

// Turns whole multiples of the loss divisor into replacement points; the
// rest of the accumulator waits for further losses.
int convertLosses(uint8_t& accumulator, uint8_t rate) {
  if (rate == 0 || accumulator == 0) return 0;
  const int points = accumulator / rate;
  accumulator = static_cast<uint8_t>(accumulator - points * rate);
  return points;
}

void addTurnReplacements(CountryRecord& country, int16_t turn, int bonus) {
  int infantry = soundPool(country.infantryPool);
  int mechanized = soundPool(country.mechanizedPool);
  if (turn >= 0 && turn < kTurnTableEntries) {
    const auto& entry = country.turnTable[static_cast<size_t>(turn)];
    mechanized += entry[kTurnEntryMechanizedPoints];
    infantry += entry[kTurnEntryInfantryPoints];
  }
  infantry += convertLosses(country.infLossAccumulator, country.srInfRate);
  mechanized += convertLosses(country.mechLossAccumulator, country.srMechRate);
  country.infantryPool = static_cast<uint8_t>(std::clamp(infantry + bonus, 0, kReplacementPoolLimit));
  country.mechanizedPool = static_cast<uint8_t>(std::clamp(mechanized + bonus, 0, kReplacementPoolLimit));
}

void setCurrentCountry(int16_t country) {
  GameState& state = gameState();
  state.currentCountry = country;
  state.sideDisplayCountry = country;
  state.selectedCountry = country;
}

// Fills the side's pools and asset tables; the country with the most units
// on the map becomes current, a later country winning a tie.
void prepareSideCountries(int16_t side) {
  const int16_t turn = gameState().turn;
  const int bonus = sideOption(side, kOptionReplacementBonus);
  setCurrentCountry(-1);
  int best = 0;
  for (int16_t index = 0; index < kCountryCount; ++index) {
    CountryRecord& country = gameDatabase().countries[static_cast<size_t>(index)];
    if (country.side != side) continue;
    const int onMap = countUnitsOfCountryOnMap(index);
    addTurnReplacements(country, turn, bonus);
    computeCountryAssets(index);
    if (onMap != 0 && (gameState().currentCountry == -1 || onMap >= best)) {
      setCurrentCountry(index);
      best = onMap;
    }
  }
}

void advanceStrongPointRecovery(int16_t side) {
  for (StrongPointRecord& strongPoint : gameDatabase().strongPoints) {
    if (strongPoint.side != side || strongPoint.column == 0 || strongPoint.row == 0 || strongPoint.destroyed != 0) {
      continue;
    }
    advanceStepRecovery(strongPoint.stepStates, strongPoint.topStepIndex, true, true);
  }
}

}  // namespace

void sideTurnUpkeep(bool first) {
  GameState& state = gameState();
  const int16_t side = state.sideToMove;

  rebuildHexStacks(false, false, false);
  if (mapView().isEliminatedUnitsViewOn()) mapView().toggleEliminatedUnitsView();
  enterUnitsAtOmas();
  countDownOmaTravel();
  updateObjectiveHolding(side, state.turn);
  refreshAllTopSteps();
  state.diceThisTurn = {};
  clearAssetTables(first);
  for (StrongPointRecord& strongPoint : gameDatabase().strongPoints) strongPoint.placementCounted = 0;
  prepareSideCountries(side);
  clearPlacedHexMarks();
  advanceUnitArrivals();
  settleHexControl();
  markArrivalHexes(false);
  advanceStrongPointRecovery(side);
}

}  // namespace vostrel
