// What the main input does with an event while a pop-up menu or a prompt is
// open, and with an open menu when a screen switch is pending.

#include <gtest/gtest.h>

#include "shell/prompt.h"
#include "shell/screen_switching.h"
#include "ui/popup_menu_fixture.h"

namespace vostrel {
namespace {

int16_t scrolls = 0;

int16_t countScroll(int16_t, PopupMenuItem*) {
  ++scrolls;
  return 0;
}

void openNothing(int16_t) {}

class MainInputRoutingTest : public test::PopupMenuTest {
protected:
  void SetUp() override {
    PopupMenuTest::SetUp();
    resetPromptState();
    scrolls = 0;
  }
  void TearDown() override {
    resetPromptState();
    clearScreenOpeners();
    PopupMenuTest::TearDown();
  }

  PopupMenuItem items_[3] = {test::textItem(4, "Alpha"), test::textItem(7, "Beta"), test::listEnd()};
};

TEST_F(MainInputRoutingTest, AnOpenMenuTakesPressesAndTheWheelAndNothingElseReachesThePrompt) {
  value_ = 4;
  ControlRecord field = listField(items_, 200, 150);
  setPopupScrollCallback(countScroll, 0);
  ASSERT_TRUE(openPopupMenu(field));
  promptState().open = 1;  // under the menu, it must not see the events

  InputEvent wheel = eventAt(kEventWheelToward, items_[1], 1, 1);
  handleMainInput(wheel);
  EXPECT_EQ(scrolls, 1);
  EXPECT_TRUE(isPopupMenuOpen());

  InputEvent move = eventAt(kEventMove, items_[1], 1, 1);
  manager_.uiMouseMove(move.x, move.y, 0);
  InputEvent press = eventAt(kEventLeftDown, items_[1], 1, 1);
  handleMainInput(press);
  EXPECT_FALSE(isPopupMenuOpen());
  EXPECT_EQ(value_, 7);
  EXPECT_EQ(promptState().hovered, -1);
}

TEST_F(MainInputRoutingTest, ASwitchClosesTheMenuWithoutChoosing) {
  value_ = 4;
  ControlRecord field = listField(items_, 200, 150);
  ASSERT_TRUE(openPopupMenu(field));
  InputEvent move = eventAt(kEventMove, items_[1], 1, 1);
  manager_.uiMouseMove(move.x, move.y, 0);
  setScreenOpener(5, openNothing);

  requestScreen(5);
  InputEvent press = eventAt(kEventLeftDown, items_[1], 1, 1);
  handleMainInput(press);

  EXPECT_FALSE(isPopupMenuOpen());
  EXPECT_EQ(value_, 4);
  EXPECT_EQ(pendingScreen(), kNoScreen);
}

TEST_F(MainInputRoutingTest, WithoutAMenuAnOpenPromptGetsTheEvent) {
  PromptState& prompt = promptState();
  prompt.open = 1;
  prompt.x = 202;
  prompt.y = 235;
  // Over the right button: 166 x 44 at (366, 220) from the prompt's corner.
  InputEvent move{.type = kEventMove, .x = 202 + 366 + 10, .y = 235 + 220 + 10};
  handleMainInput(move);
  EXPECT_EQ(prompt.hovered, 1);
}

}  // namespace
}  // namespace vostrel
