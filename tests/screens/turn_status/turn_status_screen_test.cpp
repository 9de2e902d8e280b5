#include "screens/turn_status/turn_status_screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/game_database.h"
#include "game/screen/main_screen_state.h"
#include "kit/demo_battle/demo_battle.h"
#include "gfx/system/ready_graphics.h"
#include "screens/turn_info/turn_info_screen.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/command_areas.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace turn_status_screen_test {
namespace {

void putTurnStatusBack() {
  closeScreen();
  screenState() = ScreenState{};
  resetTurnStatusScreen();
}

class TurnStatusScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    view_.emplace(layout());
    ASSERT_TRUE(view_->ready()) << view_->failure();
    putTurnStatusBack();
    gameState().turn = 20;
    gameState().lastTurn = 25;
    gameState().sideToMove = 1;
    gameDatabase().history.events.clear();
  }
  void TearDown() override { putTurnStatusBack(); }

  virtual int32_t layout() const { return kDisplayLayout1024x768; }

  // Whether any pixel of the foreground's rectangle is drawn.
  bool inked(int32_t x, int32_t y, int32_t width, int32_t height) {
    const uint16_t key = uiColours().colourKey.packed;
    const DisplayLock lock(&view_->graphics());
    const PictureSurface* work = view_->graphics().qvgsGetPictureSurface(kScreenWorkPicture);
    for (int32_t row = y; row < y + height; ++row) {
      for (int32_t column = x; column < x + width; ++column) {
        if (work->pixels[static_cast<size_t>(row * work->width + column)] != key) return true;
      }
    }
    return false;
  }

  // How many pixels of the foreground's rectangle have the colour.
  int countColour(uint16_t colour, int32_t x, int32_t y, int32_t width, int32_t height) {
    int count = 0;
    const DisplayLock lock(&view_->graphics());
    const PictureSurface* work = view_->graphics().qvgsGetPictureSurface(kScreenWorkPicture);
    for (int32_t row = y; row < y + height; ++row) {
      for (int32_t column = x; column < x + width; ++column) {
        if (work->pixels[static_cast<size_t>(row * work->width + column)] == colour) ++count;
      }
    }
    return count;
  }

  // The figures of a row (x 797 + 51 on, 173 x 38) are light grey; a row
  // without figures is its tinted band alone.
  int rowFigurePixels(int32_t row) {
    return countColour(uiColours().colourLightGrey.packed, 797 + 51, 230 + 40 * row, 173, 38);
  }

  void clickListRow(int32_t row) {
    InputEvent event{};
    event.x = 900;
    event.y = static_cast<int16_t>(230 + 40 * row + 10);
    dispatchCommandAreaEvent(kTurnStatusListArea, event);
  }

  std::optional<DemoView> view_;
  RecordingScreen screen_;
};

TEST_F(TurnStatusScreenTest, OnTurn20TheListShowsTurns9To20WithTheCurrentTurnOnTheBottomRow) {
  openTurnStatusScreen(0);
  ASSERT_TRUE(isTurnStatusScreenOpen());
  const TurnListPosition& list = turnStatusState().list;
  EXPECT_EQ(list.firstListedTurn, 9);
  EXPECT_EQ(list.selectedTurn, 20);
  EXPECT_EQ(list.selectedRow, 11);
  // "Current Game Turn" in the bottom row.
  EXPECT_GT(rowFigurePixels(11), 0);
}

TEST_F(TurnStatusScreenTest, OnTurn5TheListStartsAtTurn1AndEndsAtTheLastTurn) {
  gameState().turn = 5;
  gameState().lastTurn = 8;
  openTurnStatusScreen(0);
  EXPECT_EQ(turnStatusState().list.firstListedTurn, 1);
  EXPECT_EQ(turnStatusState().list.selectedRow, 4);
  // Rows 0-7 list turns 1-8; row 8 (turn 9) is not drawn.
  EXPECT_TRUE(inked(797, 230 + 40 * 7, 44, 38));
  EXPECT_FALSE(inked(797, 230 + 40 * 8, 224, 38));
  // Finished turns and the current one show figures, turns to come none.
  EXPECT_GT(rowFigurePixels(3), 0);
  EXPECT_GT(rowFigurePixels(4), 0);
  EXPECT_EQ(rowFigurePixels(5), 0);
  EXPECT_EQ(rowFigurePixels(7), 0);
}

// The difference column is centred at x 797 + 137.
TEST_F(TurnStatusScreenTest, ADifferenceSwingingToTheAxisIsOutlinedInTheAxisColour) {
  gameState().turn = 6;
  GameState& game = gameState();
  game.alliedScoreByTurn[3] = 30;
  game.axisScoreByTurn[3] = 18;
  game.alliedScoreByTurn[4] = 30;
  game.axisScoreByTurn[4] = 35;
  openTurnStatusScreen(0);
  const auto differencePixels = [&](uint16_t colour, int32_t row) {
    return countColour(colour, 797 + 137 - 30, 230 + 40 * row, 60, 38);
  };
  EXPECT_GT(differencePixels(uiColours().colourCyan.packed, 3), 0) << "turn 4";
  EXPECT_EQ(differencePixels(uiColours().colourYellow.packed, 3), 0) << "turn 4";
  EXPECT_GT(differencePixels(uiColours().colourYellow.packed, 2), 0) << "turn 3";
}

