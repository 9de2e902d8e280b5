/*
 * Checks the victory conditions screen from its data up to its pixels. The level lines are
 * computed from limits passed in, while the option boxes and their button texts come from the
 * global settings and game state, so those tests reset the globals around themselves. The screen
 * tests run over the demo battle: they open the screen, empty the work picture, draw again and
 * look for ink at fixed places. Screen changes are not carried out but recorded by
 * RecordingScreen, where the tests read the requested numbers.
 */
#include "screens/victory/victory_conditions_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "screens/victory/victory_levels.h"
#include "screens/victory/victory_option_boxes.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/controls/option_buttons.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace victory_conditions_screen_test {
namespace {

// The compared part of a level line. The defaulted equality lets a whole list be checked in one
// expectation, its order included.
struct LevelText {
  std::string label;
  std::string range;
  int32_t x;
  int32_t y;
  bool operator==(const LevelText&) const = default;
};

std::vector<LevelText> levelTexts(const VictoryLimits& limits) {
  std::vector<LevelText> texts;
  for (const VictoryLevelLine& line : victoryLevelLines(limits)) texts.push_back({line.label, line.range, line.x, line.y});
  return texts;
}

// Each limit is the highest margin of its level, and the next level begins one above it: with 20
// and 60, a margin of 20 is still a draw and 21 is marginal.
TEST(VictoryLevelsTest, EachLevelReadsItsRangeOfMarginsOrNotDefined) {
  EXPECT_EQ(levelTexts({20, 60, 120}), (std::vector<LevelText>{{"Draw:", "Between 0 and 20", 39, 644},
                                                               {"Marginal:", "Between 21 and 60", 39, 708},
                                                               {"Decisive:", "Between 61 and 120", 541, 644},
                                                               {"Overwhelming:", "Over 120", 541, 708}}));
  // Without a third limit Decisive has no upper end and Overwhelming no lower one, so both are
  // undefined, while the two levels below keep their ranges.
  EXPECT_EQ(levelTexts({20, 60, 0}), (std::vector<LevelText>{{"Draw:", "Between 0 and 20", 39, 644},
                                                             {"Marginal:", "Between 21 and 60", 39, 708},
                                                             {"Decisive:", "Not Defined", 541, 644},
                                                             {"Overwhelming:", "Not Defined", 541, 708}}));
  EXPECT_EQ(levelTexts({}), (std::vector<LevelText>{{"Draw:", "Not Defined", 39, 644},
                                                    {"Marginal:", "Not Defined", 39, 708},
                                                    {"Decisive:", "Not Defined", 541, 644},
                                                    {"Overwhelming:", "Not Defined", 541, 708}}));
}

class VictoryOptionBoxesTest : public ::testing::Test {
protected:
  void SetUp() override { resetGameGlobals(); }
  void TearDown() override { resetGameGlobals(); }

  static std::vector<int16_t> ids() {
    std::vector<int16_t> ids;
    for (const VictoryOptionBox& box : victoryOptionBoxes()) ids.push_back(box.id);
    return ids;
  }
};

// The order of the boxes matters as much as their number, since the places below are looked up by
// index.
TEST_F(VictoryOptionBoxesTest, AHotSeatGameShowsNoInternetOrSecurityBoxes) {
  EXPECT_EQ(ids(), (std::vector<int16_t>{115, 123, 116, 124, 120, 128, 147, 118, 126, 119, 127, 121, 129, 122, 130}));

  // An e-mail game adds box 395 in front of 122 and box 396 at the end: 15 boxes become 17, and
  // 122 moves from index 13 to 14.
  gameSettings().playModeWords[kPlayModeEmailGame] = 1;
  const std::vector<VictoryOptionBox> boxes = victoryOptionBoxes();
  ASSERT_EQ(boxes.size(), 17u);
  const struct {
    size_t index;
    int16_t id;
    int32_t x;
    int32_t y;
    bool red;
  } places[] = {{0, 115, 22, 184, false},  {1, 123, 356, 184, false}, {6, 147, 690, 344, false},
                {7, 118, 22, 394, true},   {13, 395, 690, 494, false}, {14, 122, 22, 544, true},
                {15, 130, 356, 544, true}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.id);
    EXPECT_EQ(boxes[place.index].id, place.id);
    EXPECT_EQ(boxes[place.index].x, place.x);
    EXPECT_EQ(boxes[place.index].y, place.y);
    EXPECT_EQ(boxes[place.index].redWhenSet, place.red);
  }
  EXPECT_EQ(boxes.back().id, 396);
}

