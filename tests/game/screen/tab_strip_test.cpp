#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_state.h"
#include "main_screen_fixture.h"
#include "platform/clock/millisecond_clock.h"
#include "rules/map/movement/move_animation.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/input/input_event.h"

namespace vostrel::test {
namespace {

uint32_t clockNow = 0;
uint32_t testClock() { return clockNow; }

// The tabs stand 38 pixels left of the overview map at (860, 66): the upper
// one 33 x 33 from (822, 66), the lower one from (822, 138).
constexpr int32_t kTabX = 822;
constexpr int32_t kTabY = 66;

class TabStripTest : public MainScreenTest {
protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    platform::setMillisecondSource(testClock);
    clockNow = 1000;
    openMainScreen();
    ASSERT_TRUE(isMainScreenCurrent());
  }
  void TearDown() override {
    // The clock source and the conditions word are global, so both are put back before the base
    // fixture tears down.
    platform::setMillisecondSource(nullptr);
    gameState().conditions = 0;
    MainScreenTest::TearDown();
  }

  // Offsets count from the upper tab's top left corner, so the lower tab starts at dy 72: 66 + 72
  // = 138.
  static void pointAt(int32_t dx, int32_t dy, int32_t type = kEventClick) {
    InputEvent event;
    event.type = type;
    event.x = kTabX + dx;
    event.y = kTabY + dy;
    mainScreenPointerEvent(event);
  }

  // A 33 x 33 square of a picture.
  std::vector<uint16_t> squareAt(int32_t picture, int32_t x, int32_t y) {
    std::vector<uint16_t> pixels;
    // Pixels go in row by row, so two squares are equal only if all 1089 pixels match in place.
    for (int32_t row = 0; row < 33; ++row) {
      for (int32_t column = 0; column < 33; ++column) pixels.push_back(pixelAt(picture, x + column, y + row));
    }
    return pixels;
  }

