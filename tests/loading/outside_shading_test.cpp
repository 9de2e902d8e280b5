/*
 * Checks how shadeOutsideScenario covers the hexes outside a scenario's play area and draws border
 * cells along its edge. The fixture loads a border picture and a one-colour Allied sheet, then
 * puts a blank map into the work picture slot. The tests set the bounds, shade that picture and
 * compare hex centres with the blank pixel kept from before. The first argument selects the
 * bounds: true reads savedWindowBounds(), false the active scenario and the battle info, so these
 * must be filled before the call.
 */
#include "loading/outside_shading.h"

#include <gtest/gtest.h>

#include "data/game_database.h"
#include "loading/scenario_pictures.h"
#include "loading/scenario_pictures_fixture.h"
#include "rules/map/pictures/side_symbols.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/pictures/map_picture_slots.h"

using namespace vostrel;
using namespace vostrel::test;

namespace outside_shading_test {

namespace {

TEST(ScenarioBorderCells, EveryMaskInTheTableHasItsCellAndNoOtherHasOne) {
  // Masks with a cell here are unbroken runs of the six neighbour bits, which may wrap round: 28
  // is bits 2 to 4, 35 is bits 5, 0 and 1. Masks 5 and 18 have gaps, 0 has no bit and 63 has all
  // six, so they give -1.
  const std::pair<int, int> cases[] = {{1, 7},  {4, 0},  {8, 1},   {28, 2},  {35, 8}, {32, 17},
                                       {2, 12}, {0, -1}, {63, -1}, {5, -1},  {18, -1}};
  for (const auto& [mask, cell] : cases) EXPECT_EQ(borderCellForMask(mask), cell) << mask;
}

constexpr int kColumns = 12;
constexpr int kRows = 10;
constexpr uint32_t kShadeColour = 0x204060;

// Border cell i is drawn in blue i x 10.
kit::BmpImage borderCells() {
  kit::BmpImage image = plainBmp(6 * kSymbolCellWidth, 3 * kSymbolCellHeight, 0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Cells count along rows of six: row 1, column 1 is cell 7, with blue 70. The last cell, 17,
      // gives 170 and still fits the blue byte.
      const int cell = y / kSymbolCellHeight * 6 + x / kSymbolCellWidth;
      image.pixels[static_cast<size_t>(y * image.width + x)] = static_cast<uint32_t>(cell * 10);
    }
  }
  return image;
}

class OutsideShadingTest : public ScenarioPicturesTest {
protected:
  void SetUp() override {
    ScenarioPicturesTest::SetUp();
    ASSERT_TRUE(startPictures({bmpEntry("border.bmp", borderCells())}));
    // The sheet is one colour throughout, so a covered hex shows 0x204060 wherever in the sheet
    // its symbol is taken from.
    makeScenarioArchive({bmpEntry("AlliedSheet.bmp", plainBmp(300, 120, kShadeColour))});
    battleInfo().alliedPictureName = "AlliedSheet";
    loadScenarioPicture(kAlliedSidePicture, 0);
    ASSERT_EQ(gameDatabase().sideRules.alliedRules.sidePictureLoaded, 1);
    graphics_.qvgsUnloadPicture(kMapWorkPicture);
    ASSERT_TRUE(graphics_.qvgsCreateBlankPicture(kMapWorkPicture, mapPictureWidth(kColumns), mapPictureHeight(kRows)));
    // Read before any shading, this is the colour of an untouched hex.
    blank_ = hexCentre(0, 0);
  }

  // Bounds whose play area is the one hex (5, 4).
  static SavedWindowBounds oneHexArea() {
    // The area's right and bottom are inclusive, the play area's ends exclusive: column 5 alone is
    // areaRight 5 but playEndColumn 6.
    return SavedWindowBounds{.areaLeft = 5,
                             .areaTop = 4,
                             .areaRight = 5,
                             .areaBottom = 4,
                             .playEndColumn = 6,
                             .playEndRow = 5,
                             .playFirstColumn = 5,
                             .playFirstRow = 4,
                             .mapColumns = kColumns,
                             .mapRows = kRows};
  }

  uint16_t hexCentre(int column, int row) const {
    return pixelAt(kMapWorkPicture, hexPixelX(column) + 19, hexPixelY(column, row) + 16);
  }
  uint16_t borderCellPixel(int cell) const { return displayPixel(0, 0, static_cast<uint8_t>(cell * 10)); }

  uint16_t blank_ = 0;
};

TEST_F(OutsideShadingTest, OutsideHexesAreCoveredAndTheEdgeGetsItsBorderCells) {
  savedWindowBounds() = oneHexArea();
  shadeOutsideScenario(true, kMapWorkPicture);

  EXPECT_EQ(hexCentre(5, 4), blank_);
  EXPECT_EQ(hexCentre(0, 0), displayPixel(0x20, 0x40, 0x60));
  EXPECT_EQ(hexCentre(kColumns - 1, kRows - 1), displayPixel(0x20, 0x40, 0x60));
  // Below the area its only inside neighbour lies north (mask 1), above it south (mask 8).
  EXPECT_EQ(hexCentre(5, 5), borderCellPixel(7));
  // Mask 8 gives cell 1, drawn in blue 10, as mask 1 gives cell 7 in blue 70.
  EXPECT_EQ(hexCentre(5, 3), borderCellPixel(1));
}

TEST_F(OutsideShadingTest, AScenarioCoveringTheWholeMapShadesNothing) {
  // Only the area is widened; the play bounds still name the one hex. Hex (5, 5) would get a
  // border cell if the area did not stop the shading.
  SavedWindowBounds whole = oneHexArea();
  whole.areaLeft = 0;
  whole.areaTop = 0;
  whole.areaRight = kColumns;
  whole.areaBottom = kRows;
  savedWindowBounds() = whole;
  shadeOutsideScenario(true, kMapWorkPicture);
  EXPECT_EQ(hexCentre(0, 0), blank_);
  EXPECT_EQ(hexCentre(5, 5), blank_);
}

TEST_F(OutsideShadingTest, TheCurrentBoundsBlendTheShadingForAnAreaOfABattle) {
  const SavedWindowBounds area = oneHexArea();
  ScenarioInfo& scenario = activeScenario();
  scenario.ownPictures = 0;
  scenario.areaLeft = area.areaLeft;
  scenario.areaTop = area.areaTop;
  scenario.areaRight = area.areaRight;
  scenario.areaBottom = area.areaBottom;
  scenario.playFirstColumn = area.playFirstColumn;
  scenario.playFirstRow = area.playFirstRow;
  scenario.playEndColumn = area.playEndColumn;
  scenario.playEndRow = area.playEndRow;
  battleInfo().mapColumns = kColumns;
  battleInfo().mapRows = kRows;
  shadeOutsideScenario(false, kMapWorkPicture);

  EXPECT_EQ(hexCentre(5, 4), blank_);
  EXPECT_NE(hexCentre(0, 0), blank_);
  // Neither the blank colour nor the sheet's full colour, so the two were mixed.
  EXPECT_NE(hexCentre(0, 0), displayPixel(0x20, 0x40, 0x60));
}

}  // namespace

}  // namespace outside_shading_test
