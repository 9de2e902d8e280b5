// In a hot-seat game the side that has ended its turn cannot take it up again
// from the other side's hand-over screen, played through the program's window
// on the demo battle: the Axis moves a unit one hex by the pointer and ends
// its turn; the Allied hand-over screen draws "Resume" disabled, and a click
// on it leaves the Allies to move, with no map for the Axis and the mover's
// operation points as the hand-over found them. "Start Turn",
// pressed where the pointer already rests (no move reaches the screen before
// the press), then opens the Allied turn.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/game_database.h"
#include "game/screen/main_screen.h"
#include "rules/map/hex_state/country_sides.h"
#include "screens/game_flow/game_flow_controls.h"
#include "screens/game_flow/game_flow_screen.h"
#include "screens/game_flow/game_flow_state.h"
#include "screens/game_start/game_start_screen.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/play_support/pointer_gestures.h"
#include "shell/play_support/pointer_moves.h"
#include "shell/screens/screen_switching.h"
#include "shell/start_up/start_up.h"
#include "ui/control_table/control_record.h"
#include "ui/screen/screen_state.h"

namespace vostrel::hot_seat_resume_play_test {
namespace {

using test::fault;
using test::reach;
using test::settled;
using test::stillWaiting;

enum class Step {
  awaitAxisTurn,
  awaitMove,
  awaitPromptOrHandOff,
  awaitHandOverScreen,
  awaitResumeClicked,
  awaitAlliedMap,
  settle,
};

struct ResumePlay {
  Step step = Step::awaitAxisTurn;
  test::PointerMove move;
  bool hotSeat = false;
  // The mover as the hand-over screen found it.
  uint8_t moverOperationPoints = 0;
  int16_t resumeDrawn = -1;
  // What the click on "Resume" left.
  bool handOverStillShown = false;
  int16_t sideAfterResume = 0;
  bool mapShownAfterResume = true;
  uint8_t moverOperationPointsAfterResume = 0;
  // The turn "Start Turn" opened.
  int16_t sideOnTheMap = 0;
};

ResumePlay& play() {
  static ResumePlay record;
  return record;
}

bool moveOn(Step next, const char* milestone) {
  play().step = next;
  return reach(milestone);
}

const UnitRecord& mover() { return gameDatabase().units[static_cast<size_t>(play().move.mover)]; }

bool isHandOverShown() {
  return pendingScreen() == kNoScreen && screenState().draw == drawGameFlowScreen &&
         gameFlowState().kind == kGameFlowHandover;
}

bool awaitAxisTurn() {
  if (const std::optional<bool> waiting = test::waitForTheMainScreen()) {
    return *waiting || fault("the Axis turn never opened");
  }
  if (gameState().sideToMove != kSideAxis) return fault("the Axis does not move first");
  play().hotSeat = gameState().hotSeat != 0;
  if (!test::beginOneHexMove(play().move)) return fault("no Axis unit stands alone in the window");
  return moveOn(Step::awaitMove, "unit clicked");
}

bool awaitMove() {
  switch (test::followPointerMove(play().move)) {
    case test::MoveProgress::waiting: return true;
    case test::MoveProgress::stuck: return false;
    case test::MoveProgress::done: break;
  }
  if (!settled()) return true;
  test::pressEndTurn();
  return moveOn(Step::awaitPromptOrHandOff, "end turn pressed");
}

bool awaitPromptOrHandOff() {
  switch (test::followTheEndTurn(kSideAxis)) {
    case test::TurnEnding::waiting: return true;
    case test::TurnEnding::promptAnswered:
    case test::TurnEnding::passed: return moveOn(Step::awaitHandOverScreen, "Axis turn ended");
    case test::TurnEnding::stuck: return false;
  }
  return false;
}

bool awaitHandOverScreen() {
  if (!isHandOverShown()) {
    // The screen asked for opens with the next input event.
    test::pointTo(test::kRestingPlace);
    return stillWaiting() || fault("the Allied hand-over screen never opened");
  }
  if (!settled()) return true;
  const ControlRecord* resume = findScreenControl(kGameFlowResume);
  if (resume == nullptr) return fault("the hand-over screen has no Resume");
  ResumePlay& record = play();
  record.resumeDrawn = resume->drawnState;
  record.moverOperationPoints = mover().operationPoints;
  test::clickAt(test::controlCentre(*resume));
  return moveOn(Step::awaitResumeClicked, "Resume clicked");
}

bool awaitResumeClicked() {
  if (!settled()) return true;
  ResumePlay& record = play();
  record.handOverStillShown = isHandOverShown();
  record.sideAfterResume = gameState().sideToMove;
  record.mapShownAfterResume = isMainScreenCurrent() || pendingScreen() != kNoScreen;
  record.moverOperationPointsAfterResume = mover().operationPoints;
  const ControlRecord* startTurn = findScreenControl(kGameFlowStartTurn);
  if (startTurn == nullptr) return fault("the hand-over screen has no Start Turn");
  // A press and release with no move before them, as when the screen opened
  // under the resting pointer.
  test::injectButton(test::controlCentre(*startTurn), true);
  test::injectButton(test::controlCentre(*startTurn), false);
  return moveOn(Step::awaitAlliedMap, "Start Turn pressed where the pointer rests");
}

bool awaitAlliedMap() {
  if (pendingScreen() != kNoScreen || !isMainScreenCurrent()) {
    return stillWaiting() || fault("the press on Start Turn did not open the Allied turn");
  }
  if (!settled()) return true;
  play().sideOnTheMap = gameState().sideToMove;
  return moveOn(Step::settle, "Allied turn opened");
}

bool playTheHandOver() {
  switch (play().step) {
    case Step::awaitAxisTurn: return awaitAxisTurn();
    case Step::awaitMove: return awaitMove();
    case Step::awaitPromptOrHandOff: return awaitPromptOrHandOff();
    case Step::awaitHandOverScreen: return awaitHandOverScreen();
    case Step::awaitResumeClicked: return awaitResumeClicked();
    case Step::awaitAlliedMap: return awaitAlliedMap();
    case Step::settle: return !settled();
  }
  return false;
}

// The game starts as "Start HotSeat Game" starts it.
void startTheHotSeatGame() {
  play() = ResumePlay{};
  gameStartState().hotSeatChosen = 1;
  test::startDemoPlay(playTheHandOver);
}

class HotSeatResumePlayTest : public test::DemoPlayTest {
protected:
  ~HotSeatResumePlayTest() override {
    gameStartState() = GameStartState{};
    gameState().hotSeat = 0;
  }
};

TEST_F(HotSeatResumePlayTest, TheSideThatEndedItsTurnCannotResumeItFromTheHandOver) {
  EXPECT_EQ(winMain("", "", startTheHotSeatGame), 0);
  test::expectPlayReached("Allied turn opened");
  const ResumePlay& played = play();
  EXPECT_TRUE(played.hotSeat);
  EXPECT_EQ(played.resumeDrawn, kControlStateDisabled);
  EXPECT_TRUE(played.handOverStillShown);
  EXPECT_EQ(played.sideAfterResume, kSideAllied);
  EXPECT_FALSE(played.mapShownAfterResume);
  EXPECT_EQ(played.moverOperationPointsAfterResume, played.moverOperationPoints);
  EXPECT_EQ(played.sideOnTheMap, kSideAllied);
}

}  // namespace
}  // namespace vostrel::hot_seat_resume_play_test
