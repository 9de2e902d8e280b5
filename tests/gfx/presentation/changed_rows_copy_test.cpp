/*
 * Compares a back and a front surface through copyChangedRows and checks both the band it returns
 * and the pixels it leaves in the front one. Each case starts from two equal surfaces and changes
 * single pixels in column 5, so whether the area takes in that column decides the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gfx/presentation/dirty_areas/changed_rows_copy.h"

using namespace vostrel;

namespace {

constexpr uint16_t kRowsAsShown = 0x1111;
constexpr uint16_t kRowsDrawnAnew = 0x2222;

struct BandCase {
  std::string name;
  std::vector<int32_t> drawnRows;  // rows of the back buffer drawn anew at column 5
  PixelRect area;
  PixelRect band;
};

TEST(ChangedRowsCopy, CopiesOnlyTheRowsThatDifferAndReturnsTheirBand) {
  const std::vector<BandCase> cases = {
      {"no row changed", {}, {0, 0, 16, 8}, {}},
      {"one row", {3}, {0, 0, 16, 8}, {0, 3, 16, 1}},
      {"rows apart span the rows between", {2, 6}, {4, 0, 8, 8}, {4, 2, 8, 5}},
      {"a change outside the area is left", {3}, {6, 0, 10, 8}, {}},
      {"an area past the edge copies nothing", {3}, {8, 0, 16, 8}, {}},
  };
  for (const BandCase& c : cases) {
    const std::shared_ptr<PictureSurface> back = createPictureSurface(16, 8);
    const std::shared_ptr<PictureSurface> front = createPictureSurface(16, 8);
    ASSERT_TRUE(back != nullptr && front != nullptr);
    std::fill(back->pixels.begin(), back->pixels.end(), kRowsAsShown);
    std::fill(front->pixels.begin(), front->pixels.end(), kRowsAsShown);
    // Rows follow each other without padding, 16 pixels each: row 3 changes index 3 * 16 + 5 = 53.
    for (const int32_t row : c.drawnRows) back->pixels[static_cast<size_t>(row * 16 + 5)] = kRowsDrawnAnew;
    const PixelRect band = copyChangedRows(*back, *front, c.area);
    EXPECT_EQ(band.x, c.band.x) << c.name;
    EXPECT_EQ(band.y, c.band.y) << c.name;
    EXPECT_EQ(band.w, c.band.w) << c.name;
    EXPECT_EQ(band.h, c.band.h) << c.name;
    // In each case the drawn rows are copied either all or not at all, so one flag serves for them
    // all.
    const bool copied = band.h > 0;
    for (const int32_t row : c.drawnRows) {
      EXPECT_EQ(front->pixels[static_cast<size_t>(row * 16 + 5)], copied ? kRowsDrawnAnew : kRowsAsShown) << c.name;
    }
  }
}

}  // namespace
