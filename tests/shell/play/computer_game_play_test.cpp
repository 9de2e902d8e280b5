// A whole game of the cut scenario "Bridgehead" against the computer, played
// through the program's window: the person plays the Axis and ends each of
// its turns from the end-turn button, answering the end-of-turn prompt when it
// asks; the computer plays the Allies, each of its turns waiting on the
// computer-turn panel until the run button is pressed. The computer moves its
// units and places its airborne drop zone itself, so that its brigade lands
// without a panel; after the computer's last turn the end of the game shows.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "data/game_database.h"
#include "game/panels/phase_panels/phase_panel_state.h"
#include "game/screen/main_screen.h"
#include "rules/computer_opponent_services.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/prompts/prompt.h"
#include "shell/start_up/start_up.h"

namespace vostrel::computer_game_play_test {
namespace {

using test::fault;
using test::HandOff;
using test::reach;
using test::settled;
using test::stillWaiting;
using test::TurnEnding;

// The 1024 x 768 layout's run button of the computer-turn panel.
constexpr test::ScreenPoint kRunButton{841, 311};
// Bridgehead lasts ten turns; the Kaledian airborne brigade is due on the fourth.
constexpr int kTurnCount = 10;
constexpr int16_t kKaledia = 3;
constexpr int16_t kDropTurn = 4;

enum class Step {
  awaitTurn,
  awaitEndOfTurn,
  awaitHandOff,
  awaitRunButton,
  awaitRunMode,
  watchComputerTurn,
  settle,
};

struct UnitPlace {
  bool onMap = false;
  int16_t column = 0;
  int16_t row = 0;
  bool operator==(const UnitPlace&) const = default;
};

struct ComputerGame {
  Step step = Step::awaitTurn;
  int16_t side = 0;
  int16_t turn = 0;
  int16_t lastTurnPlayed = 0;
  int computerTurnsEnded = 0;
  int runPresses = 0;
  // Where every unit stood when the computer's turn opened.
  std::vector<UnitPlace> placesAtTurnStart;
  // The computer's turns in which an Allied unit changed its place.
  std::vector<int16_t> computerTurnsWithMoves;
  int kalediansBeforeTheirTurn = 0;
  int kalediansLandedOnTheDropTurn = 0;
  bool endOfGameShown = false;
};

ComputerGame& game() {
  static ComputerGame record;
  return record;
}

bool moveOn(Step next, const char* milestone) {
  game().step = next;
  return reach(milestone);
}

bool isComputerTurnOpen() { return computerOpponent().isComputerTurnOpen() != 0; }

int kalediansOnTheMap() {
  int onMap = 0;
  for (const UnitRecord& unit : gameDatabase().units) onMap += unit.country == kKaledia && unit.onMap != 0 ? 1 : 0;
  return onMap;
}

std::vector<UnitPlace> unitPlaces() {
  std::vector<UnitPlace> places;
  for (const UnitRecord& unit : gameDatabase().units) places.push_back({unit.onMap != 0, unit.column, unit.row});
  return places;
}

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
  ComputerGame& record = game();
  if (const std::optional<bool> waiting = test::waitForTheMainScreen()) {
    return *waiting || fault("the Axis turn never opened");
  }
  if (isPromptOpen()) return fault("a prompt is open at the start of a turn");
  record.side = gameState().sideToMove;
  record.turn = gameState().turn;
  record.lastTurnPlayed = record.turn;
  if (record.side != kSideAxis) return fault("the person's turn is not the Axis's");
  record.kalediansBeforeTheirTurn = kalediansOnTheMap();
  test::pressEndTurn();
  return moveOn(Step::awaitEndOfTurn, "end turn pressed");
}

bool openTheComputersTurn() {
  ComputerGame& record = game();
  record.side = gameState().sideToMove;
  record.turn = gameState().turn;
  record.lastTurnPlayed = record.turn;
  if (record.side != kSideAllied) return fault("the computer's turn is not the Allies'");
  if (record.turn == kDropTurn) {
    record.kalediansLandedOnTheDropTurn = kalediansOnTheMap() - record.kalediansBeforeTheirTurn;
  }
  record.placesAtTurnStart = unitPlaces();
  return moveOn(Step::awaitRunButton, "computer turn open");
}

bool awaitTurn() {
  // The person's Axis has no drop zones, and the computer places its own.
  if (isDropZonePanelOpen() != 0) return fault("a drop-zone panel opened");
  if (isComputerTurnOpen()) return openTheComputersTurn();
  return endThePersonsTurn();
}

bool awaitEndOfTurn() {
  switch (test::followTheEndTurn(game().side)) {
    case TurnEnding::waiting: return true;
    case TurnEnding::promptAnswered: return moveOn(Step::awaitHandOff, "end of turn confirmed");
    case TurnEnding::passed: return moveOn(Step::awaitHandOff, "turn ended");
    case TurnEnding::stuck: return false;
  }
  return false;
}

bool awaitHandOff() {
  ComputerGame& record = game();
  switch (test::followTheHandOff(record.side, record.turn)) {
    case HandOff::waiting: return true;
    case HandOff::endOfGame:
      record.endOfGameShown = true;
      return moveOn(Step::settle, "end of game shown");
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
  test::pointTo(kRunButton);
  test::clickAt(kRunButton);
  ++game().runPresses;
  return moveOn(Step::awaitRunMode, "run pressed");
}

bool awaitRunMode() {
  if (isComputerTurnOpen() && computerOpponent().aiRunMode() == kRunModeWait) {
    return stillWaiting() || fault("the run button set no run mode");
  }
  return moveOn(Step::watchComputerTurn, "computer runs");
}

bool watchComputerTurn() {
  ComputerGame& record = game();
  if (isComputerTurnOpen()) {
    if (isPromptOpen()) return fault("a prompt opened during the computer's turn");
    if (isMainScreenCurrent()) return fault("the main screen opened during the computer's turn");
    if (computerOpponent().aiRunMode() == kRunModeWait) return moveOn(Step::awaitRunButton, "computer waits");
    return test::stillWaitingFor(test::kComputerTurnGiveUp) || fault("the computer's turn never ended");
  }
  ++record.computerTurnsEnded;
  if (anyAlliedUnitMoved(record.placesAtTurnStart)) record.computerTurnsWithMoves.push_back(record.turn);
  return moveOn(Step::awaitHandOff, "computer turn over");
}

bool playTheGame() {
  switch (game().step) {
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

void startTheGame() {
  game() = ComputerGame{};
  test::startDemoPlay(playTheGame, kSideAllied, play_demo::DemoScenario::bridgehead);
}

class ComputerGamePlayTest : public test::DemoPlayTest {
protected:
  ~ComputerGamePlayTest() override { computerOpponent().endComputerTurn(0, 0); }
};

TEST_F(ComputerGamePlayTest, BridgeheadIsPlayedToItsEndAgainstTheComputer) {
  EXPECT_EQ(winMain("", "", startTheGame), 0);
  test::expectPlayReached("end of game shown");
  const ComputerGame& played = game();
  EXPECT_TRUE(played.endOfGameShown);
  EXPECT_EQ(played.lastTurnPlayed, kTurnCount);
  EXPECT_EQ(played.computerTurnsEnded, kTurnCount);
  EXPECT_EQ(played.runPresses, kTurnCount);
  // The computer moved Allied units on each of its turns.
  EXPECT_EQ(played.computerTurnsWithMoves, (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Its airborne brigade landed on the turn its zone was due, with no panel asking where.
  EXPECT_GT(played.kalediansLandedOnTheDropTurn, 0);
}

}  // namespace
}  // namespace vostrel::computer_game_play_test
