// A click in the running program, over the game folder's own interface
// definition, reaches the current screen as exactly one command.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/messages/event_injection.h"
#include "shell/main_loop.h"
#include "shell/prompts/prompt.h"
#include "shell/screens/screen_switching.h"
#include "shell/start_up/start_up.h"
#include "shell/start_up/start_up_fixture.h"
#include "support/games/test_screen.h"
#include "ui/control_table/control_record.h"

namespace vostrel {
namespace {

// Enough loop passes for a few messages and ticks to be taken.
constexpr int kPassLimit = 400;

class ScreenClickTest : public test::StartUpTest {
protected:
  void SetUp() override {
    StartUpTest::SetUp();
    root_.writeFile("build/game/TEV_window", "");
    resetPromptState();
    test::resetTestScreen();
    // The title screen's number opens the test screen instead.
    setScreenOpener(2, test::openTestScreen);
  }
  void TearDown() override {
    shutDown();
    clearScreenOpeners();
  }

  // Runs the loop until `done` holds or the passes run out; false when the
  // program quit meanwhile.
  template <typename Done>
  static bool runUntil(Done done) {
    int exitCode = 0;
    for (int pass = 0; pass < kPassLimit && !done(); ++pass) {
      if (!runLoopPass(exitCode)) return false;
    }
    return done();
  }

  static const ControlRecord* control(int16_t id) {
    for (const ControlRecord* at = test::testScreenTable(); at->kind != kControlTableEnd; ++at) {
      if (at->id == id) return at;
    }
    return nullptr;
  }
};

TEST_F(ScreenClickTest, AClickOnAButtonRunsItsCommandOnce) {
  ASSERT_EQ(startUp(), 0);
  ASSERT_EQ(pendingScreen(), 2);
  // The first input event opens the requested screen.
  ASSERT_TRUE(platform::injectPointerMove(700, 700, 0));
  ASSERT_TRUE(runUntil([] { return pendingScreen() == kNoScreen; }));
  const ControlRecord* button = control(12);
  ASSERT_NE(button, nullptr);
  const int32_t x = button->x + button->w / 2;
  const int32_t y = button->y + button->h / 2;

  ASSERT_TRUE(platform::injectPointerMove(x, y, 0));
  ASSERT_TRUE(platform::injectButton(platform::PointerButton::left, true, 1, x, y));
  ASSERT_TRUE(platform::injectButton(platform::PointerButton::left, false, 1, x, y));
  EXPECT_TRUE(runUntil([] { return !test::testScreenLog().commands.empty(); }));
  // Whatever else the click still brings must not run the command again.
  int exitCode = 0;
  for (int pass = 0; pass < 40; ++pass) ASSERT_TRUE(runLoopPass(exitCode));

  const std::vector<test::TestScreenCommand>& commands = test::testScreenLog().commands;
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].id, 12);
  EXPECT_EQ(commands[0].modifier, 0);
}

}  // namespace
}  // namespace vostrel
