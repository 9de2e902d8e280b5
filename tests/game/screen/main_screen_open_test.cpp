/*
 * Opens the real main screen on the demo battle and checks what openMainScreen leaves behind:
 * control states and flags, the selection, the lock, and pixels of the overview's view box. The
 * words that opening reads, such as the turn, the countries' sides or the unit to select, must be
 * set before the call. Where a test opens again from fresh words it calls forgetMainScreen first,
 * which closes the screen and resets its state but not the game data. The last fixture starts
 * graphics without the buttons picture, to show how far opening gets before it gives up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "data/game_database.h"
#include "game/overview/overview_map.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_button_rules.h"
#include "game/screen/main_screen_state.h"
#include "game/view/map_viewport.h"
#include "loading/saved_view_origin.h"
#include "main_screen_fixture.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/selection/selected_stack.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel::test {
namespace {

// One expected control after opening. A drawn state of 0 means enabled, 1 disabled and 2 hidden;
// keepsArea tells whether kControlKeepArea is set, which in this table goes with the hidden
// controls alone.
struct OpeningState {
  int16_t id;
  int16_t drawn;
  bool keepsArea;
};

TEST_F(MainScreenTest, OpensWithThePanelButtonsHiddenAndTheSelectionButtonsDisabled) {
  openMainScreen();
  // An assertion, because control() looks in the open screen and every lookup below would fail
  // without one.
  ASSERT_TRUE(isMainScreenCurrent());
  EXPECT_EQ(screenState().buttonPicture, 13);
  EXPECT_EQ(mainScreenState().mainScreenDrawn, 1);
  const std::vector<OpeningState> states = {
      {3, 0, false},   {226, 0, false}, {5, 1, false},   {215, 1, false}, {216, 1, false}, {218, 1, false},
      {224, 1, false}, {225, 1, false}, {227, 2, true},  {243, 2, true},  {248, 2, true},  {253, 2, true},
      {254, 2, true},  {259, 2, true},  {289, 0, false}, {263, 0, false},
  };
  for (const OpeningState& state : states) {
    SCOPED_TRACE(state.id);
    EXPECT_EQ(control(state.id).drawnState, state.drawn);
    EXPECT_EQ((control(state.id).flags & kControlKeepArea) != 0, state.keepsArea);
  }
}

TEST_F(MainScreenTest, OpeningASecureEmailGamePastItsLastTurnOnlyWatchesIt) {
  struct WatchCase {
    int16_t security;
    int16_t turn;
    int16_t locked;
  };
  // The last turn is 5 in each row. Turn 6 with security on is past it and locks the screen; turn
  // 5 is the last turn itself and does not; turn 6 without security does not either.
  for (const WatchCase& test : {WatchCase{1, 6, 1}, WatchCase{1, 5, 0}, WatchCase{0, 6, 0}}) {
    SCOPED_TRACE(testing::Message() << "secure " << test.security << " turn " << test.turn);
    // The row before leaves its screen open and perhaps locked, so each row starts from a closed
    // screen and fresh words.
    forgetMainScreen();
    gameSettings().playModeWords[kPlayModeEmailGame] = 1;
    gameSettings().playModeWords[kPlayModeSecurity] = test.security;
    gameState().turn = test.turn;
    gameState().lastTurn = 5;
    openMainScreen();
    EXPECT_EQ(mainScreenState().mainScreenLocked, test.locked);
    EXPECT_EQ(mainScreenButtonState(226), test.locked != 0 ? 1 : 0);
    // An e-mail game never saves or loads from this screen.
    EXPECT_EQ(control(294).drawnState, 1);
    EXPECT_EQ(mainScreenButtonState(294), 1);
    // Past its last turn the watcher may still hand the turn on.
    EXPECT_EQ(ruledButtonState(209), 0);
  }
}

TEST_F(MainScreenTest, TheReplayButtonOpensEnabledOnlyWithTheLastTurnsScript) {
  const std::filesystem::path script = DemoView::gameFolder() / "ReplayGame" / "ReplayScript.dat";
  // The script is a file in the game folder, which forgetMainScreen does not touch. One left by an
  // earlier run would enable the button in the first half.
  std::filesystem::remove(script);
  openMainScreen();
  EXPECT_EQ(control(260).drawnState, 1);
  forgetMainScreen();

  std::filesystem::create_directories(script.parent_path());
  { std::ofstream(script) << "script"; }
  openMainScreen();
  EXPECT_EQ(control(260).drawnState, 0);
  // Taken away again so that a later opening from the same folder does not find it.
  std::filesystem::remove(script);
}

TEST_F(MainScreenTest, TheUnitChosenForTheOpeningIsSelectedOnce) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  const auto onMap =
      std::find_if(units.begin(), units.end(), [](const UnitRecord& unit) { return unit.column != 0; });
  ASSERT_NE(onMap, units.end());
  // The side to move is taken from the unit found, so that the unit to be selected belongs to the
  // side that plays.
  gameState().sideToMove = onMap->side;
  const auto unit = static_cast<int16_t>(onMap - units.begin());
  setUnitToSelectOnOpen(unit);
  openMainScreen();
  EXPECT_NE(selectedStack().selected, 0);
  EXPECT_TRUE(isUnitSelected(unit));
  // The word is used up by the opening: -1 stands for no unit, so a later opening does not select
  // this one again.
  EXPECT_EQ(mainScreenState().unitToSelectOnOpen, -1);

  // An index that names no unit selects nothing and is forgotten too.
  forgetMainScreen();
  // The size of the list is one past the last valid index, the smallest index that names no unit.
  setUnitToSelectOnOpen(static_cast<int16_t>(units.size()));
  openMainScreen();
  EXPECT_EQ(selectedStack().selected, 0);
  EXPECT_EQ(mainScreenState().unitToSelectOnOpen, -1);
}

// Closing a screen clears the screen work picture, where the overview's view
// box is drawn: back on the main screen at the same origin the box must be
// drawn again.
TEST_F(MainScreenTest, ReopeningDrawsTheViewBoxAgain) {
  openMainScreen();
  drawOverviewViewBox(-1, -1, 0);
  // An x of -1 means no box has been drawn. Without a first box on record, the second drawing
  // would not show that closing makes the overview forget it.
  ASSERT_NE(overviewMapState().lastBox.x, -1);
  closeScreen();
  openMainScreen();
  drawOverviewViewBox(-1, -1, 0);
  const OverviewMapState& overview = overviewMapState();
  ASSERT_NE(overview.lastBox.x, -1);
  // The box's top-left corner, black over the colour key, at origin (0, 0).
  EXPECT_EQ(pixelAt(12, 860 + overview.marginX, 66 + overview.marginY), 0);
}

TEST_F(MainScreenTest, TheNextCountryButtonNeedsASideOfSeveralCountries) {
  for (const int16_t countries : {1, 2, 3}) {
    SCOPED_TRACE(countries);
    forgetMainScreen();
    gameState().sideToMove = 1;
    for (int16_t country = 0; country < kCountryCount; ++country) {
      // The first so many countries go to side 1 and the rest to side 2. With 2, countries 0 and 1
      // are on the side to move, so the button is enabled (state 0); with 1, only country 0 is,
      // and it is disabled (state 1).
      gameDatabase().countries[static_cast<size_t>(country)].side = country < countries ? 1 : 2;
    }
    openMainScreen();
    EXPECT_EQ(mainScreenState().sideHasSeveralCountries, countries > 1 ? 1 : 0);
    EXPECT_EQ(mainScreenButtonState(218), countries > 1 ? 0 : 1);
  }
}

TEST_F(MainScreenTest, TheSavedViewOriginIsRestoredWhereverTheMapIs) {
  struct OriginCase {
    int16_t mapShown;
    int16_t savedColumn;
    int16_t savedRow;
    int16_t column;
    int16_t row;
  };
  // The first two rows restore the saved origin with the map shown and with it hidden. The third
  // has -1 for both saved values, meaning nothing is saved, so the origin stays at the (1, 1) set
  // at the top of the loop.
  for (const OriginCase& test : {OriginCase{1, 4, 3, 4, 3}, OriginCase{0, 6, 2, 6, 2}, OriginCase{1, -1, -1, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << "shown " << test.mapShown << " saved column " << test.savedColumn);
    setViewOrigin(1, 1);
    setMapShown(test.mapShown);
    setSavedViewOrigin(test.savedColumn, test.savedRow);
    restoreSavedViewOrigin();
    int16_t column = 0;
    int16_t row = 0;
    getViewOrigin(column, row);
    EXPECT_EQ(column, test.column);
    EXPECT_EQ(row, test.row);
  }
  // Leaves the map shown for later tests, whatever the last row set.
  setMapShown(1);
}

// A graphics system whose archives lack the buttons picture.
class MainScreenWithoutButtonsTest : public GraphicsTest {
protected:
  void TearDown() override { forgetMainScreen(); }
};

TEST_F(MainScreenWithoutButtonsTest, AButtonsPictureThatCannotLoadLeavesTheScreenClosed) {
  ASSERT_TRUE(start(std::vector<PictureDefinition>(20, blankPicture(64, 64))));
  resetGameGlobals();
  // The four words get values that opening would change, so each tells whether its step ran. The
  // country shown goes from 3 to -1, the markers flag from 1 to 0 and the selected country becomes
  // the current one, 1, all before the picture is loaded. The unit to select keeps its 0 because
  // that step comes after.
  mainScreenState().sideDisplayCountry = 3;
  mainScreenState().unitToSelectOnOpen = 0;
  mapMarkFlags().hexMarkersHidden = 1;
  gameState().currentCountry = 1;
  openMainScreen();
  EXPECT_FALSE(isMainScreenCurrent());
  EXPECT_EQ(screenState().table, nullptr);
  // What comes before the picture has been done, what comes after has not.
  EXPECT_EQ(gameState().selectedCountry, 1);
  EXPECT_EQ(mainScreenState().sideDisplayCountry, -1);
  EXPECT_EQ(mapMarkFlags().hexMarkersHidden, 0);
  EXPECT_EQ(mainScreenState().unitToSelectOnOpen, 0);
  // TearDown puts back the screen's words only, so the game words set here are reset by the test
  // itself.
  resetGameGlobals();
}

}  // namespace
}  // namespace vostrel::test
