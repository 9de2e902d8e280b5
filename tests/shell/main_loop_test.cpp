#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/messages/message_queue.h"
#include "platform/clock/performance_counter.h"
#include "platform/clock/tick_timer.h"
#include "platform/messages/window_message.h"
#include "rules/map/movement/stack_move_fixture.h"
#include "rules/orders/replay/replay_state.h"
#include "shell/stopwatch.h"
#include "shell_window_fixture.h"

namespace vostrel {
namespace {

using namespace std::chrono_literals;
using platform::WindowMessage;

constexpr uint32_t kClose = 0x10;
constexpr uint32_t kActivateApp = 0x1C;

// The tick timer's clock, moved by the test.
class ManualTickClock final : public platform::TickClock {
public:
  std::chrono::nanoseconds now() override { return now_; }
  void advanceTo(std::chrono::nanoseconds time) { now_ = time; }

private:
  std::chrono::nanoseconds now_{0};
};

class MessageLoopTest : public test::ShellWindowTest {
protected:
  // A 25 ms tick timer on a clock the test moves.
  ManualTickClock& startTickTimer() {
    auto clock = std::make_unique<ManualTickClock>();
    ManualTickClock& time = *clock;
    appState().tickTimer = std::make_unique<platform::TickTimer>(std::move(clock));
    EXPECT_TRUE(appState().tickTimer->start(25ms));
    return time;
  }

  // Runs passes of the loop; the ticks run so far after each.
  std::vector<int> ticksAfterEachPass(int passes) {
    std::vector<int> ticks;
    int exitCode = 0;
    for (int pass = 0; pass < passes; ++pass) {
      EXPECT_TRUE(runLoopPass(exitCode));
      ticks.push_back(services.countOf("sound"));
    }
    return ticks;
  }
};

TEST_F(MessageLoopTest, ATickOfEightyMillisecondsIsFollowedByOneTickOnly) {
  ManualTickClock& time = startTickTimer();
  services.soundOn = true;
  // The first tick lasts until 105 ms: the ticks due at 50, 75 and 100 ms merge.
  services.duringSoundService = [&] {
    if (services.countOf("sound") == 1) time.advanceTo(105ms);
  };
  time.advanceTo(25ms);
  EXPECT_EQ(ticksAfterEachPass(3), (std::vector<int>{1, 2, 2}));
}

// Nothing wakes the loop when a tick falls due: its sleep ends by itself
// then. How long it sleeps is counted on the tick timer's clock, which the
// test moves; that it truly sleeps is seen on the wall clock, which a busy
// machine only makes longer.
TEST_F(MessageLoopTest, AtRestTheLoopSleepsUntilTheNextTickAndNoLonger) {
  ManualTickClock& time = startTickTimer();
  services.soundOn = true;
  // What the desktop said of the new window is not what this pass is about.
  WindowMessage reported;
  while (platform::peekMessage(reported, platform::PeekMode::remove)) {
  }
  // The window timer, on the program's millisecond clock moved with the
  // tick's, falls due at 60 ms, before the tick at 75 ms: it is served at
  // that tick and does not end the sleep sooner.
  static uint32_t milliseconds = 0;
  platform::setMillisecondSource([] { return milliseconds; });
  const auto moveBothTo = [&](uint32_t ms) {
    milliseconds = ms;
    time.advanceTo(std::chrono::milliseconds(ms));
  };
  moveBothTo(10);
  platform::setWindowTimer(platform::kWindowTimerId, 50);
  int exitCode = 0;
  moveBothTo(25);
  ASSERT_TRUE(runLoopPass(exitCode));
  moveBothTo(48);
  EXPECT_EQ(loopWaitMilliseconds(), 2u);
  moveBothTo(50);
  ASSERT_EQ(loopWaitMilliseconds(), 0u) << "a tick is due";
  ASSERT_TRUE(runLoopPass(exitCode));
  ASSERT_EQ(services.countOf("sound"), 2);
  moveBothTo(51);
  EXPECT_EQ(loopWaitMilliseconds(), 24u) << "the timer is due in 9 ms";
  moveBothTo(61);
  EXPECT_EQ(loopWaitMilliseconds(), 14u) << "the timer fell due a millisecond ago";

  // The timer's message first, then the sleep to the tick.
  ASSERT_TRUE(runLoopPass(exitCode));
  time.advanceTo(73ms);
  const auto before = std::chrono::steady_clock::now();
  ASSERT_TRUE(runLoopPass(exitCode));
  const auto slept = std::chrono::steady_clock::now() - before;
  EXPECT_EQ(services.countOf("sound"), 2) << "the tick was not due yet";
  EXPECT_GE(slept, 1ms) << "the loop sleeps until the tick falls due";
}

// Sleeps ended so far, summed over every thread of this process.
uint64_t wakesOfThisProcess() {
  uint64_t wakes = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream status(task.path() / "status");
    const std::string key = "voluntary_ctxt_switches:";
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(key)) wakes += std::stoull(line.substr(key.size()));
    }
  }
  return wakes;
}

