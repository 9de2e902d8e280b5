/*
 * Compares map picture sizes with worked values: 13 columns make 13 x 30 = 390, widened to 400, a
 * multiple of eight, and one row makes 32 + 16 = 48.
 */
#include "rules/map/pictures/map_picture_size.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vostrel;

TEST(MapPictureSizeTest, EachHexAddsThirtyPixelsAcrossAndThirtyTwoDownWithTheWidthRoundedToEight) {
  struct Case {
    int32_t columns;
    int32_t rows;
    PictureSize size;
  };
  const std::vector<Case> cases = {{12, 10, {368, 336}}, {13, 1, {400, 48}},      {1, 1, {40, 48}},
                                   {0, 0, {8, 16}},      {100, 50, {3008, 1616}}, {255, 255, {7664, 8176}}};
  for (const Case& c : cases) {
    EXPECT_EQ(mapPictureSize(c.columns, c.rows), c.size) << c.columns << " x " << c.rows;
  }
}
