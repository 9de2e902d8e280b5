// A whole game of the cut scenario "Bridgehead" against the computer, played
// through the program's window: the person plays the Axis and ends each of
// its turns from the end-turn button, answering the end-of-turn prompt when it
// asks; the computer plays the Allies, each of its turns waiting on the
// computer-turn panel until the run button is pressed. The computer moves its
// units and places its airborne drop zone itself, so that its brigade lands
// without a panel; after the computer's last turn the end of the game shows.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "rules/computer_opponent_services.h"
#include "shell/play_support/computer_game_turns.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/start_up/start_up.h"

namespace vostrel::computer_game_play_test {
namespace {

// Bridgehead lasts ten turns.
constexpr int kTurnCount = 10;

void startTheGame() {
  test::computerGame() = test::ComputerGame{};
  test::startDemoPlay(test::playComputerGameTick, kSideAllied, play_demo::DemoScenario::bridgehead);
}

class ComputerGamePlayTest : public test::DemoPlayTest {
protected:
  ~ComputerGamePlayTest() override { computerOpponent().endComputerTurn(0, 0); }
};

TEST_F(ComputerGamePlayTest, BridgeheadIsPlayedToItsEndAgainstTheComputer) {
  EXPECT_EQ(winMain("", "", startTheGame), 0);
  test::expectPlayReached("end of game shown");
  const test::ComputerGame& played = test::computerGame();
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
