// The demo battle started with the computer playing the Axis, which moves
// first: the computer's turn opens on the way to the map with its panel of
// run buttons, keeps the main screen away while it waits and, once the run
// button is pressed, passes the turn to the Allied player, whose main screen
// opens.

#include <gtest/gtest.h>

#include <optional>

#include "data/game_database.h"
#include "game/screen/main_screen.h"
#include "rules/computer_opponent_services.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/start_up/start_up.h"

namespace vostrel::computer_side_play_test {
namespace {

using test::fault;
using test::reach;
using test::settled;
using test::stillWaiting;

// The 1024 x 768 layout's run button of the computer-turn panel.
constexpr test::ScreenPoint kRunButton{841, 311};
constexpr int16_t kRun = 1;

enum class Step { awaitComputerTurn, watchItWait, awaitRunMode, awaitAlliedTurn, settle };

Step step = Step::awaitComputerTurn;

bool awaitComputerTurn() {
  if (computerOpponent().isComputerTurnOpen() == 0) return stillWaiting() || fault("no computer turn opened");
  if (gameState().sideToMove != kSideAxis) return fault("the computer's turn is not the Axis's");
  step = Step::watchItWait;
  return reach("computer turn open");
}

// Without a run mode the turn stays with the computer; the run button's mode lets it go on.
bool watchItWait() {
  if (computerOpponent().isComputerTurnOpen() == 0) return fault("the turn went on without a run mode");
  if (isMainScreenCurrent()) return fault("the main screen opened during the computer's turn");
  if (!settled()) return true;
  test::clickAt(kRunButton);
  step = Step::awaitRunMode;
  return reach("run pressed");
}

bool awaitRunMode() {
  if (computerOpponent().isComputerTurnOpen() != 0 && computerOpponent().aiRunMode() != kRun) {
    return stillWaiting() || fault("the run button set no run mode");
  }
  step = Step::awaitAlliedTurn;
  return reach("run mode set");
}

bool awaitAlliedTurn() {
  if (computerOpponent().isComputerTurnOpen() != 0 || gameState().sideToMove != kSideAllied) {
    return test::stillWaitingFor(test::kComputerTurnGiveUp) ||
           fault("the computer's turn was not handed on to the Allied side");
  }
  if (const std::optional<bool> waiting = test::waitForTheMainScreen()) {
    return *waiting || fault("the Allied main screen never opened");
  }
  step = Step::settle;
  return reach("allied turn");
}

bool playTheDemo() {
  switch (step) {
    case Step::awaitComputerTurn: return awaitComputerTurn();
    case Step::watchItWait: return watchItWait();
    case Step::awaitRunMode: return awaitRunMode();
    case Step::awaitAlliedTurn: return awaitAlliedTurn();
    case Step::settle: return !settled();
  }
  return false;
}

void startTheDemo() {
  step = Step::awaitComputerTurn;
  test::startDemoPlay(playTheDemo, kSideAxis);
}

class ComputerSidePlayTest : public test::DemoPlayTest {
protected:
  ~ComputerSidePlayTest() override { computerOpponent().endComputerTurn(0, 0); }
};

TEST_F(ComputerSidePlayTest, TheComputersTurnWaitsForARunModeAndHandsTheTurnOn) {
  EXPECT_EQ(winMain("", "", startTheDemo), 0);
  test::expectPlayReached("allied turn");
}

}  // namespace
}  // namespace vostrel::computer_side_play_test
