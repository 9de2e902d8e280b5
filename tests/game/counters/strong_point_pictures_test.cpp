/*
 * Checks where strong-point pictures lie on their sheet and what reaches the surface when they are
 * drawn. The position test only compares coordinates. The two drawing tests paint source cells in
 * distinct colours, add records to the shared game database, draw under a display lock and probe
 * single pixels.
 */
#include "game/counters/strong_point_pictures.h"

#include <gtest/gtest.h>

#include "game/counters/counter_sheet_fixture.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

using StrongPointPictureTest = CounterSheetTest;

// Five pictures to a column, columns 85 pixels apart.
TEST_F(StrongPointPictureTest, PicturesLieFiveToAColumn) {
  struct Case {
    int16_t picture;
    SheetPoint tile;
    SheetPoint panel;
    SheetPoint map;
  };
  // The column is (picture - 1) / 5 and the row (picture - 1) % 5, with rows 35 pixels apart.
  // Picture 12 gives column 2, row 1, so its tile is at 442 + 2 x 85 = 612 and 1 + 35 = 36. The
  // panel cell lies 17 right of the tile, the map cell 45 right and 1 down.
  const Case cases[] = {{6, {527, 1}, {544, 1}, {572, 2}}, {1, {442, 1}, {459, 1}, {487, 2}},
                        {5, {442, 141}, {459, 141}, {487, 142}}, {12, {612, 36}, {629, 36}, {657, 37}}};
  for (const Case& test : cases) {
    const StrongPointCells cells = strongPointCells(test.picture);
    EXPECT_EQ(cells.tile.x, test.tile.x) << test.picture;
    EXPECT_EQ(cells.tile.y, test.tile.y) << test.picture;
    EXPECT_EQ(cells.panel.x, test.panel.x) << test.picture;
    EXPECT_EQ(cells.panel.y, test.panel.y) << test.picture;
    EXPECT_EQ(cells.map.x, test.map.x) << test.picture;
    EXPECT_EQ(cells.map.y, test.map.y) << test.picture;
  }
}

TEST_F(StrongPointPictureTest, TheMapPictureCarriesItsGarrisonsSymbol) {
  paint(kStrongPointSheet, 572, 2, 38, 32, 0x70A070);
  paint(kCountrySheet, 33 + 113, 28 + 15, 15, 11, 0x2020F0);
  addUnit(12);
  StrongPointRecord& strongPoint = gameDatabase().strongPoints.emplace_back();
  strongPoint.country = 0;
  strongPoint.picture = 6;
  // Index of the unit added above, whose symbol 12 is the cell painted on the country sheet.
  strongPoint.garrisonUnit = 0;
  const DisplayLock lock(&graphics_);
  ASSERT_TRUE(drawStrongPointByIndex(0, kSurface, 20, 20));
  EXPECT_EQ(at(20 + 19, 20 + 4), pixel(0x70A070));
  EXPECT_EQ(at(20 + 13, 20 + 10), pixel(0x2020F0));

  // No country, no picture, a picture beyond the sheet's ten or a bad index: nothing.
  paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kBackgroundRgb);
  struct Case {
    uint8_t country;
    uint8_t picture;
  };
  for (const Case& test : {Case{100, 6}, Case{0, 0}, Case{0, 11}, Case{1, 6}}) {
    strongPoint.country = test.country;
    strongPoint.picture = test.picture;
    EXPECT_FALSE(drawStrongPointOnMap(strongPoint, kSurface, 20, 20)) << int{test.country} << " " << int{test.picture};
  }
  EXPECT_FALSE(drawStrongPointByIndex(-1, kSurface, 20, 20));
  EXPECT_FALSE(drawStrongPointByIndex(1, kSurface, 20, 20));
  EXPECT_FALSE(anyDrawn(20, 20, 38, 32));
}

TEST_F(StrongPointPictureTest, TilesAndStepsAreDrawnOpaque) {
  paint(kStrongPointSheet, 527, 1, 16, 26, 0x70A070);
  paint(kBattleParts, 335, 254, 16, 26, 0x000000);
  paint(kSideOneSheet, 88, 1, 16, 26, 0xA07070);
  paint(kPanelParts, 17 * 3 - 16, 603, 16, 26, 0x7070A0);
  StrongPointRecord& strongPoint = gameDatabase().strongPoints.emplace_back();
  strongPoint.country = 0;
  strongPoint.side = 1;
  strongPoint.picture = 6;
  strongPoint.stepStates = {1, 3, 0, 0};
  const DisplayLock lock(&graphics_);
  drawStrongPointTile(strongPoint, kSurface, 10, 10, false);
  EXPECT_EQ(at(10, 10), pixel(0x70A070));
  drawStrongPointTile(strongPoint, kSurface, 40, 10, true);
  // Requires only that the flag changes the tile without leaving the surface bare; the exact shade
  // is left open.
  EXPECT_NE(at(40, 10), pixel(0x70A070));
  EXPECT_NE(at(40, 10), background());
  drawStrongPointSteps(strongPoint, kSurface, 100, 100);
  // Steps stand 18 pixels apart, so the first two start at x 96 and 114. The last check spans 132
  // to 165, where the two steps of state 0 would stand.
  EXPECT_EQ(at(100 + 39 - 43, 100), pixel(0xA07070));
  EXPECT_EQ(at(100 + 57 - 43, 100), pixel(0x7070A0));
  EXPECT_FALSE(anyDrawn(100 + 75 - 43, 100, 34, 26));
}

}  // namespace
