/*
 * Plays whole turns of a game between a person's Axis and the computer's Allies, one step per
 * tick, through the program's window. Each tick, playComputerGameTick runs the step named in the
 * shared ComputerGame record, which also gathers what the caller checks later. A person's turn is
 * ended with nothing moved; a computer's turn is started with its run button and watched until it
 * closes. Both then pass through the hand-off step, which leads to the next turn or to the end of
 * the game.
 */
#include "computer_game_turns.h"

#include <optional>

#include "data/game_database.h"
#include "demo_play_steps.h"
#include "game/panels/phase_panels/phase_panel_state.h"
#include "game/screen/main_screen.h"
#include "rules/computer_opponent_services.h"
#include "shell/prompts/prompt.h"

namespace vostrel::test {

namespace {

using Step = ComputerGame::Step;

// The 1024 x 768 layout's run button of the computer-turn panel.
constexpr ScreenPoint kRunButton{841, 311};
// The Kaledian airborne brigade of the demo is due on the fourth turn.
constexpr int16_t kKaledia = 3;
constexpr int16_t kDropTurn = 4;

bool moveOn(Step next, const char* milestone) {
  computerGame().step = next;
  return reach(milestone);
}

int kalediansOnTheMap() {
  int onMap = 0;
  for (const UnitRecord& unit : gameDatabase().units) onMap += unit.country == kKaledia && unit.onMap != 0 ? 1 : 0;
  return onMap;
}

// Compares by index, so both lists must follow the database's unit order. A place includes whether
// the unit is on the map, so landing or being removed counts as a move too.
bool anyAlliedUnitMoved(const std::vector<UnitPlace>& before) {
  const std::vector<UnitPlace> now = unitPlaces();
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size() && index < before.size(); ++index) {
    if (units[index].side == kSideAllied && now[index] != before[index]) return true;
  }
  return false;
}

// The person's turn: its main screen opens, and the end-turn button ends it
// with nothing moved.
bool endThePersonsTurn() {
  ComputerGame& record = computerGame();
  if (const std::optional<bool> waiting = waitForTheMainScreen()) {
    return *waiting || fault("the Axis turn never opened");
  }
  if (isPromptOpen()) return fault("a prompt is open at the start of a turn");
  // Side and turn are saved now because the later steps compare the game against them to see that
  // the turn has passed.
  record.side = gameState().sideToMove;
  record.turn = gameState().turn;
  record.lastTurnPlayed = record.turn;
  if (record.side != kSideAxis) return fault("the person's turn is not the Axis's");
  // Pauses the game with the turn still unplayed and the step unchanged. Clearing stopAtTurn lets
  // the next tick go on: with 3 set, the play stops as Axis turn 3 opens, and the next call ends
  // that turn.
  if (record.turn == record.stopAtTurn) {
    record.stopAtTurn = 0;
    return false;
  }
  // Counted before the Axis turn ends, as the base for the drop-turn count: 0 here and 2 when the
  // computer's turn 4 opens gives 2 landed.
  record.kalediansBeforeTheirTurn = kalediansOnTheMap();
  pressEndTurn();
  return moveOn(Step::awaitEndOfTurn, "end turn pressed");
}

bool openTheComputersTurn() {
  ComputerGame& record = computerGame();
  record.side = gameState().sideToMove;
  record.turn = gameState().turn;
  record.lastTurnPlayed = record.turn;
  if (record.side != kSideAllied) return fault("the computer's turn is not the Allies'");
  if (record.turn == kDropTurn) {
    record.kalediansLandedOnTheDropTurn = kalediansOnTheMap() - record.kalediansBeforeTheirTurn;
  }
  // The base that anyAlliedUnitMoved compares with once the turn is over.
  record.placesAtTurnStart = unitPlaces();
  return moveOn(Step::awaitRunButton, "computer turn open");
}

bool awaitTurn() {
  // The person's Axis has no drop zones, and the computer places its own.
  if (isDropZonePanelOpen() != 0) return fault("a drop-zone panel opened");
  // Asked first, because endThePersonsTurn waits for the main screen, which stays away during the
  // computer's turn.
  if (isComputerTurnOpen()) return openTheComputersTurn();
  return endThePersonsTurn();
}

bool awaitEndOfTurn() {
  switch (followTheEndTurn(computerGame().side)) {
    case TurnEnding::waiting: return true;
    case TurnEnding::promptAnswered: return moveOn(Step::awaitHandOff, "end of turn confirmed");
    case TurnEnding::passed: return moveOn(Step::awaitHandOff, "turn ended");
    case TurnEnding::stuck: return false;
  }
  return false;
}

// Serves the turns of both sides; the record still holds the side and turn that are ending.
bool awaitHandOff() {
  ComputerGame& record = computerGame();
  switch (followTheHandOff(record.side, record.turn)) {
    case HandOff::waiting: return true;
    case HandOff::endOfGame: record.endOfGameShown = true; return moveOn(Step::settle, "end of game shown");
    case HandOff::nextTurn: return moveOn(Step::awaitTurn, "turn handed over");
    case HandOff::stuck: return false;
  }
  return false;
}

// The computer's turn waits on its panel, the map's controls away, until
// the run button is pressed.
bool awaitRunButton() {
  if (!isComputerTurnOpen()) return fault("the computer's turn went on without its run button");
  if (isMainScreenCurrent()) return fault("the main screen opened during the computer's turn");
  if (!settled()) return true;
  pointTo(kRunButton);
  clickAt(kRunButton);
  // Can rise more than once in a turn, since watchComputerTurn comes back to the run button
  // whenever the computer waits again.
  ++computerGame().runPresses;
  return moveOn(Step::awaitRunMode, "run pressed");
}

bool awaitRunMode() {
  // A turn that has already closed also moves on, so one that ends before this tick is not taken
  // for a dead button.
  if (isComputerTurnOpen() && computerOpponent().aiRunMode() == kRunModeWait) {
    return stillWaiting() || fault("the run button set no run mode");
  }
  return moveOn(Step::watchComputerTurn, "computer runs");
}

bool watchComputerTurn() {
  ComputerGame& record = computerGame();
  if (isComputerTurnOpen()) {
    if (isPromptOpen()) return fault("a prompt opened during the computer's turn");
    if (isMainScreenCurrent()) return fault("the main screen opened during the computer's turn");
    if (computerOpponent().aiRunMode() == kRunModeWait) return moveOn(Step::awaitRunButton, "computer waits");
    // Waits under its own limit, kComputerTurnGiveUp, instead of the usual one.
    return stillWaitingFor(kComputerTurnGiveUp) || fault("the computer's turn never ended");
  }
  ++record.computerTurnsEnded;
  // Uses the turn number saved at the opening, as the game's own may have moved on by now.
  if (anyAlliedUnitMoved(record.placesAtTurnStart)) record.computerTurnsWithMoves.push_back(record.turn);
  return moveOn(Step::awaitHandOff, "computer turn over");
}

}  // namespace

bool isComputerTurnOpen() { return computerOpponent().isComputerTurnOpen() != 0; }

// One entry per unit, in database order and including units off the map, so an index means the
// same unit in two snapshots.
std::vector<UnitPlace> unitPlaces() {
  std::vector<UnitPlace> places;
  for (const UnitRecord& unit : gameDatabase().units) places.push_back({unit.onMap != 0, unit.column, unit.row});
  return places;
}

ComputerGame& computerGame() {
  static ComputerGame record;
  return record;
}

// Returns true while the play needs more ticks. False comes from a fault, from the stop at
// stopAtTurn or from a settled end of game.
bool playComputerGameTick() {
  switch (computerGame().step) {
    case Step::awaitTurn: return awaitTurn();
    case Step::awaitEndOfTurn: return awaitEndOfTurn();
    case Step::awaitHandOff: return awaitHandOff();
    case Step::awaitRunButton: return awaitRunButton();
    case Step::awaitRunMode: return awaitRunMode();
    case Step::watchComputerTurn: return watchComputerTurn();
    case Step::settle: return !settled();
  }
  return false;
}

}  // namespace vostrel::test