bool runsInXWindow() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver != nullptr && std::string(driver) == "x11";
}

// Registered a second time to run in a real X window, where SDL truly sleeps.
using LoopAtRestTest = MessageLoopTest;

// A tick is due forty times a second: at rest each wakes the program once,
// and nothing else wakes it (no thread of its own, no message through the
// display server).
TEST_F(LoopAtRestTest, EachTickWakesTheProgramOnceAndNothingElseDoes) {
  if (!runsInXWindow()) GTEST_SKIP() << "SDL's dummy driver sleeps in steps of a millisecond";
  appState().tickTimer = std::make_unique<platform::TickTimer>();
  ASSERT_TRUE(appState().tickTimer->start(25ms));
  services.soundOn = true;
  // The desktop's words on the new window first.
  int exitCode = 0;
  for (int pass = 0; pass < 1000 && services.countOf("sound") < 4; ++pass) ASSERT_TRUE(runLoopPass(exitCode));

  constexpr int kTicks = 20;
  const int ticksBefore = services.countOf("sound");
  const uint64_t wakesBefore = wakesOfThisProcess();
  for (int pass = 0; pass < 1000 && services.countOf("sound") - ticksBefore < kTicks; ++pass) {
    ASSERT_TRUE(runLoopPass(exitCode));
  }
  const uint64_t wakes = wakesOfThisProcess() - wakesBefore;
  ASSERT_EQ(services.countOf("sound") - ticksBefore, kTicks);
  EXPECT_LE(wakes, kTicks + kTicks / 2) << wakes << " wakes for " << kTicks << " ticks";
}

TEST_F(MessageLoopTest, AWaitingMessageGoesBeforeADueTick) {
  ManualTickClock& time = startTickTimer();
  services.soundOn = true;
  time.advanceTo(25ms);
  platform::postMessage({.message = kActivateApp, .wParam = 1});
  EXPECT_EQ(ticksAfterEachPass(2), (std::vector<int>{0, 1}));
  EXPECT_EQ(appState().redrawCountdown, 9) << "the activation ran, then the tick counted down";
}

