#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/display_switches.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {
namespace {

constexpr int16_t kComputerLevel = 1;

// The stand-in opponent, fresh for each test, with the Allied side
// computer-played and the Axis side played by a person.
class WaitingComputerOpponentTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    clearDisplaySwitches();
    gameState().sideOptions[kSideAllied][kOptionComputerLevel] = kComputerLevel;
    installComputerOpponent(&opponent);
  }
  void TearDown() override {
    // The opponent is a member of the fixture and dies with it, so the global pointer must be
    // taken back first.
    installComputerOpponent(nullptr);
    clearDisplaySwitches();
    resetGameGlobals();
  }

  static void letTheComputerPlayBothSides() {
    gameState().sideOptions[kSideAxis][kOptionComputerLevel] = kComputerLevel;
  }

  int handOffs() const {
    int count = 0;
    for (const std::string& step : panels.screenSteps) count += step == "hand off" ? 1 : 0;
    return count;
  }

  void tick(int count) {
    // The ticks go through the installed opponent rather than the member, so they reach it the way
    // other callers do.
    for (int step = 0; step < count; ++step) computerOpponent().aiTick();
  }

  RecordingMapView view;
  RecordingGamePanels panels;
  AbsentComputerOpponent opponent;
};

TEST_F(WaitingComputerOpponentTest, TheTurnOpensWithThePanelAndWaits) {
  // The run mode and the pause are left over from before the turn. Opening the turn must drop
  // both, which is why the mode reads 0 afterwards.
  opponent.setAiRunMode(3);
  opponent.setAiDelay(40);
  opponent.startComputerTurn();
  EXPECT_EQ(opponent.isComputerTurnOpen(), 1);
  EXPECT_EQ(opponent.isComputerMoving(), 1);
  EXPECT_EQ(opponent.aiRunMode(), 0);
  EXPECT_EQ(opponent.isAiRunning(), 0);
  EXPECT_EQ(panels.screenSteps, (std::vector<std::string>{"screen mode 6", "computer-turn panel"}));
  EXPECT_EQ(view.requests, (std::vector<RecordingMapView::Request>{{6, 1}, {2, 1}, {3, 1}, {4, 1}}));
  // The old pause went with the old turn: nothing but the missing run mode holds the turn.
  tick(100);
  EXPECT_EQ(opponent.isComputerTurnOpen(), 1);
  EXPECT_EQ(handOffs(), 0);
}

TEST_F(WaitingComputerOpponentTest, ARunModePassesTheTurnOnOnceThePauseIsOver) {
  for (const int16_t mode : {1, 2, 3, 4}) {
    SCOPED_TRACE(mode);
    // handOffs counts the whole log, so the hand-off of the previous mode has to be removed first.
    panels.screenSteps.clear();
    opponent.startComputerTurn();
    // The pause and the mode are set after the start, which would otherwise clear them. Three
    // ticks use up the pause and the fourth hands the turn on.
    opponent.setAiDelay(3);
    opponent.setAiRunMode(mode);
    EXPECT_EQ(opponent.isAiRunning(), 1);
    tick(3);
    EXPECT_EQ(opponent.isComputerTurnOpen(), 1);
    EXPECT_EQ(handOffs(), 0);
    tick(1);
    EXPECT_EQ(opponent.isComputerTurnOpen(), 0);
    EXPECT_EQ(opponent.isComputerMoving(), 0);
    EXPECT_EQ(opponent.isAiRunning(), 0);
    EXPECT_EQ(handOffs(), 1);
    // A closed turn is not passed on twice.
    tick(5);
    EXPECT_EQ(handOffs(), 1);
  }
}

TEST_F(WaitingComputerOpponentTest, TwoComputerSidesPlayOnWithoutARunButton) {
  letTheComputerPlayBothSides();
  opponent.startComputerTurn();
  tick(1);
  EXPECT_EQ(opponent.isComputerTurnOpen(), 0);
  EXPECT_EQ(handOffs(), 1);
}

// A pause of 2 delays the hand-off to the third tick. Settings 1 and 3 skip it and hand off on the
// first tick, while 0 and 2 leave it in force.
TEST_F(WaitingComputerOpponentTest, TwoComputerSidesSkipPausesOnlyUnderTheFastAnimationsForTheComputer) {
  const struct {
    int16_t fastAnimation;
    int ticksToHandOff;
  } cases[] = {{0, 3}, {1, 1}, {2, 3}, {3, 1}};
  letTheComputerPlayBothSides();
  for (const auto& test : cases) {
    SCOPED_TRACE(test.fastAnimation);
    panels.screenSteps.clear();
    setDisplayOption(SWITCH_FAST_ANIMATION, test.fastAnimation);
    opponent.startComputerTurn();
    opponent.setAiDelay(2);
    tick(test.ticksToHandOff - 1);
    EXPECT_EQ(handOffs(), 0);
    tick(1);
    EXPECT_EQ(handOffs(), 1);
  }
}

TEST_F(WaitingComputerOpponentTest, EndingTheTurnClosesItWithoutPassingItOn) {
  opponent.startComputerTurn();
  opponent.setAiRunMode(1);
  // The run mode is set and there is no pause, so a turn still open would be handed off by the
  // next tick. Ending it first prevents that.
  opponent.endComputerTurn(0, 0);
  EXPECT_EQ(opponent.isComputerTurnOpen(), 0);
  EXPECT_EQ(opponent.isComputerMoving(), 0);
  EXPECT_EQ(opponent.isAiRunning(), 0);
  tick(2);
  EXPECT_EQ(handOffs(), 0);
}

// Panels whose hand-off starts the next side's computer turn, as it does when
// both sides are computer-played.
class HandOffToComputer : public RecordingGamePanels {
public:
  void handOffTurn() override {
    // The hand-off is logged before the new turn opens, which keeps the recorded steps in the
    // order they happen.
    RecordingGamePanels::handOffTurn();
    computerOpponent().startComputerTurn();
  }
};

// The new turn opens inside the tick that ends the old one. The opponent must therefore close its
// turn before handing off; closing it afterwards would shut the new turn as well.
TEST_F(WaitingComputerOpponentTest, TheNextComputerTurnOpenedByTheHandOffStaysOpen) {
  letTheComputerPlayBothSides();
  // Created after the fixture's own panels and before the turn starts, so this object receives
  // every step, the first opening included.
  HandOffToComputer nextTurn;
  opponent.startComputerTurn();
  tick(1);
  EXPECT_EQ(opponent.isComputerTurnOpen(), 1);
  EXPECT_EQ(nextTurn.screenSteps, (std::vector<std::string>{"screen mode 6", "computer-turn panel", "hand off",
                                                            "screen mode 6", "computer-turn panel"}));
}

}  // namespace
}  // namespace vostrel::test
