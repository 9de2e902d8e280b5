/*
 * Works out which objectives taken by the side to move make a country surrender. Collecting clears
 * the earlier results, lists each objective whose rule is met and flags its country as pending. It
 * then checks whether an enemy country is left standing, and either carries the surrenders out for
 * a computer side or leaves them for a player to confirm. The list lives in the objective records,
 * while the current, next and previous indexes live in one shared panel state that the neighbour
 * search updates.
 */
#include <algorithm>
#include <cstddef>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "game/panels/phase_panels/capture_panel.h"
#include "game/panels/phase_panels/capture_panel_rules.h"
#include "rules/map/fog/sighting_terms.h"

namespace vostrel {

namespace {

// An owner other than the Axis counts as captured by the Axis.
int capturingSide(const ObjectiveRecord& objective) { return objective.owner == kSideAxis ? kSideAllied : kSideAxis; }

// An objective whose hex lies off the map takes no part in any surrender.
const HexCell* objectiveHex(const ObjectiveRecord& objective) {
  return hexAt(gameDatabase().hexMap, objective.column, objective.row);
}

bool decidesSurrender(const ObjectiveRecord& objective) {
  return surrenderCountryOf(objective) != -1 && objectiveHex(objective) != nullptr;
}

// The side to move has taken the objective from the side that owned it.
bool isTakenBySideToMove(const ObjectiveRecord& objective) {
  // Control of the hex must already have passed to the side to move while the objective's owner
  // still names the other side; once the owner is changed, the objective no longer counts as
  // taken.
  const int side = gameState().sideToMove;
  const HexCell* cell = objectiveHex(objective);
  return cell != nullptr && hexField(*cell, kControl) == side && capturingSide(objective) == side;
}

bool isInPlay(const CountryRecord& country) { return country.side != 0; }

bool isEnemyStanding(const CountryRecord& country) {
  return isInPlay(country) && country.side != gameState().sideToMove && country.countrySurrendered == 0 &&
         country.surrenderObjectiveHeld == 0;
}

// Marks the objective's country pending when its rule is met; false when it is not.
bool markPendingWhenRuleMet(const ObjectiveRecord& objective) {
  const int country = surrenderCountryOf(objective);
  if (objective.capturedAction == kSurrenderWhenAllHeld) {
    // Only the yes or no answer matters here, so the counts are discarded and -1 is passed as the
    // index.
    int16_t ordinal = 0;
    int16_t total = 0;
    if (countSurrenderObjectives(country, -1, ordinal, total) == 0) return false;
  }
  gameDatabase().countries[static_cast<size_t>(country)].surrenderObjectiveHeld = 1;
  return true;
}

}  // namespace

CapturePanelState& capturePanelState() {
  static CapturePanelState state;
  return state;
}

int surrenderCountryOf(const ObjectiveRecord& objective) {
  if (objective.capturedCountry < 1 || objective.capturedCountry > kCountryCount) return -1;
  if (objective.capturedAction != kSurrenderOnCapture && objective.capturedAction != kSurrenderWhenAllHeld) return -1;
  // The stored country byte is one-based: 1 gives index 0, and `kCountryCount` gives the last
  // index.
  return objective.capturedCountry - 1;
}

// Objectives of both surrender rules count. With a country's objectives at indexes 3, 7 and 9, all
// taken, and `index` 7, `ordinal` becomes 2 and `total` 3. One that is not taken ends the count at
// once, which is why the results are written only after the loop.
int16_t countSurrenderObjectives(int country, int index, int16_t& ordinal, int16_t& total) {
  int16_t held = 0;
  int16_t upToIndex = 0;
  const auto& objectives = gameDatabase().objectives;
  for (size_t at = 0; at < objectives.size(); ++at) {
    const ObjectiveRecord& objective = objectives[at];
    if (!decidesSurrender(objective) || surrenderCountryOf(objective) != country) continue;
    if (!isTakenBySideToMove(objective)) return 0;
    ++held;
    if (static_cast<int>(at) <= index) ++upToIndex;
  }
  ordinal = upToIndex;
  total = held;
  return 1;
}

// The scan runs upwards, so `previous` is overwritten until the current index is reached, while
// `next` keeps its first hit. With 2, 5 and 9 listed and 5 current, they become 2 and 9; with 2
// current, `previous` stays -1.
void findNeighbourCaptures() {
  CapturePanelState& state = capturePanelState();
  state.next = -1;
  state.previous = -1;
  auto& objectives = gameDatabase().objectives;
  for (size_t at = 0; at < objectives.size(); ++at) {
    ObjectiveRecord& objective = objectives[at];
    if (surrenderListed(objective) == 0 || surrenderCountryOf(objective) == -1) continue;
    const auto index = static_cast<int16_t>(at);
    if (index < state.current) state.previous = index;
    if (index > state.current && state.next == -1) state.next = index;
  }
}

int16_t collectSurrenderCaptures() {
  CapturePanelState& state = capturePanelState();
  state.allEnemiesSurrender = 0;
  state.current = -1;
  for (CountryRecord& country : gameDatabase().countries) {
    if (isInPlay(country)) country.surrenderObjectiveHeld = 0;
  }

  auto& objectives = gameDatabase().objectives;
  for (size_t at = 0; at < objectives.size(); ++at) {
    ObjectiveRecord& objective = objectives[at];
    // Cleared before the tests, so that an objective skipped below does not keep its mark from an
    // earlier collection.
    surrenderListed(objective) = 0;
    if (!decidesSurrender(objective) || surrenderCarriedOut(objective) != 0 || !isTakenBySideToMove(objective)) {
      continue;
    }
    if (!markPendingWhenRuleMet(objective)) continue;
    surrenderListed(objective) = 1;
    if (state.current == -1) state.current = static_cast<int16_t>(at);
  }

  // This has to follow the loop, because a country flagged pending there no longer counts as
  // standing. The flag is also set when no capture was listed but no enemy country stands.
  const auto& countries = gameDatabase().countries;
  if (std::none_of(countries.begin(), countries.end(), isEnemyStanding)) state.allEnemiesSurrender = 1;

  if (state.current == -1) return 0;
  if (!isSidePlayedByPerson(gameState().sideToMove)) {
    applySurrenders();
    return 0;
  }
  return 1;
}

}  // namespace vostrel
