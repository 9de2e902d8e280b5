#pragma once

// A play of the demo battle through the program's window, one step a tick:
// the program starts on the demo battle, the test's step function runs on
// every tick until it answers false, and then the program closes.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "demo_play_support.h"
#include "play_demo/demo_start.h"
#include "shell/start_up/start_up_fixture.h"
#include "support/wait_until.h"

namespace vostrel::test {

struct PlayProgress {
  int32_t ticks = 0;
  int32_t stepStart = 0;  // the tick the current step began
  WaitClock stepClock;    // and when it began
  std::vector<std::string> reached;
  std::vector<std::string> faults;
  bool over = false;
  // The frames the window had composed when the step had run its settling
  // ticks, and the step that mark belongs to.
  int32_t frameMark = 0;
  int32_t frameMarkStep = -1;
  // When the current wait for the main screen began; none when none waits.
  std::optional<WaitClock> mainScreenWait;
};

PlayProgress& playProgress();

// Notes the milestone and starts the next step's clock; answers true, so
// that a step may end with it.
bool reach(const char* milestone);
// The current step starts its clock again, its settling and its time, as
// when it tries once more.
void restartTheStep();
// The step's time is not up: a step waits on what it needs and goes on as
// soon as it holds, and the time, in seconds rather than ticks (the program,
// the render thread and other programs may be slowed each on its own), only
// ends a step that would never see it.
bool stillWaiting();
// A step that takes longer: `giveUp` from its start.
bool stillWaitingFor(std::chrono::steady_clock::duration giveUp);
// The step has run a few ticks, and a whole frame has been composed since,
// so that the window shows what they drew. A window that composes no frame
// is a fault once the step's time is up.
bool settled();
// Notes the fault; answers false, which ends the play.
bool fault(const std::string& what);

// Until the main screen is up and has settled: what the step answers
// meanwhile (true to wait on, false when it has not come within a step's
// time of the wait's start); none once it has.
std::optional<bool> waitForTheMainScreen();

// The 1024 x 768 layout's end-turn button, and a place off every control
// where the pointer rests between clicks.
inline constexpr ScreenPoint kEndTurnButton{1001, 41};
inline constexpr ScreenPoint kRestingPlace{1000, 700};
// The screen the end of the game asks for.
inline constexpr int16_t kEndOfGameScreen = 123;
// A whole computer turn of the demo: every formation moves its units one a
// tick, each with its animation, and the strikes and fires pause it.
inline constexpr std::chrono::minutes kComputerTurnGiveUp{5};

// The side to move ends its turn from the end-turn button.
void pressEndTurn();

// What the end-turn button has come to.
enum class TurnEnding { waiting, promptAnswered, passed, stuck };
// After the end-turn button of `side`'s turn: the end-of-turn prompt's "Yes"
// is clicked when something is left undone; passed once the move has left
// the side or the end of the game is asked for; stuck, with the fault noted,
// when another prompt opens or nothing happens.
TurnEnding followTheEndTurn(int16_t side);

// What the end of `side`'s turn `turn` has come to.
enum class HandOff { waiting, nextTurn, endOfGame, stuck };
// After the end of a turn: the next turn once the screen it asked for has
// opened, or the end of the game once its screen is shown; stuck, with the
// fault noted, when the turn is not handed over or a prompt stays open. The
// last turn's end passes the move as any other does, and the screen it asks
// for opens only with the next input event, which the pointer gives it:
// until then a hand-off cannot be told from the end of the game.
HandOff followTheHandOff(int16_t side, int16_t turn);

// The play ran without a fault to its last milestone.
void expectPlayReached(const std::string& lastMilestone);

// Runs `playOneTick` on each tick from here on, until it answers false and
// the program closes: called from the program's start hook.
void startTickPlay(bool (*playOneTick)());

// Starts the demo battle, or its cut scenario, with `playOneTick` run on
// each tick, the computer playing `computerSide` (0 none): called from the
// program's start hook.
void startDemoPlay(bool (*playOneTick)(), uint8_t computerSide = 0,
                   play_demo::DemoScenario scenario = play_demo::DemoScenario::wholeBattle);

// The program on the demo battle, each test with a fresh play and the dice
// of a fresh process, seeded from a fixed clock; the game is taken off the
// screen afterwards.
class DemoPlayTest : public StartUpTest {
protected:
  DemoPlayTest();
  ~DemoPlayTest() override;
};

}  // namespace vostrel::test
