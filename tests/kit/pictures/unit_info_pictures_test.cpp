#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kit/art/buttons/buttons_util_art.h"
#include "kit/art/font_art.h"
#include "kit/art/panels/counter_work_art.h"
#include "kit/demo_battle/demo_pictures.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace unit_info_pictures_test {

namespace {

constexpr uint32_t kKey = 0xFF00FF;

uint32_t at(const BmpImage& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

// Every corner of the cell is drawn.
void expectCellDrawn(const BmpImage& picture, int x, int y, int width, int height) {
  for (const int dx : {0, width - 1}) {
    for (const int dy : {0, height - 1}) EXPECT_NE(at(picture, x + dx, y + dy), kKey) << x + dx << ", " << y + dy;
  }
}

// The unit panel writes a unit's attack and defence in font 5 right-aligned
// at x 129, right of its first attack supply dot (103, 7 wide), its first
// supply dot (103, 8 wide) and its defence quality digit (95, 15 wide): any
// two figures fit the 19 pixels from 110 to 129 and leave those whole.
TEST(UnitInfoPictures, TwoFiguresOfThePanelsFontFitRightOfItsFirstDots) {
  for (int value = 10; value <= 99; ++value) EXPECT_LE(art::bitmapTextWidth(5, std::to_string(value)), 19) << value;
}

TEST(UnitInfoPictures, TheButtonsPictureHoldsEveryLookOfExitAndMinimise) {
  const BmpImage picture = art::drawButtonsUtilPicture();
  for (const int faceY : {1, 61}) {
    for (int look = 0; look < 4; ++look) {
      SCOPED_TRACE(look);
      expectCellDrawn(picture, 1, faceY + 15 * look, 16, 14);
    }
  }
  // The looks of one face are a pixel apart.
  EXPECT_EQ(at(picture, 5, 15), kKey);
}

TEST(UnitInfoPictures, TheWithdrawnMarkCrossesACounterAndLeavesItsCornersKeyed) {
  const BmpImage picture = art::drawCounterWorkPicture();
  EXPECT_NE(at(picture, 82 + 12, 1 + 12), kKey);
  EXPECT_NE(at(picture, 82 + 4, 1 + 4), kKey);
  EXPECT_NE(at(picture, 82 + 21, 1 + 4), kKey);
  EXPECT_EQ(at(picture, 82, 1), kKey);
  EXPECT_EQ(at(picture, 82 + 25, 1 + 12), kKey);
}

TEST(UnitInfoPictures, EachCountryHasTheTwoListModeCells) {
  for (int country = 0; country < 4; ++country) {
    SCOPED_TRACE(country);
    const BmpImage picture = demo::drawDataPicture(country);
    expectCellDrawn(picture, 121, 1, 68, 26);
    expectCellDrawn(picture, 121, 55, 68, 26);
    // A hull on the waves is not a headquarters over its units.
    bool differ = false;
    for (int y = 0; y < 26 && !differ; ++y) {
      for (int x = 0; x < 68 && !differ; ++x) differ = at(picture, 121 + x, 1 + y) != at(picture, 121 + x, 55 + y);
    }
    EXPECT_TRUE(differ);
  }
}

}  // namespace

}  // namespace unit_info_pictures_test
