#include <gtest/gtest.h>

#include <cstdint>

#include "data/game_database.h"
#include "screens/info_popup/info_page.h"
#include "screens/info_popup/window/info_page_drawing.h"
#include "screens/info_popup/window/info_popup_graphics_fixture.h"
#include "screens/info_popup/window/info_popup_redraw.h"
#include "support/graphics/font_fixtures.h"

namespace vostrel::test {
namespace info_page_drawing_test {
namespace {

constexpr Rgb kKey{255, 0, 255};

using InfoPageDrawingTest = InfoPopupGraphicsTest;

struct AlignmentCase {
  InfoAlign align;
  int32_t firstColumn;  // where the text's first glyph starts, for x 100
};

// A glyph of the test font is the main colour but for its top row, which is
// the outline's (black), and a few gaps (its first column's second row);
// the text's first column shows where it went.
TEST_F(InfoPageDrawingTest, TextsStandByTheirAlignmentInTheirColourOverABlackOutline) {
  const int32_t width = expectedBitmapGlyphWidth(1, 'A') + expectedBitmapGlyphWidth(1, 'B');
  const AlignmentCase cases[] = {
      {InfoAlign::left, 100},
      {InfoAlign::right, 100 - width},
      {InfoAlign::centre, 100 - width / 2},
  };
  for (const AlignmentCase& test : cases) {
    paintWhole(22, kMagentaRgb);
    InfoPage page;
    addInfoText(page, 100, 60, "AB", {.colour = {255, 0, 0}, .align = test.align, .shadow = false});
    drawInfoPage(graphics_, page);
    EXPECT_TRUE(rgbNear(rgbAt(22, test.firstColumn, 62), {255, 0, 0}, 8)) << test.firstColumn;
    EXPECT_TRUE(rgbNear(rgbAt(22, test.firstColumn, 60), {0, 0, 0}, 8)) << test.firstColumn;
    EXPECT_TRUE(rgbNear(rgbAt(22, test.firstColumn - 1, 62), kKey, 8)) << test.firstColumn;
  }
}

// The pop-up's picture loads black; a page shows the panel behind it
// wherever it draws nothing, the first page too.
TEST_F(InfoPageDrawingTest, APageStartsFromTheColourKeyEvenOnAPictureNotYetLoaded) {
  ASSERT_TRUE(graphics_.qvgsUnloadPicture(22));
  InfoPage page;
  addInfoText(page, 100, 60, "A");
  presentInfoPage(page);
  EXPECT_TRUE(rgbNear(rgbAt(22, 300, 200), kKey, 8));
  EXPECT_TRUE(rgbNear(rgbAt(22, 100, 62), {192, 192, 0}, 8));
}

TEST_F(InfoPageDrawingTest, ALineFeedGoesOnOneLineOfTheFontFurtherDown) {
  InfoPage page;
  addInfoText(page, 100, 60, "A\nB", {.colour = {0, 255, 255}, .shadow = false});
  drawInfoPage(graphics_, page);
  EXPECT_TRUE(rgbNear(rgbAt(22, 100, 62), {0, 255, 255}, 8));
  // Font 1 is 11 pixels high, and its shadow 2 more.
  EXPECT_TRUE(rgbNear(rgbAt(22, 100, 73), {0, 0, 0}, 8));
  EXPECT_TRUE(rgbNear(rgbAt(22, 100, 75), {0, 255, 255}, 8));
}

TEST_F(InfoPageDrawingTest, CellsAreKeyedBlendedOrCopiedWhole) {
  paint(17, 40, 40, 20, 10, 0xFFFFFF);
  paint(17, 40, 40, 1, 1, kMagentaRgb);
  paintWhole(22, 0x000000);
  InfoPage page;
  addInfoCell(page, 17, 40, 40, 20, 10, 10, 10);
  addInfoBlendedCell(page, 17, 40, 40, 20, 10, 10, 30, 8);
  addInfoFigure(page, InfoItemKind::backdrop, 10, 50, 17, 40, 40).width = 20;
  page.items.back().height = 10;
  drawInfoPage(graphics_, page);
  EXPECT_TRUE(rgbNear(rgbAt(22, 11, 11), {255, 255, 255}, 8));
  EXPECT_TRUE(rgbNear(rgbAt(22, 10, 10), {0, 0, 0}, 8));  // the sheet's key leaves the page as it was
  EXPECT_TRUE(rgbNear(rgbAt(22, 11, 31), {128, 128, 128}, 12));
  EXPECT_TRUE(rgbNear(rgbAt(22, 10, 50), kKey, 8));  // a backdrop copies its key too
  EXPECT_TRUE(rgbNear(rgbAt(22, 11, 51), {255, 255, 255}, 8));
}

// Picture 17 is 700 x 500: a cell 20 wide at x 690 lies half outside it.
// One picked by a value from the data draws nothing at all; a fixed cell
// draws the part its sheet holds.
TEST_F(InfoPageDrawingTest, ADataCellPartlyBeyondItsSheetDrawsNothing) {
  paintWhole(17, 0xFFFFFF);
  paintWhole(22, 0x000000);
  InfoPage page;
  addInfoDataCell(page, 17, 690, 40, 20, 10, 10, 10);
  addInfoCell(page, 17, 690, 40, 20, 10, 10, 30);
  addInfoDataCell(page, 17, 670, 40, 20, 10, 10, 50);
  drawInfoPage(graphics_, page);
  EXPECT_TRUE(rgbNear(rgbAt(22, 11, 11), {0, 0, 0}, 8));
  EXPECT_TRUE(rgbNear(rgbAt(22, 11, 31), {255, 255, 255}, 8));
  EXPECT_TRUE(rgbNear(rgbAt(22, 29, 51), {255, 255, 255}, 8));
}

// The terrain sheet has 16 hex cells a row; cell 38 is the third row's
// seventh. A hexagon leaves its box's corners alone.
TEST_F(InfoPageDrawingTest, ASupplySourceTheSideMayNotSeeShowsTheTerrainSheetsCell38) {
  paint(19, 228, 64, 38, 32, 0x00C000);
  InfoPage page;
  addInfoFigure(page, InfoItemKind::supplyMarker, 20, 30, -1);
  drawInfoPage(graphics_, page);
  EXPECT_TRUE(rgbNear(rgbAt(22, 20 + 19, 30 + 16), {0, 192, 0}, 8));
  EXPECT_TRUE(rgbNear(rgbAt(22, 20, 30), kKey, 8));
}

TEST_F(InfoPageDrawingTest, ATerrainCellBeyondTheSheetDrawsNothing) {
  paintWhole(19, 0x0000FF);
  InfoPage page;
  addInfoFigure(page, InfoItemKind::terrainHexCell, 20, 30, 64);  // the sheet holds 4 rows of 16
  addInfoFigure(page, InfoItemKind::terrainHexCell, 100, 30, -1);
  drawInfoPage(graphics_, page);
  EXPECT_TRUE(rgbNear(rgbAt(22, 20 + 19, 30 + 16), kKey, 8));
  EXPECT_TRUE(rgbNear(rgbAt(22, 100 + 19, 30 + 16), kKey, 8));
  EXPECT_EQ(graphics_.qvgsGetLastError(), 0u);
}

// The icon: cell 9 of the terrain sheet, hex-shaped, 2 pixels into a
// cleared 42 x 36 ground that is keyed in turn.
TEST_F(InfoPageDrawingTest, TheOddsAdjustmentIconIsTheTerrainSheetsCell9OnAClearedGround) {
  paintWhole(17, 0x404040);
  paint(19, 342, 0, 38, 32, 0x2050D0);
  paintWhole(22, 0x000000);
  InfoPage page;
  addInfoFigure(page, InfoItemKind::oddsAdjustmentIcon, 26, 258);
  drawInfoPage(graphics_, page);
  EXPECT_TRUE(rgbNear(rgbAt(22, 26 + 2 + 19, 258 + 2 + 16), {32, 80, 208}, 8));
  EXPECT_TRUE(rgbNear(rgbAt(22, 26, 258), {0, 0, 0}, 8));
  EXPECT_TRUE(rgbNear(rgbAt(22, 26 + 41, 258 + 35), {0, 0, 0}, 8));
}

TEST_F(InfoPageDrawingTest, AnUnidentifiedCounterHidesItsUnitOnlyWhileItIsDrawn) {
  gameDatabase().units.resize(2);
  InfoPage page;
  addInfoFigure(page, InfoItemKind::unitCounter, 10, 10, 1, 1);
  addInfoFigure(page, InfoItemKind::unitCounter, 40, 10, 7, 1);  // no such unit
  drawInfoPage(graphics_, page);
  EXPECT_EQ(gameDatabase().units[1].genericCounter, 0);
}

}  // namespace
}  // namespace info_page_drawing_test
}  // namespace vostrel::test
