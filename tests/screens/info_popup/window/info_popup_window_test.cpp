/*
 * Checks where the pop-up opens, what it records on opening and which events close it, with no
 * graphics system behind it. The tests call the placing, opening and panel event functions
 * directly and read the results from the one shared state behind infoPopupState(). An open pop-up
 * refuses another opening, so the loops that open it reset that state each round. The expected
 * places follow from the pop-up's size, 619 x 298, and the layout's screen size, save for the
 * battle areas' fixed ones.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "data/game_database.h"
#include "game/view/map_view_state.h"
#include "gfx/system/display_layout.h"
#include "screens/info_popup/info_popup_state.h"
#include "screens/info_popup/window/info_popup_window.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace info_popup_window_test {
namespace {

// Without a graphics system the screen is the layout's: 1024 x 768 or
// 1280 x 1024.
class InfoPopupWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    resetInfoPopupState();
    screenState() = ScreenState{};
    mapViewState() = MapView{};
    displayLayout = kDisplayLayout1024x768;
  }
  // The layout is a global that outlives the fixture, so the one a test chose is put back here.
  void TearDown() override {
    resetInfoPopupState();
    displayLayout = kDisplayLayout1024x768;
    mapViewState() = MapView{};
    resetGameGlobals();
  }
};

ControlRecord control(int16_t kind, int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  return {.kind = kind, .id = id, .x = x, .y = y, .w = w, .h = h};
}

// The hex is given in map columns and rows, not counted from the view's origin; x and y are the
// pop-up's expected top left corner in screen pixels.
struct HexPlacementCase {
  int32_t layout;
  int16_t column;
  int16_t row;
  int16_t x;
  int16_t y;
};

// The pop-up is centred on the hex, then kept 5 pixels inside the screen:
// 30 and 20 lies past the right edge at 1024 x 768 but not at 1280 x 1024.
TEST_F(InfoPopupWindowTest, AHexPopupIsCentredOnItsHexAndKeptInsideTheScreen) {
  // A column is 30 pixels and a row 32: with the origin at column 5, column 30 has its centre at
  // 25 * 30 + 15 = 765, and 765 - 309 (half of 619) gives 456. At 1024 x 768 the limits are 1024 -
  // 619 - 5 = 400 and 768 - 298 - 5 = 465, which the last case reaches both ways.
  const HexPlacementCase cases[] = {
      {kDisplayLayout1024x768, 30, 20, 400, 427},  {kDisplayLayout1024x768, 6, 4, 5, 5},
      {kDisplayLayout1280x1024, 30, 20, 456, 427}, {kDisplayLayout1024x768, 16, 18, 36, 363},
      {kDisplayLayout1024x768, 17, 18, 66, 347},  // an odd column stands half a hex higher
      {kDisplayLayout1024x768, 40, 40, 400, 465},
  };
  for (const HexPlacementCase& test : cases) {
    displayLayout = test.layout;
    mapViewState().originColumn = 5;
    mapViewState().originRow = 3;
    placeInfoPopupAtHex(test.column, test.row);
    EXPECT_EQ(infoPopupState().x, test.x) << test.column << ", " << test.row;
    EXPECT_EQ(infoPopupState().y, test.y) << test.column << ", " << test.row;
  }
}

// Opening places the pop-up too: the corner is that of the first placement case above, with the
// same hex and origin.
TEST_F(InfoPopupWindowTest, AMapPressOpensTheHexPopupOnItsFirstTab) {
  mapViewState().originColumn = 5;
  mapViewState().originRow = 3;
  EXPECT_EQ(openInfoPopup(30, 20, 1, 0), 0);
  const InfoPopupState& state = infoPopupState();
  EXPECT_TRUE(isInfoPopupOpen());
  EXPECT_EQ(state.kind, 1);
  EXPECT_EQ(state.anchorColumn, 30);
  EXPECT_EQ(state.anchorRow, 20);
  EXPECT_EQ(state.currentTab, 5);
  EXPECT_EQ(state.x, 400);
  EXPECT_EQ(state.y, 427);
}

// Centred on the button, the corner would be 85 + 13 - 309 = -211 and 663 + 13 - 149 = 527, so
// both are moved to the limits, 5 and 465. The anchor keeps the button's own corner, and halfWidth
// and halfHeight hold its full 27 pixels, not half.
TEST_F(InfoPopupWindowTest, ASideBarButtonOpensItsHelpCentredOnItAndInsideTheScreen) {
  openControlInfoPopup(control(kControlPictureButton, 287, 85, 663, 27, 27), 2);
  const InfoPopupState& state = infoPopupState();
  ASSERT_TRUE(isInfoPopupOpen());
  EXPECT_EQ(state.kind, 2);
  EXPECT_EQ(state.subject, 287);
  EXPECT_EQ(state.x, 5);
  EXPECT_EQ(state.y, 465);
  EXPECT_EQ(state.anchorColumn, 85);
  EXPECT_EQ(state.anchorRow, 663);
  EXPECT_EQ(state.halfWidth, 27);
  EXPECT_EQ(state.halfHeight, 27);
}

// The limits are 10 less than half the pop-up's size: 309 - 10 = 299 and 149 - 10 = 139.
TEST_F(InfoPopupWindowTest, AControlsSizeCountsUpToThePopupsInside) {
  openControlInfoPopup(control(kControlPictureButton, 300, 100, 100, 700, 400), 2);
  EXPECT_EQ(infoPopupState().halfWidth, 299);
  EXPECT_EQ(infoPopupState().halfHeight, 139);
}

struct FixedPlaceCase {
  int32_t layout;
  int16_t id;
  int16_t x;
  int16_t y;
};

// The two battle areas open beside the battle panel, wherever they stand.
TEST_F(InfoPopupWindowTest, TheBattleAreasOpenTheirTurnPagesAtFixedPlaces) {
  const FixedPlaceCase cases[] = {
      {kDisplayLayout1024x768, 286, 2, 408},
      {kDisplayLayout1024x768, 279, 367, 408},
      {kDisplayLayout1280x1024, 286, 123, 663},
      {kDisplayLayout1280x1024, 279, 488, 663},
  };
  for (const FixedPlaceCase& test : cases) {
    resetInfoPopupState();
    displayLayout = test.layout;
    // The control's box would centre the pop-up at x 640 - 309 = 331, so the expected corners show
    // that its place is not used. The x of 2 also shows that the 5 pixel margin does not apply
    // here.
    openControlInfoPopup(control(kControlCommandArea, test.id, 600, 20, 80, 40), 2);
    const InfoPopupState& state = infoPopupState();
    ASSERT_TRUE(isInfoPopupOpen()) << test.id;
    EXPECT_EQ(state.kind == 3 || state.kind == 4, true) << test.id;
    EXPECT_EQ(state.subject, test.id);
    EXPECT_EQ(state.x, test.x) << test.id;
    EXPECT_EQ(state.y, test.y) << test.id;
  }
}

// The control's centre is (550, 325), which gives 550 - 309 = 241 and 325 - 149 = 176, inside the
// limits. The kind becomes 3 although 2 is passed.
TEST_F(InfoPopupWindowTest, TheOtherInformationAreasOpenTurnPagesCentredOnThem) {
  for (const int16_t id : {265, 267, 268, 269, 270}) {
    resetInfoPopupState();
    openControlInfoPopup(control(kControlCommandArea, id, 500, 300, 100, 50), 2);
    ASSERT_TRUE(isInfoPopupOpen()) << id;
    EXPECT_EQ(infoPopupState().kind, 3) << id;
    EXPECT_EQ(infoPopupState().x, 241) << id;
    EXPECT_EQ(infoPopupState().y, 176) << id;
  }
}

TEST_F(InfoPopupWindowTest, AnyOtherCommandAreaOrAGameThatIsOverOpensNothing) {
  openControlInfoPopup(control(kControlCommandArea, 266, 500, 300, 100, 50), 2);
  EXPECT_FALSE(isInfoPopupOpen());
  // Area 265 opens a page in the test above, so it is this flag that stops it here, and the
  // button's help with it.
  gameState().allVisible = 1;
  openControlInfoPopup(control(kControlCommandArea, 265, 500, 300, 100, 50), 2);
  openControlInfoPopup(control(kControlPictureButton, 287, 85, 663, 27, 27), 2);
  EXPECT_FALSE(isInfoPopupOpen());
}

TEST_F(InfoPopupWindowTest, ASecondPressWhileOpenChangesNothing) {
  mapViewState().originColumn = 5;
  mapViewState().originRow = 3;
  ASSERT_EQ(openInfoPopup(30, 20, 1, 0), 0);
  // Opening sets tab 5, so a tab of 7 that survives shows that the second press did not start the
  // pop-up afresh.
  infoPopupState().currentTab = 7;
  // This must be a copy: a reference would follow the shared state and compare it with itself.
  const InfoPopupState before = infoPopupState();

  EXPECT_NE(openInfoPopup(6, 4, 1, 0), 0);
  openControlInfoPopup(control(kControlPictureButton, 287, 85, 663, 27, 27), 2);
  const InfoPopupState& after = infoPopupState();
  EXPECT_EQ(after.kind, before.kind);
  EXPECT_EQ(after.anchorColumn, before.anchorColumn);
  EXPECT_EQ(after.anchorRow, before.anchorRow);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  EXPECT_EQ(after.halfWidth, before.halfWidth);
  EXPECT_EQ(after.currentTab, 7);
}

struct PanelEventCase {
  int32_t type;
  bool closes;
};

// The point (2000, 2000) lies outside the pop-up, so a release closes it wherever the pointer is.
// Closing also clears gridActive, which is set beforehand to make that visible; the other events
// must leave it set.
TEST_F(InfoPopupWindowTest, EveryReleaseClosesThePopupAndOtherEventsLeaveItOpen) {
  const PanelEventCase cases[] = {
      {kEventClick, true},     {kEventLeftUp, true},     {kEventRightUp, true}, {kEventPress, false},
      {kEventLeftDown, false}, {kEventRightDown, false}, {kEventTimer, false},  {kEventKey, false},
      {kEventHover, false},    {kEventMove, false},
  };
  for (const PanelEventCase& test : cases) {
    resetInfoPopupState();
    ASSERT_EQ(openInfoPopup(10, 10, 1, 0), 0);
    infoPopupState().gridActive = 1;
    InputEvent event{.type = test.type, .x = 2000, .y = 2000};
    EXPECT_EQ(infoPopupPanelEvent(event), 0);
    EXPECT_EQ(isInfoPopupOpen(), !test.closes) << test.type;
    EXPECT_EQ(infoPopupState().gridActive, test.closes ? 0 : 1) << test.type;
  }
}

}  // namespace
}  // namespace info_popup_window_test
}  // namespace vostrel::test
