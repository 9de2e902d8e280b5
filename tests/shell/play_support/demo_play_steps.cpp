#include "demo_play_steps.h"

#include <gtest/gtest.h>

#include <atomic>

#include "ai/computer_opponent.h"
#include "game/panels/redraw_requests.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_state.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
#include "play_demo/demo_start.h"
#include "rules/computer_opponent_services.h"
#include "rules/dice.h"
#include "rules/front_end_services.h"
#include "rules/map/movement/move_animation.h"
#include "screens/front_end/front_end_installer.h"
#include "screens/game_flow/game_flow_screen.h"
#include "screens/game_flow/game_flow_state.h"
#include "screens/turn_start/turn_start_screen.h"
#include "shell/prompts/prompt.h"
#include "shell/prompts/prompt_layout.h"
#include "shell/screens/screen_switching.h"
#include "shell/shell_seams.h"
#include "ui/interface/interface_manager.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/services/front_end_screen_services.h"

namespace vostrel::test {

namespace {

constexpr int32_t kSettleTicks = 8;
// The calendar second the dice take their first seed from in every play.
constexpr int kPlayClockSeconds = 1000;

bool (*playStep)() = nullptr;

// Counted by the render thread as it composes each frame.
std::atomic<int32_t> framesComposed{0};

void countFrame() { framesComposed.fetch_add(1); }

// Plays on each tick, through the sound service that the tick runs while
// sound is on, and closes the program when the play is over.
class TickPlayer : public SilentShell {
public:
  bool isSoundOn() const override { return true; }
  void serviceSoundEffects() override {
    PlayProgress& progress = playProgress();
    ++progress.ticks;
    if (progress.over || playStep == nullptr || playStep()) return;
    progress.over = true;
    interfaceManager()->uiRequestQuit();
  }
};

TickPlayer tickPlayer;

}  // namespace

PlayProgress& playProgress() {
  static PlayProgress progress;
  return progress;
}

bool reach(const char* milestone) {
  playProgress().reached.emplace_back(milestone);
  restartTheStep();
  return true;
}

void restartTheStep() {
  PlayProgress& progress = playProgress();
  progress.stepStart = progress.ticks;
  progress.stepClock.restart();
}

bool stillWaiting() { return stillWaitingFor(kPatientWait); }

bool stillWaitingFor(std::chrono::steady_clock::duration giveUp) { return playProgress().stepClock.within(giveUp); }

bool settled() {
  PlayProgress& progress = playProgress();
  if (progress.ticks - progress.stepStart < kSettleTicks) return false;
  const int32_t frames = framesComposed.load();
  if (progress.frameMarkStep != progress.stepStart) {
    progress.frameMarkStep = progress.stepStart;
    progress.frameMark = frames;
  }
  // The frame under way at the mark may have begun before the last drawing;
  // the one after it has not.
  if (frames >= progress.frameMark + 2) return true;
  if (stillWaiting()) return false;
  fault("the window composed no frame");
  return true;
}

bool fault(const std::string& what) {
  playProgress().faults.push_back(what);
  return false;
}

namespace {

// A person's turn opens on the turn-start screen at the start of play and on
// the hand-over screen after the other side's turn: their start button goes
// on to the map.
bool isTurnOpeningShown() {
  const ScreenState& screen = screenState();
  if (screen.draw == drawTurnStartScreen) return turnStartScreenState().drawn != 0;
  return screen.draw == drawGameFlowScreen && gameFlowState().kind == kGameFlowHandover;
}

void startTheTurnWhenAsked() {
  if (pendingScreen() != kNoScreen || isMainScreenCurrent() || !isTurnOpeningShown()) return;
  if (ControlRecord* startTurn = findScreenControl(kTurnStartButton)) handleControlCommand(*startTurn, 0);
}

}  // namespace

std::optional<bool> waitForTheMainScreen() {
  PlayProgress& progress = playProgress();
  startTheTurnWhenAsked();
  if (pendingScreen() != kNoScreen || !isMainScreenCurrent() || mainScreenState().mainScreenDrawn == 0) {
    if (!progress.mainScreenWait) progress.mainScreenWait.emplace();
    restartTheStep();  // the settling counts from here
    return progress.mainScreenWait->within(kPatientWait);
  }
  progress.mainScreenWait.reset();
  if (!settled()) return true;
  return std::nullopt;
}

void pressEndTurn() {
  pointTo(kRestingPlace);
  clickAt(kEndTurnButton);
}

TurnEnding followTheEndTurn(int16_t side) {
  if (isPromptOpen()) {
    if (promptState().kind != kPromptEndTurn) {
      fault("another prompt than the end of turn's opened");
      return TurnEnding::stuck;
    }
    const PromptPoint yes = promptButtonOffset(0);
    clickAt({promptState().x + yes.x + kPromptButtonWidth / 2, promptState().y + yes.y + kPromptButtonHeight / 2});
    return TurnEnding::promptAnswered;
  }
  if (gameState().sideToMove != side || pendingScreen() == kEndOfGameScreen) return TurnEnding::passed;
  if (stillWaiting()) return TurnEnding::waiting;
  fault("the end-turn button ended nothing");
  return TurnEnding::stuck;
}

namespace {

bool isEndOfGameShown() {
  return pendingScreen() == kNoScreen && screenState().draw == drawGameFlowScreen &&
         gameFlowState().kind == kGameFlowEndOfGame;
}

HandOff stuckHandOff(const char* what) {
  fault(what);
  return HandOff::stuck;
}

}  // namespace

HandOff followTheHandOff(int16_t side, int16_t turn) {
  if (pendingScreen() == kEndOfGameScreen) {
    pointTo(kRestingPlace);
    return stillWaiting() ? HandOff::waiting : stuckHandOff("the end of the game never opened");
  }
  if (isEndOfGameShown()) return HandOff::endOfGame;
  if ((gameState().sideToMove == side && gameState().turn == turn) || pendingScreen() != kNoScreen) {
    return stillWaiting() ? HandOff::waiting : stuckHandOff("the turn was not handed over");
  }
  if (isPromptOpen()) return stuckHandOff("a prompt stayed open after the hand-off");
  return HandOff::nextTurn;
}

void expectPlayReached(const std::string& lastMilestone) {
  const PlayProgress& progress = playProgress();
  EXPECT_TRUE(progress.faults.empty()) << ::testing::PrintToString(progress.faults);
  ASSERT_FALSE(progress.reached.empty());
  ASSERT_EQ(progress.reached.back(), lastMilestone) << ::testing::PrintToString(progress.reached);
}

void startDemoPlay(bool (*playOneTick)(), uint8_t computerSide, play_demo::DemoScenario scenario) {
  std::string failure;
  EXPECT_TRUE(play_demo::startDemoBattle(failure, computerSide, scenario)) << failure;
  startTickPlay(playOneTick);
}

void startTickPlay(bool (*playOneTick)()) {
  playStep = playOneTick;
  // The first step's time starts with the play, not with the process it was
  // copied from.
  restartTheStep();
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsSetFrameCallback(countFrame);
  installShellSound(&tickPlayer);
}

// The dice start as in a fresh process, and their first roll seeds them
// from a fixed clock: each play draws the same numbers, whatever ran before it.
DemoPlayTest::DemoPlayTest() {
  installFrontEndScreenOpeners();
  installComputerPlayer();
  playProgress() = PlayProgress{};
  resetDice();
  setDiceClock([] { return kPlayClockSeconds; });
}

// The game leaves the map shown and served on the tick.
DemoPlayTest::~DemoPlayTest() {
  installShellSound(nullptr);
  clearScreenOpeners();
  installComputerOpponent(nullptr);
  installFrontEnd(nullptr);
  installFrontEndScreens(nullptr);
  resetTurnStartScreen();
  resetGameFlowState();
  playStep = nullptr;
  setGameScreenMode(kScreenModeIdle);
  setMapShown(0);
  mapViewState() = MapView{};
  resetMainScreenState();
  moveAnimation() = MoveAnimation{};
  resetDice();
}

}  // namespace vostrel::test