// The headers are centred at x 797 + 93 and 797 + 180, 87 apart: a long
// side name is cut short before it reaches the other column.
TEST_F(TurnStatusScreenTest, ALongSideNameStaysInItsOwnColumn) {
  gameDatabase().sideRules.alliedName = "Western Coalition Expeditionary Forces";
  gameDatabase().sideRules.axisName = "";
  openTurnStatusScreen(0);
  EXPECT_TRUE(inked(797 + 60, 205, 60, 22));
  EXPECT_FALSE(inked(797 + 139, 205, 85, 22));
}

// A side name too wide for its column even in the kit's narrower font 3
// (9 high) takes two lines of whole words: "Western" rising above the
// header's place (y 210), at y 199, and "Coalition" on it, each inking as
// wide as its word in that font (with its outline and shadow), so that
// neither is cut to "Western" alone or to "Western Coal".
TEST_F(TurnStatusScreenTest, ALongSideNameTakesTwoLinesOfWholeWords) {
  gameDatabase().sideRules.alliedName = "Western Coalition";
  gameDatabase().sideRules.axisName = "";
  openTurnStatusScreen(0);
  const auto inkedWidth = [&](int32_t top, int32_t bottom) {
    int32_t first = -1;
    int32_t last = -1;
    for (int32_t x = 797 + 40; x < 797 + 139; ++x) {
      if (!inked(x, top, 1, bottom - top)) continue;
      if (first < 0) first = x;
      last = x;
    }
    return first < 0 ? 0 : last - first + 1;
  };
  const struct {
    const char* word;
    int32_t top;
    int32_t bottom;
  } lines[] = {{"Western", 200, 207}, {"Coalition", 212, 219}};
  for (const auto& line : lines) {
    SCOPED_TRACE(line.word);
    int16_t wordWidth = 0;
    ASSERT_TRUE(view_->graphics().qvgsMeasureBitmapText(line.word, 3, &wordWidth, nullptr));
    const int32_t width = inkedWidth(line.top, line.bottom);
    EXPECT_GE(width, wordWidth - 2);
    EXPECT_LE(width, wordWidth + 3);
  }
}

TEST_F(TurnStatusScreenTest, DisplayNextTurnFromTheBottomRowScrollsTheListByOne) {
  openTurnStatusScreen(0);
  EXPECT_EQ(queryTurnStatusControlState(kTurnStatusNextTurn), kControlStateNormal);
  EXPECT_EQ(handleTurnStatusCommand(kTurnStatusNextTurn, 0), 2);
  EXPECT_EQ(turnStatusState().list.firstListedTurn, 10);
  EXPECT_EQ(turnStatusState().list.selectedTurn, 21);
  EXPECT_EQ(turnStatusState().list.selectedRow, 11);

  gameState().lastTurn = 21;
  EXPECT_EQ(queryTurnStatusControlState(kTurnStatusNextTurn), kControlStateDisabled);
}

TEST_F(TurnStatusScreenTest, TheViewButtonsSwitchBetweenTheMapAndTheStatusPageAndTheViewIsKept) {
  openTurnStatusScreen(0);
  EXPECT_EQ(queryTurnStatusControlState(kTurnStatusShowMap), kControlStateDisabled);
  EXPECT_EQ(handleTurnStatusCommand(kTurnStatusShowStatusPage, 0), 2);
  EXPECT_EQ(turnStatusState().view, kTurnStatusPageView);
  EXPECT_EQ(queryTurnStatusControlState(kTurnStatusShowStatusPage), kControlStateDisabled);
  EXPECT_EQ(queryTurnStatusControlState(kTurnStatusPreviousTurn), kControlStateDisabled);
  EXPECT_EQ(queryTurnStatusControlState(kTurnStatusNextTurn), kControlStateDisabled);
  // The page's title "Current status as at turn %d".
  EXPECT_TRUE(inked(20, 20, 200, 16));
  // A row click does nothing on the status page.
  clickListRow(3);
  EXPECT_EQ(turnStatusState().list.selectedTurn, 20);

  closeScreen();
  openTurnStatusScreen(0);
  EXPECT_EQ(turnStatusState().view, kTurnStatusPageView);
  EXPECT_EQ(handleTurnStatusCommand(kTurnStatusShowMap, 0), 2);
  EXPECT_EQ(turnStatusState().view, kTurnStatusMapView);
  EXPECT_FALSE(inked(20, 20, 200, 16));
}

