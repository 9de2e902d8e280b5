/*
 * Carries out the surrenders that held objectives have brought about. Each country that is due is
 * marked and loses its units, the listed objectives are marked as carried out, and then the map is
 * settled once for all of them. If the capture panel's state has allEnemiesSurrender set, the game
 * ends in favour of the side to move.
 */
#include <cstddef>

#include "data/game_database.h"
#include "game/panels/phase_panels/capture_panel_rules.h"
#include "rules/map/hex_state/derived_hex_state.h"
#include "rules/map/control/hex_capture.h"
#include "rules/map/hex_state/hex_penalties.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/units/steps/unit_elimination.h"
#include "rules/units/steps/unit_step_losses.h"

namespace vostrel {

namespace {

constexpr int kSurrenderStepLosses = 4;

// The surrenders took units off the map and weakened others: the side to
// move takes its ground again, and the movement penalties follow.
void settleMapAfterSurrenders() {
  refreshMapState(false, false);
  const int side = gameState().sideToMove;
  const auto& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (unit.side != side || !isOnMapInPlay(unit)) continue;
    captureHexForUnit(static_cast<int>(index), unit.column, unit.row, false);
  }
  recomputeHexPenaltyLevels();
  recomputeHexPenaltyValues();
  resetMoveSearch();
}

void endGameWonBySideToMove() {
  GameState& state = gameState();
  // On turn 12 the last turn becomes 11, so the current turn already lies past the end.
  state.lastTurn = static_cast<int16_t>(state.turn - 1);
  state.allVisible = 1;
  setWinningSide(state, state.sideToMove);
}

}  // namespace

void surrenderCountry(int country) {
  const auto& units = gameDatabase().units;
  // The withdrawals run through the whole list first, so the pass below tests the map only after
  // they are done.
  for (size_t index = 0; index < units.size(); ++index) {
    if (units[index].country == country && units[index].arrivalTurn != 0) withdrawUnitRecord(static_cast<int>(index));
  }
  for (size_t index = 0; index < units.size(); ++index) {
    if (units[index].country == country && isOnMapInPlay(units[index])) {
      applyUnitStepLosses(static_cast<int>(index), kSurrenderStepLosses, true, true);
    }
  }
}

void applySurrenders() {
  auto& countries = gameDatabase().countries;
  for (size_t country = 0; country < countries.size(); ++country) {
    CountryRecord& record = countries[country];
    // The countrySurrendered flag keeps a later call from taking step losses from the same country
    // twice.
    if (record.side == 0 || record.surrenderObjectiveHeld == 0 || record.countrySurrendered != 0) continue;
    record.countrySurrendered = 1;
    surrenderCountry(static_cast<int>(country));
  }
  for (ObjectiveRecord& objective : gameDatabase().objectives) {
    if (surrenderListed(objective) != 0 && surrenderCountryOf(objective) != -1) surrenderCarriedOut(objective) = 1;
  }
  settleMapAfterSurrenders();
  // This comes last, so the map is settled before the winner is set.
  if (capturePanelState().allEnemiesSurrender != 0) endGameWonBySideToMove();
}

}  // namespace vostrel
