#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kit/art/buttons/buttons_main_art.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace unit_finder_faces_test {

namespace {

constexpr uint32_t kKey = 0xFF00FF;

uint32_t at(const BmpImage& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

// How many pixels of the rectangle are the colour key; -1 when it does not fit.
int keyedIn(const BmpImage& picture, int x, int y, int width, int height) {
  if (x < 0 || y < 0 || x + width > picture.width || y + height > picture.height) return -1;
  int keyed = 0;
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) keyed += at(picture, column, row) == kKey ? 1 : 0;
  }
  return keyed;
}

// The category buttons' faces, 27 x 27, their four looks 28 apart.
TEST(UnitFinderFaces, CategoryFacesHoldFourLooks) {
  const BmpImage picture = art::drawButtonsMainPicture();
  const struct {
    int x, y;
  } faces[] = {{440, 141}, {815, 247}, {843, 135}, {787, 247}, {871, 135}, {843, 247},
               {731, 135}, {787, 135}, {759, 135}, {815, 135}, {899, 135}, {675, 135}};
  for (const auto& face : faces) {
    for (int look = 0; look < 4; ++look) {
      EXPECT_EQ(keyedIn(picture, face.x, face.y + 28 * look, 27, 27), 0)
          << face.x << ", " << face.y << " look " << look;
    }
  }
}

// The type buttons' faces, 26 x 26, four looks 27 apart. The finder draws
// a counter onto the first look and tints it in 38 x 32 hexes at (927,
// row + 23) and (927, row + 50): both fit in the picture, and nothing but
// the face stands in the column they reach, so tinting spoils nothing.
TEST(UnitFinderFaces, TypeFacesStandAloneWithRoomForTheTintedHexes) {
  const BmpImage picture = art::drawButtonsMainPicture();
  for (const int row : {1, 109, 217, 433}) {
    SCOPED_TRACE("face row " + std::to_string(row));
    for (int look = 0; look < 4; ++look) EXPECT_EQ(keyedIn(picture, 933, row + 27 * look, 26, 26), 0) << look;
    EXPECT_GE(keyedIn(picture, 927, row + 23, 38, 32), 0);
    EXPECT_GE(keyedIn(picture, 927, row + 50, 38, 32), 0);
    EXPECT_EQ(keyedIn(picture, 927, row, 6, 108), 6 * 108);
    EXPECT_EQ(keyedIn(picture, 959, row, 6, 108), 6 * 108);
  }
}

}  // namespace

}  // namespace unit_finder_faces_test