TEST_F(MessageLoopTest, TheLoopEndsWithTheQuitMessagesCode) {
  const struct {
    const char* name;
    bool close;  // else the quit message is posted directly
    int exitCode;
    std::vector<std::string> calls;
  } cases[] = {
      {"closing destroys the window, which quits with 0", true, 0, {"stop music"}},
      {"a quit message ends the loop with its code", false, 3, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    services.calls.clear();
    if (test.close) {
      platform::postMessage({.message = kClose});
    } else {
      platform::postQuitMessage(test.exitCode);
    }
    EXPECT_EQ(runMessageLoop(), test.exitCode);
    EXPECT_EQ(services.calls, test.calls);
    WindowMessage left;
    EXPECT_FALSE(platform::peekMessage(left, platform::PeekMode::remove)) << "the loop ended on the quit message";
  }
}

// A game named on the command line: the main input comes on the first tick,
// the game loads on the fifth, and a failed load goes back to the title.
struct EmailStartCase {
  const char* name;
  int16_t loadResult;
  int16_t screenAfter;
};

class EmailStartTest : public test::ShellWindowTest, public ::testing::WithParamInterface<EmailStartCase> {};

TEST_P(EmailStartTest, InputOnTheFirstTickAndTheGameOnTheFifth) {
  const EmailStartCase& test = GetParam();
  services.loadResult = test.loadResult;
  startupInfo().startedOnEmailFile = 1;
  emailStartFile() = "mygame";
  ASSERT_FALSE(manager().uiIsPanelOpen(0));

  runTick(0);
  EXPECT_TRUE(manager().uiIsPanelOpen(0));
  EXPECT_EQ(manager().inputCallback, &handleMainInput);
  for (int tick = 2; tick <= 4; ++tick) runTick(0);
  EXPECT_EQ(services.countOf("load mygame"), 0) << "nothing loads before the fifth tick";
  EXPECT_EQ(startupInfo().startedOnEmailFile, 1);

  runTick(0);
  EXPECT_EQ(services.countOf("load mygame"), 1);
  EXPECT_EQ(startupInfo().startedOnEmailFile, 0);
  EXPECT_EQ(pendingScreen(), test.screenAfter);
  for (int tick = 6; tick <= 8; ++tick) runTick(0);
  EXPECT_EQ(services.countOf("load mygame"), 1) << "the steps end once the game was loaded";
}

INSTANTIATE_TEST_SUITE_P(Loads, EmailStartTest,
                         ::testing::Values(EmailStartCase{"Loaded", 0, -1}, EmailStartCase{"Failed", 1, 2}),
                         [](const ::testing::TestParamInfo<EmailStartCase>& info) {
                           return std::string(info.param.name);
                         });

// The tick on a small map with every service it calls recorded.
class TickTest : public test::StackMoveTest {
protected:
  void SetUp() override {
    StackMoveTest::SetUp();
    resetShellState();
    computer.duringAiTick = [this] { services.calls.push_back("computer turn"); };
  }
  void TearDown() override {
    resetShellState();
    StackMoveTest::TearDown();
  }

  test::ShellServicesRecorder services;
};

TEST_F(TickTest, ServicesRunInTheirOrder) {
  services.soundOn = true;
  services.creditsRolling = true;
  view.setMapShown(1);
  runTick(0);
  EXPECT_EQ(services.calls, (std::vector<std::string>{"sound", "credits", "refresh panels", "edge scroll",
                                                      "hex cursor 1", "die roll"}));
  EXPECT_EQ(startupInfo().frameCount, 1);
}

TEST_F(TickTest, TheMapStepFollowsWhatPlays) {
  const struct {
    const char* name;
    int16_t mapShown;
    int16_t computerTurnOpen;
    int16_t replayActive;
    int16_t replayMode;
    std::vector<std::string> calls;
    int16_t replayIdle;  // the replay's step ran and marked it idle
  } cases[] = {
      {"map hidden", 0, 0, 0, 0, {"refresh panels", "die roll"}, 0},
      {"player's turn", 1, 0, 0, 0, {"refresh panels", "edge scroll", "hex cursor 1", "die roll"}, 0},
      {"computer's turn", 1, 1, 1, 0, {"refresh panels", "computer turn", "die roll"}, 0},
      {"replay paused scrolls", 1, 0, 1, 0, {"refresh panels", "edge scroll", "die roll"}, 1},
      {"replay stepping", 1, 0, 1, 2, {"refresh panels", "die roll"}, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    services.calls.clear();
    view.setMapShown(test.mapShown);
    computer.turnOpen = test.computerTurnOpen;
    replayState() = ReplayState{};
    replayState().replayActive = test.replayActive;
    replayState().mode = test.replayMode;
    replayState().played = 1;
    runTick(0);
    EXPECT_EQ(services.calls, test.calls);
    EXPECT_EQ(replayState().idle, test.replayIdle);
  }
}

TEST_F(TickTest, AnInactiveTickOnlySleeps) {
  services.soundOn = true;
  view.setMapShown(1);
  appState().appInactive = 1;
  appState().redrawCountdown = 5;
  runTick(0);
  EXPECT_TRUE(services.calls.empty());
  EXPECT_EQ(startupInfo().frameCount, 0);
  EXPECT_EQ(appState().redrawCountdown, 5);
}

uint64_t& counterNow() {
  static uint64_t counts = 0;
  return counts;
}

TEST_F(TickTest, TheFrameRateIsTakenEveryHalfSecond) {
  const Stopwatch saved = stopwatch();
  platform::setPerformanceCounterSource([] { return counterNow(); }, 1000);
  stopwatch().frequency = 1000;
  const struct {
    const char* name;
    uint64_t elapsedMs;
    int32_t ticksCounted;
    int32_t frameRate;  // -1: not taken
    int32_t ticksAfter;
  } cases[] = {
      {"half a second is not yet over", 500, 12, -1, 13},
      {"30 ticks in 0.6 s", 600, 30, 50, 1},
      {"truncated toward zero", 700, 30, 42, 1},
      {"no tick counted", 800, 0, 0, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    counterNow() = 5000;
    stopwatch().timerStart();
    counterNow() += test.elapsedMs;
    mainObjects().frameRate = -1;
    startupInfo().frameCount = test.ticksCounted;
    runTick(0);
    EXPECT_EQ(mainObjects().frameRate, test.frameRate);
    EXPECT_EQ(startupInfo().frameCount, test.ticksAfter);
    if (test.frameRate != -1) {
      EXPECT_EQ(stopwatch().timerElapsedTicks(), 0u) << "a new period starts";
    }
  }
  platform::setPerformanceCounterSource(nullptr, 0);
  stopwatch() = saved;
}

// A move from (4, 6) that passes one hex the watching side cannot see, then
// two it sees.
constexpr uint8_t kNorthStep = 1;
constexpr uint8_t kHiddenNorthStep = 201;

struct AnimationPaceCase {
  const char* name;
  int16_t fastSwitch;
  int16_t computerMoving;
  int16_t atSea;
  bool wholeMove;
};

class MoveAnimationPaceTest : public TickTest, public ::testing::WithParamInterface<AnimationPaceCase> {};

TEST_P(MoveAnimationPaceTest, ATickShowsOneVisibleStepOrTheWholeMove) {
  const AnimationPaceCase& test = GetParam();
  buildMap({{.column = 4, .row = 6}});
  replayState().replayActive = 1;
  setDisplayOption(25, test.fastSwitch);
  computer.moving = test.computerMoving;
  selectedAtSea() = test.atSea;
  StackMoveRecord record;
  record.units = {0, -1, -1, -1};
  record.movingUnits = {0, -1, -1, -1};
  record.startCol = 4;
  record.startRow = 6;
  record.route[0] = kHiddenNorthStep;
  record.route[1] = kNorthStep;
  record.route[2] = kNorthStep;
  record.routeStepsUsable = 3;
  record.remainingOps = 12;
  startMoveAnimation(record, kAnimPartlyHidden);

  runTick(0);
  if (test.wholeMove) {
    EXPECT_EQ(isMoveAnimationRunning(), 0);
    EXPECT_EQ(unit(0).row, 3);
  } else {
    // The hidden hex passed with the first visible step.
    EXPECT_EQ(isMoveAnimationRunning(), 1);
    EXPECT_EQ(moveAnimation().animStepCount, 2);
    EXPECT_EQ(moveAnimation().row, 5);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, MoveAnimationPaceTest,
    ::testing::Values(AnimationPaceCase{"Normal", 0, 1, 1, false}, AnimationPaceCase{"FastAlways", 1, 0, 0, true},
                      AnimationPaceCase{"AtSeaComputerOnLand", 2, 1, 0, false},
                      AnimationPaceCase{"AtSeaComputerAtSea", 2, 1, 1, true},
                      AnimationPaceCase{"AtSeaPlayerAtSea", 2, 0, 1, false},
                      AnimationPaceCase{"ComputerForPlayer", 3, 0, 0, false},
                      AnimationPaceCase{"ComputerForComputer", 3, 1, 0, true}),
    [](const ::testing::TestParamInfo<AnimationPaceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vostrel
