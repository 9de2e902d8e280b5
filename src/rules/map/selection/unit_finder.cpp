/*
 * Steps through the current country's units in a fixed order, with a filter for each mode.
 * findNextUnit gives every qualifying unit a key, takes the nearest one past the current unit in
 * the search direction and wraps to the far end when none is left. The place reached is kept in
 * the country's record: lastSelectedUnit for units to act, shared with pickStackInHex, and
 * finderUnit with finderMode for the other modes. selectNextUnit turns the result into a
 * selection.
 */
#include "rules/map/selection/unit_finder.h"

#include <optional>

#include "data/game_database.h"
#include "rules/map/map_view_services.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/battles/battle_participants.h"
#include "rules/units/steps/step_replacement.h"
#include "rules/units/orders/unit_transport.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

constexpr int32_t kFormationKeyBase = 200000;
constexpr int32_t kLoneUnitKeyOffset = 10;
constexpr int32_t kTopStepKeyFactor = 1000;
constexpr int kTransportReady = 2;

// While false, the next search that gets past its early exits clears the doneFlag of all units, so
// resetUnitFinder has effects beyond the finder's place.
bool finderStarted = false;

bool keysByTopStep(int mode) { return mode == kFinderInfantryReplacement || mode == kFinderMechanizedReplacement; }
// Relies on the truck, train and ship modes having consecutive values, as does passesFilter, which
// turns modes 4, 5 and 6 into transport kinds 1, 2 and 3.
bool isTransportMode(int mode) { return mode >= kFinderTrucks && mode <= kFinderShips; }

int32_t finderKey(int unit, int mode) {
  const UnitRecord& record = gameDatabase().units[static_cast<size_t>(unit)];
  // The top step outweighs the index while indices stay below 1000: unit 42 with top step 3 gets
  // 3042.
  if (keysByTopStep(mode)) return unit + kTopStepKeyFactor * record.topStepIndex;
  if (isTransportMode(mode)) return unit;
  return unitOrderKey(unit);
}

bool passesFilter(int unit, int mode, bool backwards) {
  const UnitRecord& record = gameDatabase().units[static_cast<size_t>(unit)];
  switch (mode) {
    // A backward search also accepts units that are done, so the player can step back to them.
    case kFinderUnitsToAct: return backwards || record.doneFlag == 0;
    case kFinderInfantryReplacement: return unitReplacementKind(unit, false, false) == kReplaceFromInfantryPool;
    case kFinderMechanizedReplacement: return unitReplacementKind(unit, false, false) == kReplaceFromMechanizedPool;
    case kFinderTrucks:
    case kFinderTrains:
    case kFinderShips: return unitTransportStatus(unit, mode - kFinderTrucks + 1, false, false) == kTransportReady;
    case kFinderBattleAttackers: return isBattleParticipant(unit) && record.unitType != kUnitTypeArtillery;
    case kFinderBattleArtillery: return isBattleParticipant(unit) && record.unitType == kUnitTypeArtillery;
    case kFinderAnyUnit: return true;
    case kFinderSupport: return record.unitType == kUnitTypeSupport;
    case kFinderArtillery: return record.unitType == kUnitTypeArtillery;
    default: return false;
  }
}

struct Candidate {
  int unit = -1;
  int32_t key = 0;
};

// Keeps the best candidate by key in the search direction.
struct KeySearch {
  bool backwards = false;
  std::optional<int32_t> currentKey{};
  Candidate beyondCurrent{};  // the next key past the current one
  Candidate overall{};      // the wrap-around choice

  // For keys 900, 700 and 500 with 700 current, a forward search ends with 500 beyond the current
  // one and 900 overall; backwards it is 900 and 500. The comparisons are strict, so of equal keys
  // the first offered wins, and a key equal to the current one is not past it.
  void offer(const Candidate& candidate) {
    if (isBetter(candidate, overall)) overall = candidate;
    const bool pastCurrent =
        !currentKey || (backwards ? candidate.key > *currentKey : candidate.key < *currentKey);
    if (pastCurrent && isBetter(candidate, beyondCurrent)) beyondCurrent = candidate;
  }
  bool isBetter(const Candidate& candidate, const Candidate& best) const {
    if (best.unit == -1) return true;
    return backwards ? candidate.key < best.key : candidate.key > best.key;
  }
};

void resetFinderOnFirstUse(CountryRecord& country) {
  if (finderStarted) return;
  finderStarted = true;
  country.lastSelectedUnit = -1;
  for (UnitRecord& unit : gameDatabase().units) unit.doneFlag = 0;
}

