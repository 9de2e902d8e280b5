#include "rules/turns/turn_sequence.h"

#include <cstdint>

#include "data/game_database.h"
#include "rules/map/hex_state/derived_hex_state.h"
#include "rules/map/map_view_services.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/placements/prepared_placements.h"
#include "rules/screen_services.h"
#include "rules/turns/ai_test_games.h"
#include "rules/turns/side_turn/side_turn_start.h"
#include "rules/turns/side_turn/side_turn_upkeep.h"
#include "rules/turns/start/scenario_start.h"
#include "rules/victory/score.h"

namespace vostrel {

namespace {

constexpr int16_t kAxis = 1;
constexpr int16_t kAllied = 2;
constexpr int32_t kEmailHandOverScreen = 120;
constexpr int32_t kHandOverScreen = 121;
constexpr int32_t kEndOfGameScreen = 123;
constexpr int32_t kMapBackgroundWorkPicture = 12;

bool hasTurnTableEntry(int16_t turn) { return turn >= 0 && turn < kTurnTableEntries; }

// Each side's score and the other side's losses so far go into the tables
// of the turn that side has just played.
void storeTurnTotals() {
  const ScoreRecord& score = computeScore();
  int16_t axisUnitsLost = 0;
  int16_t axisLossPoints = 0;
  int16_t alliedUnitsLost = 0;
  int16_t alliedLossPoints = 0;
  tallyEliminatedUnits(axisUnitsLost, axisLossPoints, alliedUnitsLost, alliedLossPoints);

  GameState& state = gameState();
  if (!hasTurnTableEntry(state.turn)) return;
  const auto turn = static_cast<size_t>(state.turn);
  if (state.sideToMove == kAllied) {
    state.alliedScoreByTurn[turn] = static_cast<int16_t>(score.totalActual[kAllied]);
    state.axisUnitsLostByTurn[turn] = axisUnitsLost;
  } else if (state.sideToMove == kAxis) {
    state.axisScoreByTurn[turn] = static_cast<int16_t>(score.totalActual[kAxis]);
    state.alliedUnitsLostByTurn[turn] = alliedUnitsLost;
  }
}

void passTheMove() {
  GameState& state = gameState();
  if (state.sideToMove == state.firstSide) {
    state.sideToMove = state.sideToMove == kAxis ? kAllied : kAxis;
    return;
  }
  state.sideToMove = state.firstSide;
  advanceGameTurn();
  applyMapPictureSet();
}

}  // namespace

void endPlayerTurn() {
  // Every hand-over passes here, so no order outlives its side's turn.
  dropUndoSnapshot();
  storeTurnTotals();
  passTheMove();

  const GameState& state = gameState();
  if (state.turn <= state.lastTurn) {
    applyPreparedPlacements();
    sideTurnUpkeep(false);
    enterSideTurn();
    screenServices().requestScreen(isPlayedByEmail() ? kEmailHandOverScreen : kHandOverScreen);
    return;
  }
  if (isAiTestMode() && restartAiTestGame()) return;
  screenServices().requestScreen(kEndOfGameScreen);
}

void advanceGameTurn() {
  GameState& state = gameState();
  state.turn = static_cast<int16_t>(state.turn + 1);
  // The advance past the table's last turn ends the game: it has no entry to
  // read, so the conditions of the last turn stay.
  if (!hasTurnTableEntry(state.turn)) return;
  const auto& entry = gameDatabase().sideRules.weather.turnWeather[static_cast<size_t>(state.turn)];
  setGroundCondition(state, entry[kTurnWeatherGround]);
  setAirCondition(state, entry[kTurnWeatherAir]);
  state.conditionValue = entry[kTurnWeatherValue];
}

void applyMapPictureSet() { loadGroundMapPicture(groundCondition(gameState()), false, false); }

void enterSideTurn() {
  ScenarioInfo& scenario = activeScenario();
  if (scenario.prepared == 0) {
    scenario.prepared = 1;
    prepareScenario();
  }
  // Cleared only: the start of the side's turn rebuilds the derived state.
  refreshMapState(false, true);
  screenServices().fillWorkPictureWithBackground(kMapBackgroundWorkPicture);
  screenServices().closeScreen();
  startSideTurn();
  mapView().drawObjectiveNames(false);
}

}  // namespace vostrel
