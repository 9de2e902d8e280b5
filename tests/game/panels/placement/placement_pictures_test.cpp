/*
 * Checks the two ways a cell of a country's picture reaches a target picture: cut to the hex, with
 * a result telling whether it was drawn, and as a plain rectangle. They differ in whose loaded
 * flag decides: the first asks the country drawn, the second the current one. A refused draw shows
 * as the target's background left unchanged.
 */
#include "game/panels/placement/placement_pictures.h"

#include <gtest/gtest.h>

#include "game/hexes/ground/hex_ground_fixture.h"
#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel::test::placement_pictures_test {
namespace {

using PlacementPicturesTest = HexGroundTest;

constexpr uint32_t kRed = 0xFF0000;

// Country 1's picture: a red cell at (43, 157).
TEST_F(PlacementPicturesTest, ACountryPictureCellIsCopiedHexShapedWhileTheCountryHasItsPicture) {
  paintCountryCell(1, 43, 157, kRed);
  struct Case {
    const char* name;
    int16_t country;
    uint8_t present;
    bool drawn;
  };
  for (const Case& test : {Case{"present", 1, 1, true}, Case{"absent", 1, 0, false}, Case{"no country", 7, 1, false},
                           Case{"none", -1, 1, false}}) {
    // Only country 1's flag is written, because -1 is no valid index into the countries.
    if (test.country == 1) gameDatabase().countries[1].countryPictureLoaded = test.present;
    // Repainted for each case, so that red left by an earlier draw cannot pass for a new one.
    paint(kTarget, 0, 0, 160, 120, kTargetRgb);
    DisplayLock lock(&graphics_);
    EXPECT_EQ(drawCountryPicture(43, 157, kTarget, kX, kY, test.country), test.drawn) << test.name;
    EXPECT_TRUE(near(centre(), test.drawn ? kRed : kTargetRgb)) << test.name;
    EXPECT_TRUE(near(rgbAt(kTarget, kX, kY), kTargetRgb)) << test.name << ": the hex's corner";
  }
}

// The panels that show a placement cell belong to the country whose turn it
// is: its picture decides, whichever country's cell is drawn.
TEST_F(PlacementPicturesTest, APlacementCellIsDrawnWhileTheCurrentCountryHasItsPicture) {
  // Only country 1's picture gets the red cell, so red in the target also proves that the cell
  // came from the drawn country, not from current country 0.
  paint(kFirstCountryPicture + 1, 190, 1, 27, 22, kRed);
  struct Case {
    const char* name;
    int16_t current;
    uint8_t currentPresent;
    uint8_t drawnCountryPresent;
    bool drawn;
  };
  // In the third case country 1 is flagged as having no picture, yet its cell is drawn because
  // country 0 has one.
  for (const Case& test :
       {Case{"both present", 0, 1, 1, true}, Case{"only the drawn country's", 0, 0, 1, false},
        Case{"only the current country's", 0, 1, 0, true}, Case{"no current country", -1, 1, 1, false}}) {
    gameState().currentCountry = test.current;
    gameDatabase().countries[0].countryPictureLoaded = test.currentPresent;
    gameDatabase().countries[1].countryPictureLoaded = test.drawnCountryPresent;
    paint(kTarget, 0, 0, 160, 120, kTargetRgb);
    DisplayLock lock(&graphics_);
    drawPlacementPicture(190, 1, 27, 22, kTarget, kX, kY, 1);
    EXPECT_TRUE(near(rgbAt(kTarget, kX, kY), test.drawn ? kRed : kTargetRgb)) << test.name;
    // A 27 x 22 cell ends at offset (26, 21); the next check takes the first pixel diagonally past
    // it.
    EXPECT_TRUE(near(rgbAt(kTarget, kX + 26, kY + 21), test.drawn ? kRed : kTargetRgb)) << test.name;
    EXPECT_TRUE(near(rgbAt(kTarget, kX + 27, kY + 22), kTargetRgb)) << test.name << ": beyond the cell";
  }
}

}  // namespace
}  // namespace vostrel::test::placement_pictures_test