void wrapAround(CountryRecord& country) {
  // Clears the marks of all countries' units, not just those of the given country.
  for (UnitRecord& unit : gameDatabase().units) unit.pickedMark = 0;
  country.finderUnit = -1;
  country.lastSelectedUnit = -1;
}

}  // namespace

// An ordinary unit in formation 3, sub-formation 2, slot 4 gets 200000 - 6000 - 400 - 40 - 20 =
// 193540, while a headquarters in the same place gets 20 more and so comes earlier going forward.
// A unit not found in its entry counts as slot 0. Without a formation, unit 42 gets 52.
int32_t unitOrderKey(int unit) {
  GameDatabase& database = gameDatabase();
  const UnitRecord* record = recordAt(database.units, unit);
  if (record == nullptr) return 0;
  const FormationRecord* formation = recordAt(database.formations, record->formationIndex);
  if (formation == nullptr || record->subFormation >= kFormationEntryCount) return unit + kLoneUnitKeyOffset;
  const auto& entry = formation->entrySlots[record->subFormation];
  int slot = 0;
  for (int candidate = kEntrySlotCount - 1; candidate >= 0; --candidate) {
    if (entry[static_cast<size_t>(candidate)] == unit) {
      slot = candidate;
      break;
    }
  }
  const int32_t hqOffset = record->unitType == kUnitTypeHeadquarters ? 0 : 20;
  return kFormationKeyBase - 2000 * record->formationIndex - 200 * record->subFormation - 10 * slot - hqOffset;
}

int findNextUnit(bool collect, bool backwards, int mode) {
  GameDatabase& database = gameDatabase();
  CountryRecord* country = countryRecord(gameState().currentCountry);
  if (country == nullptr) return -1;
  if (mode == kFinderUnitsToAct && countUnitsToAct(false, false) == 0 && countUnitsToAct(true, false) == 0) return -1;
  // Modes other than units to act share one remembered place, valid only for the mode used last,
  // so switching between two of them starts each afresh.
  int currentUnit = -1;
  if (mode == kFinderUnitsToAct) {
    currentUnit = country->lastSelectedUnit;
  } else if (country->finderMode == mode) {
    currentUnit = country->finderUnit;
  }
  if (recordAt(database.units, currentUnit) == nullptr) currentUnit = -1;
  KeySearch search{.backwards = backwards};
  if (currentUnit != -1) search.currentKey = finderKey(currentUnit, mode);
  // Has to precede the loop, whose filter for units to act reads the doneFlag cleared here.
  resetFinderOnFirstUse(*country);
  Candidate transportFallback;
  for (int unit = 0; unit < static_cast<int>(database.units.size()); ++unit) {
    const UnitRecord& record = database.units[static_cast<size_t>(unit)];
    if (record.column == 0 || record.row == 0 || record.withdrawn != 0 || record.arrivalTurn != 0) continue;
    // The current unit is not a candidate, so when it alone qualifies the result is -1, or 0
    // without collect.
    if (record.country != gameState().currentCountry || unit == currentUnit) continue;
    if (!passesFilter(unit, mode, backwards)) continue;
    if (!collect) return 1;
    const Candidate candidate{.unit = unit, .key = finderKey(unit, mode)};
    if (isTransportMode(mode)) {
      // The first qualifying unit is remembered even if marked. When all of them are marked, no
      // candidate is offered and the next round starts with this one.
      if (transportFallback.unit == -1) transportFallback = candidate;
      if (record.pickedMark != 0) continue;
    }
    search.offer(candidate);
  }
  if (!collect) return 0;
  Candidate found = search.beyondCurrent;
  if (found.unit == -1) {
    // Must run before the result is stored and marked below, because it resets both the remembered
    // place and the marks. It also runs when nothing qualifies.
    wrapAround(*country);
    found = search.overall.unit != -1 ? search.overall : transportFallback;
  }
  if (found.unit == -1) return -1;
  if (mode == kFinderUnitsToAct) {
    country->lastSelectedUnit = static_cast<int16_t>(found.unit);
  } else {
    country->finderUnit = static_cast<int16_t>(found.unit);
    country->finderMode = static_cast<uint8_t>(mode);
  }
  database.units[static_cast<size_t>(found.unit)].pickedMark = 1;
  return found.unit;
}

void selectNextUnit(int mode, bool backwards) {
  const int unit = findNextUnit(true, backwards, mode);
  if (const UnitRecord* record = recordAt(gameDatabase().units, unit)) {
    selectStackAt(record->column, record->row, unit);
    return;
  }
  clearSelection(false, false);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
}

void resetUnitFinder() { finderStarted = false; }

}  // namespace vostrel
