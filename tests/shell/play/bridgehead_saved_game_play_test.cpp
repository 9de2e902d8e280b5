// A whole game of the cut scenario "Bridgehead" against the computer, begun
// at the title and broken off on the way, by the pointer through the
// program's window on a fresh copy of the kit's game folder: "Start New
// Game", "Brenndorf", "Bridgehead", "Play Scenario" and "Start Game", the
// person playing the Axis and the computer the Allies. Three turns each way
// are played as the computer game plays them; on the fourth Axis turn the
// game is saved under a name and left for the title from the computer's
// turn. "Load Last Game" brings the same position back, and the game is
// played on from there to its end, where the results show. Runs on SDL's
// dummy driver and, registered a second time, in a real X window under Xvfb.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "shell/play_support/computer_game_turns.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/stage_play.h"
#include "shell/prompts/prompt.h"
#include "shell/start_up/start_up.h"

namespace vostrel::bridgehead_saved_game_play_test {
namespace {

using test::Stage;
using test::Turn;

// Bridgehead lasts ten turns; the game is saved as the fourth opens.
constexpr int kTurnCount = 10;
constexpr int16_t kSavedTurn = 4;

// What the game is when it is saved, and when it is loaded again.
struct Position {
  std::string scenario;
  int16_t sideToMove = 0;
  int16_t turn = 0;
  std::vector<test::UnitPlace> units;
};

struct BrokenOffGame {
  Position saved;
  Position loaded;
};

BrokenOffGame& game() {
  static BrokenOffGame record;
  return record;
}

Position currentPosition() {
  return {std::filesystem::path(activeScenario().scenarioSubfolder).filename().string(), gameState().sideToMove,
          gameState().turn, test::unitPlaces()};
}

// The turns go on until the game stops at the turn it was asked to, or ends.
Turn playTurns() {
  if (test::playComputerGameTick()) return Turn::wait;
  return test::playProgress().faults.empty() ? Turn::next : Turn::stop;
}

Turn noteTheSavedPosition() {
  game().saved = currentPosition();
  return Turn::next;
}

Turn noteTheLoadedPosition() {
  // A load refused says why in a message over the title.
  if (isPromptOpen() && promptState().kind == kPromptMessage) {
    return test::failWith("the load said " + promptState().title + ": " + promptState().message);
  }
  if (!test::isMapShown()) return test::waitFor("the map of the loaded game");
  if (!test::settled()) return Turn::wait;
  game().loaded = currentPosition();
  return Turn::next;
}

std::vector<Stage> thePlay() {
  std::vector<Stage> stages = test::newGameFromTheTitle({"Brenndorf", "Bridgehead"});
  const auto add = [&stages](std::vector<Stage> more) { stages.insert(stages.end(), more.begin(), more.end()); };
  add({{"three turns played", playTurns}, {"position noted", noteTheSavedPosition}});
  add(test::saveUnder("bridgehead4"));
  add(test::toTheTitle());
  add({test::clickControlWhen("Load Last Game clicked", "the title", test::isTitleShown, test::kLoadLastGame),
       {"loaded from the title", noteTheLoadedPosition},
       {"played to the end", playTurns}});
  return stages;
}

void playFromTheTitle() {
  test::computerGame() = test::ComputerGame{};
  test::computerGame().stopAtTurn = kSavedTurn;
  test::startStagePlay(thePlay());
}

class BridgeheadSavedGamePlayTest : public test::TitlePlayTest {
protected:
  void SetUp() override {
    TitlePlayTest::SetUp();
    game() = BrokenOffGame{};
  }
};

TEST_F(BridgeheadSavedGamePlayTest, ABridgeheadSavedOnTheWayIsLoadedAgainAndPlayedToItsResults) {
  EXPECT_EQ(winMain("", "", playFromTheTitle), 0);
  test::expectPlayReached("played to the end");
  const BrokenOffGame& broken = game();
  EXPECT_EQ(broken.saved.scenario, "Bridgehead");
  EXPECT_EQ(broken.saved.sideToMove, kSideAxis);
  EXPECT_EQ(broken.saved.turn, kSavedTurn);
  EXPECT_EQ(broken.loaded.scenario, broken.saved.scenario);
  EXPECT_EQ(broken.loaded.sideToMove, broken.saved.sideToMove);
  EXPECT_EQ(broken.loaded.turn, broken.saved.turn);
  EXPECT_TRUE(broken.loaded.units == broken.saved.units) << "the loaded units stand elsewhere than the saved ones";
  const test::ComputerGame& played = test::computerGame();
  EXPECT_TRUE(played.endOfGameShown);
  EXPECT_EQ(played.lastTurnPlayed, kTurnCount);
  // The computer's turn that was left for the title is played again after the load.
  EXPECT_EQ(played.computerTurnsEnded, kTurnCount);
  EXPECT_EQ(played.runPresses, kTurnCount);
}

}  // namespace
}  // namespace vostrel::bridgehead_saved_game_play_test
