/*
 * Sends window messages straight to the main window procedure and checks their effect on the
 * graphics window, the music calls and the application state. Activation also arms a countdown
 * that later ticks of the main loop run down to a full repaint, so some tests combine messages
 * with ticks. Presenting a frame clears the repaint mark, and the tests do that first wherever a
 * new mark has to be noticed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/messages/message_queue.h"
#include "platform/messages/window_message.h"
#include "rules/map/display_switches.h"
#include "shell/main_loop.h"
#include "shell_window_fixture.h"

namespace vostrel {
namespace {

using platform::WindowMessage;

constexpr uint32_t kDestroy = 0x02;
constexpr uint32_t kMove = 0x03;
constexpr uint32_t kPaint = 0x0F;
constexpr uint32_t kQuit = 0x12;
constexpr uint32_t kActivateApp = 0x1C;
constexpr uint32_t kKeyDown = 0x100;
constexpr uint32_t kVkF1 = 112;

WindowMessage activation(bool active) { return {.message = kActivateApp, .wParam = active ? 1u : 0u}; }

class WindowProcedureTest : public test::ShellWindowTest {
protected:
  // Option 29 switches the music off and is not local to a test, so it goes back to 0 before the
  // window is torn down.
  void TearDown() override {
    setDisplayOption(29, 0);
    ShellWindowTest::TearDown();
  }

  static bool minimised() {
    uint8_t minimise = 0;
    graphics().qvgsGetDisplayMode(&minimise, nullptr, nullptr, nullptr, nullptr);
    return minimise != 0;
  }
  static bool wholeScreenDirty() { return graphics().getPresentationState().dirty.fullRepaint != 0; }
  // Presents a frame, which leaves nothing to repaint.
  static void showFrame() { graphics().qvgsFlip(false, false, true); }
};

TEST_F(WindowProcedureTest, DestroyStopsTheMusicAndPostsQuitZero) {
  EXPECT_EQ(mainWindowProc({.message = kDestroy}), 0);
  EXPECT_EQ(services.calls, std::vector<std::string>{"stop music"});
  WindowMessage next;
  // Taking the message off the queue also keeps the quit from reaching a later test.
  ASSERT_TRUE(platform::peekMessage(next, platform::PeekMode::remove));
  EXPECT_EQ(next.message, kQuit);
  EXPECT_EQ(next.wParam, 0u);
}

TEST_F(WindowProcedureTest, ActivationMinimisesAndRestoresWithTheMusic) {
  const struct {
    const char* name;
    std::vector<bool> messages;  // activation (true) or deactivation, in order
    int16_t musicOffSwitch;
    std::vector<std::string> music;
    bool minimised;
  } cases[] = {
      {"deactivation minimises and pauses", {false}, 0, {"pause music"}, true},
      {"a second deactivation changes nothing", {false, false}, 0, {"pause music"}, true},
      {"activation restores and resumes", {false, true}, 0, {"pause music", "resume music"}, false},
      {"music switched off stays paused", {false, true}, 1, {"pause music"}, false},
      {"activation while shown changes nothing", {true}, 0, {}, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The cases share one window, so each begins shown, active and with an empty call list.
    graphics().qvgsSetDisplayMode(0, -1, -1, -1, -1);
    appState().appInactive = 0;
    services.calls.clear();
    setDisplayOption(29, test.musicOffSwitch);
    for (const bool active : test.messages) {
      // Cleared before every message, so the 10 must come from this message, even one that changes
      // nothing else.
      appState().redrawCountdown = 0;
      EXPECT_EQ(mainWindowProc(activation(active)), 0);
      EXPECT_EQ(appState().redrawCountdown, 10) << "every activation message starts the countdown";
    }
    EXPECT_EQ(services.calls, test.music);
    EXPECT_EQ(minimised(), test.minimised);
    EXPECT_EQ(appState().appInactive, test.minimised ? 1 : 0);
  }
}

TEST_F(WindowProcedureTest, ActivationWithoutTheGraphicsWindowIsIgnored) {
  resetShellState();
  // An ignored message still returns 0, but neither the activity flag nor the countdown may
  // change.
  EXPECT_EQ(mainWindowProc(activation(false)), 0);
  EXPECT_EQ(appState().appInactive, 0);
  EXPECT_EQ(appState().redrawCountdown, 0);
  EXPECT_TRUE(services.calls.empty());
}

TEST_F(WindowProcedureTest, TheScreenIsRepaintedOnTheTenthActiveTickAfterActivation) {
  mainWindowProc(activation(false));
  showFrame();
  // Twelve ticks are more than the countdown's 10, so it would have run out if inactive ticks
  // counted.
  for (int tick = 0; tick < 12; ++tick) runTick(0);
  EXPECT_FALSE(wholeScreenDirty()) << "the countdown waits while the application is inactive";
  EXPECT_EQ(appState().redrawCountdown, 10);

  mainWindowProc(activation(true));
  EXPECT_TRUE(wholeScreenDirty()) << "restoring repaints at once";
  showFrame();
  std::vector<int> repaintedOnTicks;
  // A frame is shown after each tick, so a mark belongs to the tick that made it. Running on to 12
  // shows that the repaint comes once, on tick 10, and does not repeat.
  for (int tick = 1; tick <= 12; ++tick) {
    runTick(0);
    if (wholeScreenDirty()) repaintedOnTicks.push_back(tick);
    showFrame();
  }
  EXPECT_EQ(repaintedOnTicks, std::vector<int>{10});
}

TEST_F(WindowProcedureTest, PaintRepaintsAndMoveReturnsAtOnce) {
  showFrame();
  mainWindowProc({.message = kPaint});
  EXPECT_TRUE(wholeScreenDirty());
  // A window left of or above the first monitor has a negative origin.
  const struct {
    int32_t x;
    int32_t y;
  } places[] = {{40, 30}, {-8, -20}};
  for (const auto& place : places) {
    // The coordinates travel as 16-bit halves of lParam: -8 is sent as 0xFFF8 and would read as
    // 65528 without sign extension.
    EXPECT_EQ(mainWindowProc({.message = kMove, .lParam = platform::packWords(place.x, place.y)}), 0);
    EXPECT_EQ(graphics().qvgsGetClientOriginX(), place.x);
    EXPECT_EQ(graphics().qvgsGetClientOriginY(), place.y);
  }
}

TEST_F(WindowProcedureTest, FunctionKeysActHereAndStillReachTheTranslator) {
  ASSERT_TRUE(manager().uiSelectStyle(0, test::recordKey));
  // Turned on first, so that F1 leaving it alone and F2 ending it can be told apart.
  graphics().qvgsSetCursorOnlyMode(true);
  mainWindowProc({.message = kKeyDown, .wParam = kVkF1});
  EXPECT_TRUE(graphics().qvgsIsCursorOnlyMode()) << "F1 does nothing here";
  mainWindowProc({.message = kKeyDown, .wParam = kVkF1 + 1});
  EXPECT_FALSE(graphics().qvgsIsCursorOnlyMode()) << "F2 ends the cursor-only frames";

  showFrame();
  // The paint message marks the whole screen, so a clean screen after F3 shows that a frame was
  // presented.
  mainWindowProc({.message = kPaint});
  mainWindowProc({.message = kKeyDown, .wParam = kVkF1 + 2});
  EXPECT_FALSE(wholeScreenDirty()) << "F3 presents the frame at once";
  mainWindowProc({.message = kPaint});
  mainWindowProc({.message = kKeyDown, .wParam = kVkF1 + 3});
  EXPECT_FALSE(wholeScreenDirty()) << "F4 presents the frame at once";

  // Virtual keys 112 to 115 reach the panel as 266 to 269, an offset of 154. F1 is among them
  // although the procedure itself does nothing with it.
  EXPECT_EQ(test::keysReceived(), (std::vector<int32_t>{266, 267, 268, 269}));
}

}  // namespace
}  // namespace vostrel
