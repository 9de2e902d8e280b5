/*
 * Follows the country shown for the side to move: button 218 picks the next country of the side,
 * refreshSideDisplay takes the current country over into the shown-country words and asks for
 * panel redraws, and recountReplacementDisplay counts steps to be replaced, capped by the
 * country's pools. The refresh works only while the main screen is the current one, so tests that
 * need it first make the screen's table current without drawing it. The last test opens the full
 * screen on the demo battle and compares pixels.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_state.h"
#include "main_screen_events_fixture.h"
#include "main_screen_fixture.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"

namespace vostrel::test {
namespace {

using SideDisplayTest = MainScreenCommandsTest;

TEST_F(SideDisplayTest, NextCountryStepsThroughTheSideInIndexOrderAndWraps) {
  struct Case {
    const char* name;
    std::vector<uint8_t> sides;  // of countries 0-6
    int16_t start;
    std::vector<int16_t> countries;  // current after each press
  };
  // In the third row countries 0, 2 and 5 are on side 1, so starting from 0 the presses give 2, 5,
  // then 0 again and 2. In the last row country 0 is on the other side: the next one of side 1 is
  // 1, then 3, then back round to 1. Countries beyond the end of a list are in no side and are
  // never reached.
  const std::vector<Case> cases{
      {"a side of one country keeps it", {2, 1, 2}, 1, {1, 1, 1}},
      {"two countries alternate", {1, 1}, 0, {1, 0, 1}},
      {"the side's countries in index order, round to the first", {1, 2, 1, 2, 2, 1}, 0, {2, 5, 0, 2}},
      {"from a country of the other side", {2, 1, 2, 1}, 0, {1, 3, 1}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    resetScreenWords();
    openMainScreenTable();
    setCountrySides(testCase.sides);
    gameState().sideToMove = 1;
    gameState().currentCountry = testCase.start;
    // A result of 1 confirms that the main screen is taken as current.
    ASSERT_EQ(refreshSideDisplay(1), 1);
    std::vector<int16_t> countries;
    std::vector<int16_t> selectedCountries;
    for (size_t press = 0; press < testCase.countries.size(); ++press) {
      EXPECT_EQ(mainScreenButtonEvent(218, 0), 2);
      countries.push_back(gameState().currentCountry);
      selectedCountries.push_back(gameState().selectedCountry);
    }
    EXPECT_EQ(countries, testCase.countries);
    EXPECT_EQ(selectedCountries, testCase.countries);
  }
}

TEST_F(SideDisplayTest, NextCountryDropsTheSelectionAndAsksForARecount) {
  buildMap({{.column = 3, .row = 3}});
  openMainScreenTable();
  // Two countries on the side, so that the press has another country to go to.
  setCountrySides({1, 1});
  gameState().sideToMove = 1;
  selectStackAt(3, 3, -1);
  mainScreenButtonEvent(218, 0);
  EXPECT_EQ(selectedStack().selected, 0);
  EXPECT_EQ(mainScreenState().replacementRecountDue, 1);
  EXPECT_EQ(mapWindowRequest(), 2);
}

TEST_F(SideDisplayTest, SideDisplayFollowsTheCurrentCountryOnlyOnTheMainScreen) {
  gameState().currentCountry = 3;
  gameState().sideDisplayCountry = 0;
  // With no screen open even a forced refresh does nothing: it answers 0 and both shown-country
  // words keep their values.
  EXPECT_EQ(refreshSideDisplay(1), 0);
  EXPECT_EQ(mainScreenState().sideDisplayCountry, -1);
  EXPECT_EQ(gameState().sideDisplayCountry, 0);

  openMainScreenTable();
  // Not forced, yet it works, because the country last shown is -1 and the current one is 3.
  EXPECT_EQ(refreshSideDisplay(0), 1);
  EXPECT_EQ(mainScreenState().sideDisplayCountry, 3);
  EXPECT_EQ(gameState().sideDisplayCountry, 3);
  // The top bar, the replacement button, the placement panel and the transport counts.
  for (int16_t id : {6, 4, 2, 3}) EXPECT_EQ(pendingRedrawRequest(id), 1) << id;

  // Unforced and already shown: the panels are left alone.
  panelRefreshState() = {};
  EXPECT_EQ(refreshSideDisplay(0), 1);
  for (int16_t id : {6, 4, 2, 3}) EXPECT_EQ(pendingRedrawRequest(id), 0) << id;
  // The country is still the one shown, but the argument 1 forces the redraw requests anyway.
  EXPECT_EQ(refreshSideDisplay(1), 1);
  EXPECT_EQ(pendingRedrawRequest(6), 1);
}

// Each counter pair is capped by its pool: byte 0 by the infantry pool
// (byte 215), byte 4 by the mechanized pool (byte 216).
TEST_F(SideDisplayTest, ReplacementRecountCapsTheCountsByThePools) {
  struct Case {
    const char* name;
    uint8_t infantryPool;
    uint8_t mechanizedPool;
    uint8_t infantryShown;
    uint8_t mechanizedShown;
  };
  // Country 0 has 2 + 1 = 3 steps of the first class and 1 + 1 = 2 of the second. Pools of 10 show
  // 3 and 2, and pools of 1 and 0 cut them to 1 and 0. The large pools also prove that unit 2 is
  // left out, since its four steps would raise the first count above 3.
  const std::vector<Case> cases{
      {"pools larger than the counts", 10, 10, 3, 2},
      {"pools smaller than the counts", 1, 0, 1, 0},
      {"pools equal to the counts", 3, 2, 3, 2},
  };
  buildMap({{.column = 3, .row = 3}, {.column = 4, .row = 4}, {.country = 1, .column = 5, .row = 5}});
  unit(0).replacementClass = 1;
  unit(0).stepStates = {2, 3, 5, 1};  // two lost, one recovering
  unit(1).replacementClass = 2;
  unit(1).stepStates = {2, 4, 1, 1};  // one lost, one recovering
  unit(2).replacementClass = 1;       // another country's
  unit(2).stepStates = {2, 2, 2, 2};
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    CountryRecord& country = gameDatabase().countries[0];
    country.infantryPool = testCase.infantryPool;
    country.mechanizedPool = testCase.mechanizedPool;
    // Asked for in each row, because the recount of the row before has cleared the due word.
    requestMainButtonsRecount();
    recountReplacementDisplay();
    EXPECT_EQ(country.infantryReplacementFlag, testCase.infantryShown);
    EXPECT_EQ(country.mechanizedReplacementFlag, testCase.mechanizedShown);
    EXPECT_EQ(mainScreenState().replacementRecountDue, 0);
  }
}

// The label is blanked and written with the country's small label at the
// side bar's (4, 14), the side bar standing at (0, 627) in layout 0: the
// country's emblem, its 14 x 15 cell at (48, 98) of the country's picture,
// stands 5 pixels in.
using SideBarTest = MainScreenTest;

TEST_F(SideBarTest, SideDisplayWritesTheCountryOnABlankLabel) {
  openMainScreen();
  ASSERT_TRUE(isMainScreenCurrent());
  const int16_t country = gameState().currentCountry;
  // The country is added to 36 below to find its picture, so a negative one would read the wrong
  // picture.
  ASSERT_GE(country, 0);
  // Fills the whole label with a colour and reads one pixel back, which gives the colour as the
  // surface stores it. Any label pixel still holding this value after the refresh was not written.
  const uint16_t painted = [&] {
    view_.graphics().qvgsFillRectRgb(12, 4, 641, 135, 16, 10, 200, 30);
    return pixelAt(12, 4, 641);
  }();
  ASSERT_EQ(refreshSideDisplay(1), 1);
  // Samples rows 0, 5, 10 and 15 of the label. Every seventh pixel must have lost the paint, and
  // the five columns left of the emblem must equal the blank label in picture 13, whose matching
  // part starts at (5, 161).
  for (int32_t y = 0; y < 16; y += 5) {
    for (int32_t x = 0; x < 135; x += 7) ASSERT_NE(pixelAt(12, 4 + x, 641 + y), painted) << x << ", " << y;
    for (int32_t x = 0; x < 5; ++x) ASSERT_EQ(pixelAt(12, 4 + x, 641 + y), pixelAt(13, 5 + x, 161 + y)) << x;
  }
  // Compares the point (7, 7) inside the emblem. On the label the emblem begins 5 pixels in and 1
  // down, in the country's picture at (48, 98).
  EXPECT_EQ(pixelAt(12, 4 + 5 + 7, 641 + 1 + 7), pixelAt(36 + country, 48 + 7, 98 + 7));
  EXPECT_NE(control(218).flags & kControlRedraw, 0);
}

}  // namespace
}  // namespace vostrel::test