  // Keeps the requested screen numbers in order; a number put in missingScreens counts as a screen
  // that cannot be opened.
  RecordingScreen screen;
};

TEST_F(TabStripTest, OnlyTheTwoTabsAct) {
  struct Case {
    const char* name;
    int32_t dx;
    int32_t dy;
    std::vector<int32_t> screens;
  };
  // An empty list means that the click asks for no screen. Across, dx 33 still hits and 34 misses;
  // down, rows 0 to 32 belong to the upper tab and 72 to 104 to the lower one.
  const std::vector<Case> cases{
      {"upper tab's corner", 0, 0, {138}},
      {"upper tab's far corner", 33, 32, {138}},
      {"right of the tabs", 34, 0, {}},
      {"left of the tabs", -1, 10, {}},
      {"gap below the upper tab", 10, 33, {}},
      {"gap above the lower tab", 10, 71, {}},
      {"lower tab's top", 10, 72, {132}},
      {"lower tab's last row", 10, 104, {132}},
      {"below the strip", 10, 105, {}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    screen.requestedScreens.clear();
    // The lower tab asks for 132 only while this view is off; left on by an earlier case, it would
    // make the tab ask for 102.
    mainScreenState().turnStatusViewOn = 0;
    pointAt(testCase.dx, testCase.dy);
    EXPECT_EQ(screen.requestedScreens, testCase.screens);
  }
}

TEST_F(TabStripTest, ReleasesAndClicksActOtherEventsOnlyHover) {
  struct Case {
    int32_t type;
    bool acts;
  };
  for (const Case& testCase : std::vector<Case>{{kEventClick, true},
                                                 {kEventLeftUp, true},
                                                 {kEventRightUp, true},
                                                 {kEventMove, false},
                                                 {kEventLeftDown, false},
                                                 {kEventPress, false}}) {
    SCOPED_TRACE(testCase.type);
    screen.requestedScreens.clear();
    // The point stays on the upper tab throughout, so the event type alone decides the result.
    pointAt(5, 5, testCase.type);
    EXPECT_EQ(screen.requestedScreens.size(), testCase.acts ? 1u : 0u);
  }
}

TEST_F(TabStripTest, ThePressOnTheUpperTabDropsTheSelection) {
  selectedStack().selected = 1;
  pointAt(5, 50);
  EXPECT_EQ(selectedStack().selected, 1) << "the gap does nothing";
  pointAt(5, 5);
  EXPECT_EQ(selectedStack().selected, 0);
}

TEST_F(TabStripTest, TheLowerTabAlternatesBetweenTurnStatusAndTheMap) {
  pointAt(5, 80);
  EXPECT_EQ(mainScreenState().turnStatusViewOn, 1);
  pointAt(5, 80);
  EXPECT_EQ(mainScreenState().turnStatusViewOn, 0);
  pointAt(5, 80);
  // Turning the view on asks for 132 and turning it off asks for 102, so three presses end with
  // 132 again.
  EXPECT_EQ(screen.requestedScreens, (std::vector<int32_t>{132, 102, 132}));
}

TEST_F(TabStripTest, TabsWaitForTheirScreensAndForAnimatedMoves) {
  screen.missingScreens = {138};
  pointAt(5, 5);
  pointAt(5, 80);
  EXPECT_EQ(screen.requestedScreens, std::vector<int32_t>{132});

  screen.missingScreens.clear();
  screen.requestedScreens.clear();
  moveAnimation().animRunning = 1;
  pointAt(5, 5);
  // Cleared so that pointerSuspended alone has to hold back the second click.
  moveAnimation().animRunning = 0;
  mainScreenState().pointerSuspended = 1;
  pointAt(5, 5);
  EXPECT_TRUE(screen.requestedScreens.empty());
}

// Neither screen is written yet in the program: a tab that cannot open its
// screen shows a greyed face, and neither the hover nor the waiting
// reinforcements' animation brings the live look back.
TEST_F(TabStripTest, ATabWhoseScreenIsMissingShowsDisabled) {
  const std::vector<uint16_t> upperFace = squareAt(13, 445, 603);
  const std::vector<uint16_t> lowerFace = squareAt(13, 687, 603);
  // With no screen missing both live faces are shown, so the difference found below comes from the
  // missing screen.
  ASSERT_EQ(squareAt(11, kTabX, kTabY), upperFace);
  ASSERT_EQ(squareAt(11, kTabX, kTabY + 72), lowerFace);

  screen.missingScreens = {138};
  mainScreenState().mainScreenDrawn = 0;
  drawMainScreen();
  const std::vector<uint16_t> disabledUpper = squareAt(11, kTabX, kTabY);
  EXPECT_NE(disabledUpper, upperFace);
  EXPECT_EQ(squareAt(11, kTabX, kTabY + 72), lowerFace);

  const std::vector<uint16_t> clearedWork = squareAt(12, kTabX, kTabY);
  // This condition bit makes the upper tab animate in WaitingReinforcementsAnimateTheUpperTab;
  // here both pictures must stay as they were.
  gameState().conditions = 0x0040;
  pointAt(5, 5, kEventMove);
  EXPECT_EQ(squareAt(11, kTabX, kTabY), disabledUpper) << "no animation frame";
  EXPECT_EQ(squareAt(12, kTabX, kTabY), clearedWork) << "no hover look";
  pointAt(5, 5);
  EXPECT_TRUE(screen.requestedScreens.empty());

  // The assignment replaces the list, so now only the lower tab's screen is missing.
  screen.missingScreens = {132};
  mainScreenState().mainScreenDrawn = 0;
  drawMainScreen();
  EXPECT_NE(squareAt(11, kTabX, kTabY + 72), lowerFace);
}

TEST_F(TabStripTest, EventsWithin100MillisecondsRedrawTheTabsOnce) {
  const std::vector<uint16_t> hoveredUpper = squareAt(13, 445, 637);
  pointAt(5, 5);
  EXPECT_EQ(squareAt(12, kTabX, kTabY), hoveredUpper);
  EXPECT_EQ(mainScreenState().tabAnimationFrame, 1);

  // The tabs were last drawn at 1000, so 1099 is one millisecond too early and 1100 is the first
  // time that draws again. The interval limits the drawing only: the second click on the upper tab
  // still asks for 138.
  clockNow = 1099;
  pointAt(5, 50);
  pointAt(5, 5);
  EXPECT_EQ(squareAt(12, kTabX, kTabY), hoveredUpper) << "not redrawn";
  EXPECT_EQ(mainScreenState().tabAnimationFrame, 1);
  EXPECT_EQ(screen.requestedScreens, (std::vector<int32_t>{138, 138}));

  clockNow = 1100;
  pointAt(5, 80, kEventMove);
  EXPECT_NE(squareAt(12, kTabX, kTabY), hoveredUpper) << "the upper tab no longer hovered";
  EXPECT_EQ(squareAt(12, kTabX, kTabY + 72), squareAt(13, 687, 637));
  EXPECT_EQ(mainScreenState().tabAnimationFrame, 2);
}

TEST_F(TabStripTest, WaitingReinforcementsAnimateTheUpperTab) {
  gameState().conditions = 0x0040;
  // Frame 5 is the last one, so a single event shows both its face and the return to 0. Faces are
  // 34 pixels apart, which puts this one at x 481 + 34 * 5 = 651, plain at y 603 and hovered at y
  // 637.
  mainScreenState().tabAnimationFrame = 5;
  pointAt(5, 5, kEventMove);
  const std::vector<uint16_t> lastFrame = squareAt(13, 481 + 34 * 5, 603);
  EXPECT_EQ(squareAt(11, kTabX, kTabY), lastFrame);
  EXPECT_EQ(squareAt(12, kTabX, kTabY), squareAt(13, 481 + 34 * 5, 637));
  EXPECT_EQ(mainScreenState().tabAnimationFrame, 0);
}

}  // namespace
}  // namespace vostrel::test