TEST_F(VictoryOptionBoxesTest, TheButtonsShowTheOptionsInForce) {
  gameState().sideOptions[kSideAxis][kOptionPointsHandicap] = 3;
  gameState().sideOptions[kSideAllied][kOptionComputerLevel] = 1;
  // The buttons hold a copy of the options, so the copying has to be repeated after each change to
  // sideOptions before a text is read.
  copyGameOptionsToOptionButtons();
  EXPECT_STREQ(getOptionButtonText(130), "+ 200 VPs");
  EXPECT_STREQ(getOptionButtonText(115), "Computer");
  EXPECT_STREQ(getOptionButtonText(122), "Points Handicap - Off");

  // A stored handicap outside the table reads as none, so its box is not lit red.
  gameState().sideOptions[kSideAxis][kOptionPointsHandicap] = 15;
  copyGameOptionsToOptionButtons();
  // Starts at a value the button should not give, so that the 0 below proves the call has written
  // it.
  int16_t value = -1;
  EXPECT_STREQ(getOptionButtonText(130, &value), "Points Handicap - Off");
  EXPECT_EQ(value, 0);
}

// The screen over the demo battle.
class VictoryConditionsScreenTest : public ::testing::Test {
protected:
  // The view is a member and needs its layout before SetUp runs, so a derived fixture hands
  // another layout in through this constructor.
  explicit VictoryConditionsScreenTest(int32_t layout = kDisplayLayout1024x768) : view_(layout) {}

  // Turn 3 of 14 is what the heading tests count on. If the view is not ready, the fatal assertion
  // keeps the test's body from running.
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    gameState().turn = 3;
    gameState().lastTurn = 14;
  }
  // The screen state is global and outlives the test, so it is closed and put back here, while
  // view_ still exists.
  void TearDown() override {
    closeScreen();
    screenState() = ScreenState{};
  }

  // Whether any pixel of the work picture's rectangle is drawn.
  bool inked(int32_t x, int32_t y, int32_t width, int32_t height) {
    // A pixel in the key colour counts as not drawn. The lock is held for the whole search, and
    // callers pass rectangles that lie inside the work picture, because the index is taken as it
    // comes.
    const uint16_t key = uiColours().colourKey.packed;
    const DisplayLock lock(&view_.graphics());
    const PictureSurface* work = view_.graphics().qvgsGetPictureSurface(kScreenWorkPicture);
    for (int32_t row = y; row < y + height; ++row) {
      for (int32_t column = x; column < x + width; ++column) {
        if (work->pixels[static_cast<size_t>(row * work->width + column)] != key) return true;
      }
    }
    return false;
  }

  // Fills the whole work picture with the key colour, so that ink found afterwards comes from the
  // drawing that follows and not from an earlier one.
  void clearWork() {
    const DisplayLock lock(&view_.graphics());
    GraphicsSystem& graphics = view_.graphics();
    graphics.qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, 0, 0, graphics.qvgsGetScreenWidth(),
                          graphics.qvgsGetScreenHeight(), 0);
  }

  DemoView view_;
  RecordingScreen screen_;
};

