#include <gtest/gtest.h>

#include <cstdint>

#include "screens/info_popup/info_popup_state.h"
#include "screens/info_popup/window/info_popup_graphics_fixture.h"
#include "screens/info_popup/window/info_popup_window.h"
#include "support/graphics/font_fixtures.h"

namespace vostrel::test {
namespace info_popup_pointer_test {
namespace {

// The pop-up stands at (100, 100); a mark painted into picture 22 shows
// whether anything redrew it.
class InfoPopupPointerTest : public InfoPopupGraphicsTest {
protected:
  void SetUp() override {
    InfoPopupGraphicsTest::SetUp();
    InfoPopupState& state = infoPopupState();
    state.open = 1;
    state.x = 100;
    state.y = 100;
    paint(22, 300, 100, 4, 4, 0x00FF00);
  }

  void moveTo(int32_t x, int32_t y) {
    InputEvent event{.type = kEventMove, .x = x, .y = y};
    infoPopupPanelEvent(event);
  }

  bool markStands() { return rgbNear(rgbAt(22, 301, 101), {0, 255, 0}, 8); }
};

TEST_F(InfoPopupPointerTest, MovingOntoTheCurrentTabRedrawsNothingAndOntoAnotherTurnsToIt) {
  InfoPopupState& state = infoPopupState();
  state.kind = 1;
  state.currentTab = 5;
  state.tabs[5] = {1, 0};
  state.tabs[1] = {6, 0};
  moveTo(100 + 9 + 20, 100 + 250 + 20);
  EXPECT_EQ(state.currentTab, 5);
  EXPECT_TRUE(markStands());

  moveTo(100 + 9 + 43, 100 + 86 + 37);  // the far corner of tab 1
  EXPECT_EQ(state.currentTab, 1);
  EXPECT_FALSE(markStands());
}

TEST_F(InfoPopupPointerTest, InactiveTabsAndTheSpaceBetweenTabsTakeNoPointer) {
  InfoPopupState& state = infoPopupState();
  state.kind = 1;
  state.currentTab = 5;
  state.tabs[5] = {1, 0};
  state.tabs[7] = {0, 0};
  state.tabs[6] = {2, 0};
  moveTo(100 + 101 + 10, 100 + 250 + 10);  // tab 7
  moveTo(100 + 53, 100 + 260);             // between tabs 5 and 6
  moveTo(100 + 55 + 10, 100 + 250 + 38);   // just below tab 6
  EXPECT_EQ(state.currentTab, 5);
  EXPECT_TRUE(markStands());
}

TEST_F(InfoPopupPointerTest, APointerOutsideThePopupDoesNothing) {
  InfoPopupState& state = infoPopupState();
  state.kind = 1;
  state.currentTab = 5;
  state.tabs[5] = {1, 0};
  state.tabs[6] = {2, 0};
  state.tabs[0] = {6, 0};
  state.gridActive = 1;
  state.grid[0] = {4, 0, 0};
  // Tab 6 and tab 0 where the pop-up would reach, were it larger.
  moveTo(100 - 619 + 55 + 10, 100 + 250 + 10);
  moveTo(100 + 619 + 55, 100 + 46);
  moveTo(100 + 10, 100 + 298 + 46);
  moveTo(99, 99);
  EXPECT_EQ(state.currentTab, 5);
  EXPECT_EQ(state.hoveredUnit, -1);
  EXPECT_TRUE(markStands());
}

// The counters of the reinforcement page: the one under the pointer shows
// its unit, once, until another is reached.
TEST_F(InfoPopupPointerTest, AReinforcementCounterUnderThePointerBecomesTheHoveredUnit) {
  InfoPopupState& state = infoPopupState();
  state.kind = 1;
  state.currentTab = 5;
  state.tabs[5] = {5, 1};
  state.gridActive = 1;
  state.grid[0] = {3, 101, 14};
  state.grid[1] = {5, 128, 14};
  state.grid[4] = {8, 101, 42};
  moveTo(100 + 128 + 25, 100 + 14 + 25);
  EXPECT_EQ(state.hoveredUnit, 5);
  moveTo(100 + 101, 100 + 42);
  EXPECT_EQ(state.hoveredUnit, 8);
  moveTo(100 + 127, 100 + 20);  // between two counters
  EXPECT_EQ(state.hoveredUnit, 8);
  state.gridActive = 0;
  moveTo(100 + 101, 100 + 14);
  EXPECT_EQ(state.hoveredUnit, 8);
}

// Without a special attack the odds page has no second tab to turn to.
TEST_F(InfoPopupPointerTest, AnOddsTabWithoutItsPageChangesNothing) {
  InfoPopupState& state = infoPopupState();
  state.kind = 4;
  state.subject = 286;
  state.currentTab = 0;
  state.pageTab = 0;
  state.tabs[0] = {13, 0};
  state.tabs[1] = {14, 0};
  moveTo(100 + 9 + 10, 100 + 86 + 10);
  EXPECT_EQ(state.currentTab, 0);
  EXPECT_TRUE(markStands());
}

}  // namespace
}  // namespace info_popup_pointer_test
}  // namespace vostrel::test
