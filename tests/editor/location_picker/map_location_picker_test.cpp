/*
 * Checks the round trip of choosing a hex on the map for another editor page. A page calls
 * requestMapLocation with its own variables and its screen number, the picker opens, and
 * deliverMapLocation writes the pick straight into those variables and requests the page's screen
 * again. The request has to come before the opening, and the variables have to live until the pick
 * arrives, since the picker writes to them later. Other tests cover the ways out that write
 * nothing, and the same path through the installed editor services.
 */
#include "editor/location_picker/map_location_picker.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/editor_installer.h"
#include "editor/editor_page_fixture.h"
#include "game/view/map_view_state.h"
#include "shell/screens/screen_switching.h"
#include "shell/screens/screen_table.h"
#include "ui/services/editor_screen_services.h"

namespace vostrel::test {
namespace {

constexpr int16_t kUnitsPage = 12;

using MapLocationPickerTest = EditorPageTest;

TEST_F(MapLocationPickerTest, AnUnplacedUnitOpensUnscrolledAndAClickWritesTheHexAndReturns) {
  // A scroll position other than (0, 0), so that a picker which reset the view would be noticed.
  mapViewState().originColumn = 3;
  mapViewState().originRow = 2;
  // 255 in both bytes stands for a unit not yet on the map, which leaves the picker nothing to
  // scroll to.
  uint8_t column = 255;
  uint8_t row = 255;
  requestMapLocation(column, row, kUnitsPage, 2);
  openMapLocationPicker(10);
  ASSERT_NE(screenState().table, nullptr);
  EXPECT_EQ(mapViewState().originColumn, 3);
  EXPECT_EQ(mapViewState().originRow, 2);
  int16_t mode = 0;
  EXPECT_TRUE(isMapLocationPickerActive(mode));
  // The mode handed back is the 2 that was passed with the request.
  EXPECT_EQ(mode, 2);

  deliverMapLocation(12, 7);
  EXPECT_EQ(column, 12);
  EXPECT_EQ(row, 7);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{kUnitsPage});
  // Delivering a pick ends the picker, so a second click on the map is no longer its business.
  EXPECT_FALSE(isMapLocationPickerActive(mode));
}

TEST_F(MapLocationPickerTest, APlacedHexIsMarkedAndScrolledTo) {
  uint8_t column = 30;
  uint8_t row = 25;
  requestMapLocation(column, row, kUnitsPage, 2);
  openMapLocationPicker(10);
  ASSERT_NE(screenState().table, nullptr);
  EXPECT_NE(mapViewState().originColumn + mapViewState().originRow, 0);
  // Bit 0x40 of word 5 is the mark on the hex that was already chosen.
  EXPECT_NE(gameDatabase().hexMap[30][25].words[5] & 0x40, 0);
}

TEST_F(MapLocationPickerTest, EachWayOutWritesOnlyWhatItShould) {
  const struct {
    const char* name;
    int32_t x;  // -100: "Go Back" instead of a pick
    int32_t y;
    bool shorts;
    int16_t stayOpen;
    uint8_t columnByte;
    uint8_t rowByte;
    int16_t columnShort;
    int16_t rowShort;
    bool returns;
  } cases[] = {
      {"go back", -100, 0, false, 0, 4, 5, -1, -1, true},
      {"column -1", -1, 9, false, 0, 4, 5, -1, -1, true},
      {"map pixel into the shorts", 700, 321, true, 0, 4, 5, 700, 321, true},
      {"stay open", 8, 9, false, 1, 8, 9, -1, -1, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The picker's state outlasts a case, so each one starts from reset pages and an empty request
    // list, which the size check below relies on.
    resetEditorPages();
    screen_.requestedScreens.clear();
    uint8_t column = 4;
    uint8_t row = 5;
    int16_t columnShort = -1;
    int16_t rowShort = -1;
    if (test.shorts) {
      requestMapLocationShorts(column, row, columnShort, rowShort, kUnitsPage, kPickMapPixel);
    } else {
      requestMapLocationStayOpen(column, row, kUnitsPage, 2, test.stayOpen);
    }
    openMapLocationPicker(10);
    ASSERT_NE(screenState().table, nullptr);
    if (test.x == -100) {
      EXPECT_EQ(handleMapLocationPickerCommand(78, 0), 9);
    } else {
      deliverMapLocation(test.x, test.y);
    }
    EXPECT_EQ(column, test.columnByte);
    EXPECT_EQ(row, test.rowByte);
    EXPECT_EQ(columnShort, test.columnShort);
    EXPECT_EQ(rowShort, test.rowShort);
    EXPECT_EQ(screen_.requestedScreens.size(), test.returns ? 1u : 0u);
    int16_t mode = 0;
    EXPECT_EQ(isMapLocationPickerActive(mode), !test.returns);
  }
}

TEST_F(MapLocationPickerTest, OnlyTheFirstThreeButtonsAndGoBackAreEnabled) {
  for (int16_t id = 64; id <= 78; ++id) {
    SCOPED_TRACE(id);
    // Ids 64 to 66 and 78 are the enabled ones. The commands of the disabled buttons still answer
    // 2, and only 78 answers 9.
    const bool disabled = id >= 67 && id <= 77;
    EXPECT_EQ(queryMapLocationPickerControlState(id), disabled ? 1 : -1);
    EXPECT_EQ(handleMapLocationPickerCommand(id, 0), id == 78 ? 9 : 2);
  }
  EXPECT_EQ(handleMapLocationPickerCommand(96, 0), 0);
  EXPECT_EQ(handleMapLocationPickerCommand(3, 0), 0);
}

TEST_F(MapLocationPickerTest, TheInstalledEditorAnswersTheMapViewForThePicker) {
  // From here the test goes through the screen table and the service interface instead of calling
  // the picker directly, as the map view does.
  installEditorScreenOpeners();
  for (const int16_t screen : {1, 5, 6, 10}) EXPECT_TRUE(hasScreen(screen)) << screen;
  uint8_t column = 255;
  uint8_t row = 255;
  requestMapLocation(column, row, kUnitsPage, 2);
  openScreenByNumber(10);
  int16_t mode = 0;
  EXPECT_TRUE(editorScreens().isMapLocationPickerActive(mode));
  editorScreens().deliverMapLocation(12, 7);
  EXPECT_EQ(column, 12);
  EXPECT_EQ(row, 7);
  // The installed services and openers are global and would otherwise remain for the tests that
  // follow.
  installEditorScreens(nullptr);
  clearScreenOpeners();
}

using MapLocationPickerWithoutPicturesTest = EditorPageWithoutPicturesTest;

TEST_F(MapLocationPickerWithoutPicturesTest, WithoutItsButtonsThePickerDoesNotOpen) {
  uint8_t column = 3;
  uint8_t row = 4;
  requestMapLocation(column, row, kUnitsPage, 2);
  openMapLocationPicker(10);
  EXPECT_EQ(screenState().table, nullptr);
  int16_t mode = 0;
  // The request alone does not make the picker active; it also has to open.
  EXPECT_FALSE(isMapLocationPickerActive(mode));
}

}  // namespace
}  // namespace vostrel::test
