// The demo's own roads back to the start: from the first turn's turn-start
// screen and from the end of an e-mail turn, "Return to Start" must lead to
// screens that work, with the screens the demo's program installs, and a
// new battle started there must play.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/screen/main_screen_ids.h"
#include "play_demo/demo_start.h"
#include "screens/game_flow/game_flow_controls.h"
#include "screens/game_flow/game_flow_screen.h"
#include "screens/game_flow/game_flow_state.h"
#include "screens/turn_start/turn_start_screen.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/stage_play.h"
#include "shell/prompts/prompt.h"
#include "shell/screens/screen_switching.h"
#include "shell/start_up/start_up.h"
#include "ui/screen/screen_state.h"

namespace vostrel::demo_return_to_start_play_test {
namespace {

using test::Stage;
using test::Turn;

bool isStartNewGameOffered() {
  const ControlRecord* button = findScreenControl(test::kStartNewGame);
  return test::isTitleShown() && button != nullptr && button->drawnState == kControlStateNormal;
}

bool isEmailTurnEndShown() {
  const int16_t kind = gameFlowState().kind;
  return test::isDialogShown() && (kind == kGameFlowEmailTurnEnd || kind == kGameFlowEmailTurnEndNoResume);
}

// The end of the e-mail turn may ask about work left undone first.
Turn emailTurnEndOffered() {
  if (isPromptOpen()) {
    return test::followTheEndTurn(gameState().sideToMove) == test::TurnEnding::stuck ? Turn::stop : Turn::wait;
  }
  if (!isEmailTurnEndShown()) return test::waitFor("the e-mail turn's end");
  return Turn::next;
}

Turn startMenuShown() { return test::isStartMenuShown() ? Turn::next : test::waitFor("the start menu"); }

std::vector<Stage> fromTheTurnStart() {
  std::vector<Stage> stages = {test::clickControlWhen("Return to Start clicked", "the turn-start screen",
                                                      test::isTurnStartShown, kTurnStartReturnToStart)};
  // The start menu opens on the demo battle's own folder.
  const std::vector<Stage> newGame = test::newGameFromTheStartMenu({});
  stages.insert(stages.end(), newGame.begin(), newGame.end());
  const std::vector<Stage> played = test::toTheTitle();
  stages.insert(stages.end(), played.begin(), played.end());
  stages.push_back(test::clickControlWhen("Start New Game clicked", "the title with Start New Game offered",
                                          isStartNewGameOffered, test::kStartNewGame));
  stages.push_back({"start menu shown", startMenuShown});
  return stages;
}

std::vector<Stage> fromTheEmailTurnEnd() {
  return {
      test::clickControlWhen("Start Turn clicked", "the turn-start screen", test::isTurnStartShown, kTurnStartButton),
      test::clickControlWhen("end turn pressed", "the map", test::isMapShown, kEndTurnButton),
      {"e-mail turn's end shown", emailTurnEndOffered},
      test::clickControlWhen("Return to Start clicked", "the e-mail turn's end", isEmailTurnEndShown,
                             kGameFlowEmailReturnToStart),
      test::clickControlWhen("Start New Game clicked", "the title with Start New Game offered",
                             isStartNewGameOffered, test::kStartNewGame),
      {"start menu shown", startMenuShown},
  };
}

void startTheDemo(play_demo::DemoPlayers players, std::vector<Stage> stages) {
  std::string failure;
  if (!play_demo::startDemoBattle(failure, 0, play_demo::DemoScenario::wholeBattle, players)) {
    test::fault(failure);
  }
  test::startStagePlay(std::move(stages));
}

class DemoReturnToStartPlayTest : public test::TitlePlayTest {};

// The first turn's "Return to Start" opens the start menu, live: the demo
// battle started from it plays a turn against the computer, and the title
// reached from that game offers a new one again.
TEST_F(DemoReturnToStartPlayTest, FromTheTurnStartTheStartMenuStartsABattleThatPlays) {
  EXPECT_EQ(winMain("", "", [] { startTheDemo(play_demo::DemoPlayers::atThisComputer, fromTheTurnStart()); }), 0);
  test::expectPlayReached("start menu shown");
}

// The e-mail turn kept for sending later leaves for the title, whose
// "Start New Game" is offered and opens the start menu. The players are
// named and addressed as the kit's settings name them.
TEST_F(DemoReturnToStartPlayTest, AfterAnEmailTurnIsKeptStartNewGameOpensTheStartMenu) {
  EXPECT_EQ(winMain("", "", [] { startTheDemo(play_demo::DemoPlayers::byEmail, fromTheEmailTurnEnd()); }), 0);
  test::expectPlayReached("start menu shown");
}

}  // namespace
}  // namespace vostrel::demo_return_to_start_play_test