// The demo battle briefs turns 1 to 3 of each side; later turns have none.
TEST_F(TurnStatusScreenTest, DisplayTurnPictureIsDisabledWithoutABriefingPictureAndOpensTheTurnInformation) {
  gameState().turn = 5;
  openTurnStatusScreen(0);
  EXPECT_EQ(queryTurnStatusControlState(kTurnStatusShowPicture), kControlStateDisabled);
  EXPECT_EQ(handleTurnStatusCommand(kTurnStatusShowPicture, 0), 2);
  EXPECT_TRUE(screen_.requestedScreens.empty());

  clickListRow(1);
  ASSERT_EQ(turnStatusState().list.selectedTurn, 2);
  EXPECT_EQ(queryTurnStatusControlState(kTurnStatusShowPicture), kControlStateNormal);
  EXPECT_EQ(handleTurnStatusCommand(kTurnStatusShowPicture, 0), 9);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{105});
  EXPECT_EQ(turnInfoTurn(), 2);
}

TEST_F(TurnStatusScreenTest, Turn7ShownByTheTurnInformationIsStillSelectedOnReturn) {
  gameState().turn = 10;
  openTurnStatusScreen(0);
  clickListRow(6);
  ASSERT_EQ(turnStatusState().list.selectedTurn, 7);
  setTurnInfoTurn(7);
  openTurnInformationScreen();
  ASSERT_FALSE(isTurnStatusScreenOpen());
  // "Information For Turn 7" at (10, 10).
  EXPECT_TRUE(inked(10, 10, 150, 14));
  EXPECT_EQ(handleTurnInformationCommand(kTurnInfoReturn, 0), 9);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{133});
  EXPECT_EQ(handleTurnInformationCommand(kExitControlId, 0), 0);

  openTurnStatusScreenNumber(133);
  EXPECT_EQ(turnStatusState().list.selectedTurn, 7);
  EXPECT_EQ(turnStatusState().list.firstListedTurn, 1);
  // Screen 132 starts at the current turn again.
  openTurnStatusScreenNumber(132);
  EXPECT_EQ(turnStatusState().list.selectedTurn, 10);
}

TEST_F(TurnStatusScreenTest, ResumeGoesBackToTheMapAndClearsTheTabStripsView) {
  mainScreenState().turnStatusViewOn = 1;
  openTurnStatusScreen(0);
  EXPECT_EQ(handleTurnStatusCommand(kTurnStatusResume, 0), 9);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{102});
  EXPECT_EQ(mainScreenState().turnStatusViewOn, 0);
}

// The cut scenario "Bridgehead" plays on columns 9-28 and rows 5-20 of the
// 40 x 30 map: the reduced map shows columns 8-29 and rows 4-22, 753 x 676
// at (21, 10). A combat at (20, 12) lands at (21 + 12 x 753 / 22,
// 10 + 8 x 676 / 19).
TEST_F(TurnStatusScreenTest, ACombatMarkerOfTheSelectedTurnLandsOnItsHexInTheBridgeheadWindow) {
  kit::buildDemoScenarioCut();
  ASSERT_EQ(activeScenario().ownPictures, 0);
  ASSERT_EQ(activeScenario().playFirstColumn, 9);
  ASSERT_EQ(activeScenario().playEndColumn, 29);
  ASSERT_EQ(battleInfo().mapColumns, 40);
  gameDatabase().history.events.clear();
  gameState().lastTurn = 10;
  gameState().turn = 4;
  gameDatabase().history.events.push_back({.turn = 3, .side = 1, .eventType = 5, .column = 20, .row = 12});
  openTurnStatusScreen(0);
  const ReducedMapPlacement& map = turnStatusState().map;
  EXPECT_EQ(map.left, 21);
  EXPECT_EQ(map.top, 10);
  EXPECT_EQ(map.width, 753);
  EXPECT_EQ(map.height, 676);
  EXPECT_FALSE(inked(431, 294, 21, 20)) << "the current turn had no combat";

  clickListRow(2);
  ASSERT_EQ(turnStatusState().list.selectedTurn, 3);
  EXPECT_TRUE(inked(431, 294, 21, 20));
  EXPECT_FALSE(inked(431 - 30, 294 - 30, 21, 20));
}

class TurnStatusLargeScreenTest : public TurnStatusScreenTest {
protected:
  int32_t layout() const override { return kDisplayLayout1280x1024; }
};

// The 1024 x 768 screen stands 128 pixels in from the corner, rows and
// clicks with it.
TEST_F(TurnStatusLargeScreenTest, TheListAndItsRowsMoveWithTheScreenAt1280x1024) {
  openTurnStatusScreen(0);
  EXPECT_TRUE(inked(797 + 128, 230 + 40 * 11 + 128, 44, 38));
  EXPECT_FALSE(inked(797, 230 + 40 * 11, 44, 38));
  InputEvent event{};
  event.x = 900 + 128;
  event.y = 230 + 40 * 2 + 10 + 128;
  dispatchCommandAreaEvent(kTurnStatusListArea, event);
  EXPECT_EQ(turnStatusState().list.selectedTurn, 11);
}

}  // namespace
}  // namespace turn_status_screen_test
}  // namespace vostrel::test