TEST_F(VictoryConditionsScreenTest, TheHeadingNamesTheTurnItsTitleAndTheScore) {
  // Titles are stored from index 0 and turns count from 1, so turn 3 reads entry 2.
  gameDatabase().gameStrings.turnTexts[2] = "Rain clouds gather";
  const VictoryHeadingTexts texts = victoryHeadingTexts(0, 0);
  EXPECT_EQ(texts.turnTitle, "Rain clouds gather");
  EXPECT_EQ(texts.turnLine, "Turn 3 of 14");
  EXPECT_FALSE(texts.scoreNow.empty());
  EXPECT_FALSE(texts.scoreProjected.empty());

  gameDatabase().gameStrings.turnTexts[2].clear();
  EXPECT_EQ(victoryHeadingTexts(0, 0).turnTitle, "");
}

TEST_F(VictoryConditionsScreenTest, ATurnWithoutATitleShowsNothingWhereTheTitleStands) {
  openVictoryConditionsScreen();
  ASSERT_NE(screenState().table, nullptr);
  // The title is removed after the opening, so the explicit redraw below has to read the texts
  // anew for the place to stay empty.
  gameDatabase().gameStrings.turnTexts[2].clear();
  clearWork();
  drawVictoryConditionsScreen();
  EXPECT_FALSE(inked(662, 41, 200, 14));
  // The scenario's name below it, the levels' texts and a box's text are drawn.
  EXPECT_TRUE(inked(662, 61, 200, 14));
  EXPECT_TRUE(inked(39, 644, 60, 14));
  // Box 115 stands at (22, 184); its text is looked for 37 to the right and 16 down, at (59, 200).
  EXPECT_TRUE(inked(22 + 37, 184 + 16, 100, 12));

  gameDatabase().gameStrings.turnTexts[2] = "Rain clouds gather";
  clearWork();
  drawVictoryConditionsScreen();
  EXPECT_TRUE(inked(662, 41, 200, 14));
}

TEST_F(VictoryConditionsScreenTest, ResumeReturnsToTheMapAndOtherCommandsAreTheFrameworks) {
  openVictoryConditionsScreen();
  ASSERT_NE(screenState().table, nullptr);
  EXPECT_EQ(queryVictoryConditionsControlState(kVictoryResumeButton), kControlStateNormal);
  EXPECT_EQ(queryVictoryConditionsControlState(kExitControlId), kNoStateWish);
  EXPECT_EQ(handleVictoryConditionsCommand(kExitControlId, 0), kAnswerFrameworkAction);
  // Nothing has been requested up to here, so the single 102 below can only come from the resume
  // button.
  EXPECT_TRUE(screen_.requestedScreens.empty());
  EXPECT_EQ(handleVictoryConditionsCommand(kVictoryResumeButton, 0), kAnswerScreenClosed);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{102});
}

class VictoryConditionsLargeLayoutTest : public VictoryConditionsScreenTest {
protected:
  VictoryConditionsLargeLayoutTest() : VictoryConditionsScreenTest(kDisplayLayout1280x1024) {}
};

// The screen keeps its 1024 x 768 size, so the margins are (1280 - 1024) / 2 = 128 at the sides
// and (1024 - 768) / 2 = 128 above and below.
TEST_F(VictoryConditionsLargeLayoutTest, TheScreenStandsInTheMiddleOfTheLargerLayout) {
  gameDatabase().gameStrings.turnTexts[2] = "Rain clouds gather";
  openVictoryConditionsScreen();
  ASSERT_NE(screenState().table, nullptr);
  clearWork();
  drawVictoryConditionsScreen();
  // Moved right by 128 and down by 128.
  EXPECT_TRUE(inked(662 + 128, 41 + 128, 200, 14));
  EXPECT_TRUE(inked(39 + 128, 644 + 128, 60, 14));
  // Both old places lie outside the moved screen, which begins at (128, 128): the first ends at x
  // 99, the second at y 55.
  EXPECT_FALSE(inked(39, 644, 60, 14));
  EXPECT_FALSE(inked(662, 41, 100, 14));
}

}  // namespace
}  // namespace victory_conditions_screen_test
}  // namespace vostrel::test
