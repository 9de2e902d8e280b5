/*
 * Checks how a symbol cell number maps to a corner on a side's sheet, and what drawing one cell
 * does to a target picture. The fixture encodes a generated sheet as a BMP, starts the graphics
 * with it and samples the untouched target, which gives the later pixel checks their reference.
 * The drawing tests then compare single pixels with red, with that sample, or with both.
 */
#include "rules/map/pictures/side_symbols.h"

#include <gtest/gtest.h>

#include "data/game_database.h"
#include "kit/picture_files.h"
#include "support/graphics/graphics_fixture.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

// The grid starts at the sheet's corner, which keeps the minefield cells
// 401-403 off the banners at (1, 143) and (1, 162).
TEST(SymbolCells, CountRowsByHundredsAndColumnsByOnesFromTheSheetsCorner) {
  // Columns lie 38 pixels apart and rows 32: cell 513 is row 5, column 13, so x = 12 * 38 = 456
  // and y = 4 * 32 = 128.
  struct Case {
    int32_t cell;
    int32_t x;
    int32_t y;
  };
  for (const Case& test : {Case{101, 0, 0}, Case{104, 114, 0}, Case{403, 76, 96}, Case{513, 456, 128},
                          Case{206, 190, 32}}) {
    const SymbolCellCorner corner = symbolCellCorner(test.cell);
    EXPECT_EQ(corner.x, test.x) << test.cell;
    EXPECT_EQ(corner.y, test.y) << test.cell;
  }
}

constexpr int32_t kTarget = 4;

// Side 2's sheet: cell 104 red, everything else blue.
kit::BmpImage alliedSheet() {
  kit::BmpImage image;
  image.width = 300;
  image.height = 120;
  image.pixels.assign(300 * 120, 0x0000FF);
  // With red in this one cell, a copy taken from a wrong place on the sheet would show up as blue.
  const SymbolCellCorner corner = symbolCellCorner(kBlankHexSymbolCell);
  for (int y = corner.y; y < corner.y + kSymbolCellHeight; ++y) {
    for (int x = corner.x; x < corner.x + kSymbolCellWidth; ++x) image.pixels[static_cast<size_t>(y * 300 + x)] = 0xFF0000;
  }
  return image;
}

class SideSymbolsTest : public GraphicsTest {
protected:
  void SetUp() override {
    resetGameGlobals();
    std::vector<PictureDefinition> pictures(kTarget, kit::pictureEntry(kPictureArchive, "sheet.bmp"));
    // Picture numbers start at 1, so picture kTarget is entry kTarget - 1. It has no file to take
    // a size from and is given one here.
    pictures[kTarget - 1] = kit::pictureEntry(kPictureArchive, "");
    pictures[kTarget - 1].width = 100;
    pictures[kTarget - 1].height = 100;
    ASSERT_TRUE(start(pictures, {EntrySource{.fileName = "sheet.bmp", .bytes = kit::encodeBmp(alliedSheet())}}));
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(kTarget));
    blank_ = pixelAt(kTarget, 19, 16);
  }
  void TearDown() override { resetGameGlobals(); }

  // The same red packs to different 16-bit values in the two pixel formats, so the expected value
  // follows the format in use.
  uint16_t red() const { return graphics_.qvgsIsRgb555() ? packColour555(255, 0, 0) : packColour565(255, 0, 0); }

  uint16_t blank_ = 0;
};

TEST_F(SideSymbolsTest, NothingIsDrawnForAnotherSideOrASideWithoutItsSheet) {
  // The Allied side fails here too, because sidePictureLoaded has not been set yet.
  for (const int side : {0, 3, int{kSideAllied}}) {
    EXPECT_FALSE(drawSideSymbolCell(side, kBlankHexSymbolCell, kTarget, 10, 10, 0, 0)) << side;
  }
  EXPECT_EQ(pixelAt(kTarget, 29, 26), blank_);
}

TEST_F(SideSymbolsTest, TheCellIsCopiedHexShapedOrBlended) {
  gameDatabase().sideRules.alliedRules.sidePictureLoaded = 1;
  ASSERT_TRUE(drawSideSymbolCell(kSideAllied, kBlankHexSymbolCell, kTarget, 10, 10, 0, 0));
  EXPECT_EQ(pixelAt(kTarget, 10 + 19, 10 + 16), red());
  // The corners of the box lie outside the hex.
  EXPECT_EQ(pixelAt(kTarget, 10, 10), blank_);

  // The 6 in place of 0 turns the copy into a blend, so the pixel must match neither the sheet nor
  // the untouched target.
  ASSERT_TRUE(drawSideSymbolCell(kSideAllied, kBlankHexSymbolCell, kTarget, 50, 50, 6, 0));
  const uint16_t blended = pixelAt(kTarget, 50 + 19, 50 + 16);
  EXPECT_NE(blended, red());
  EXPECT_NE(blended, blank_);
}

}  // namespace
