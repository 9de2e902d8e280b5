/*
 * Checks that the cells of the e-mail game list and the profile editor lie inside the start
 * buttons picture, are really drawn and keep clear of one another and of the cells other screens
 * use. The test draws the picture once and walks the first table; the second table serves only the
 * overlap check.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "kit/art/editor/start_buttons_art.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace email_list_cells_test {
namespace {

constexpr uint32_t kEmailCellsKey = 0xFF00FF;

struct EmailCell {
  const char* what;
  int x;
  int y;
  int width;
  int height;
  // Looks are stacked downwards from y, each height + 1 below the one before.
  int looks;
};

// The cells the e-mail game list takes from "ButtonsStart.bmp", and those
// the other screens took before it, which it must not paint over.
const EmailCell kEmailListCells[] = {
    {"selection up", 70, 1, 47, 28, 4},
    {"selection down", 118, 1, 47, 28, 4},
    {"delete", 70, 117, 47, 28, 4},
    {"secure game", 194, 1, 26, 28, 1},
    {"open game", 221, 1, 26, 28, 1},
    // The profile editor's arrows share the picture and its free space.
    {"previous profile", 118, 117, 47, 28, 4},
    {"next profile", 166, 117, 47, 28, 4},
};
// The thumb counts two looks, so the square 25 pixels below it, at y 154, is kept clear too.
const EmailCell kEarlierCells[] = {
    {"exit", 1, 1, 16, 14, 4},       {"minimise", 1, 61, 16, 14, 4}, {"scroll down", 20, 1, 24, 31, 4},
    {"scroll up", 45, 1, 24, 31, 4}, {"thumb", 20, 129, 24, 24, 2},  {"at-sign", 1, 179, 58, 50, 4},
};

// The bottom is exclusive: "selection up" gives 1 + 4 * 29 - 1 = 116, so its last row is 115.
int lookBottom(const EmailCell& cell) { return cell.y + cell.looks * (cell.height + 1) - 1; }

// Cells that merely touch do not overlap, but the rows between a cell's looks count as its own.
bool overlaps(const EmailCell& a, const EmailCell& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < lookBottom(b) && b.y < lookBottom(a);
}

TEST(EmailListCells, EachLookIsDrawnInsideThePictureClearOfTheOtherCells) {
  const BmpImage picture = art::drawButtonsStartPicture();
  for (const EmailCell& cell : kEmailListCells) {
    SCOPED_TRACE(cell.what);
    ASSERT_LE(cell.x + cell.width, picture.width);
    ASSERT_LE(lookBottom(cell), picture.height);
    for (int look = 0; look < cell.looks; ++look) {
      std::set<uint32_t> colours;
      const int top = cell.y + look * (cell.height + 1);
      for (int y = top; y < top + cell.height; ++y) {
        for (int x = cell.x; x < cell.x + cell.width; ++x) {
          colours.insert(
              picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)]);
        }
      }
      // With the key removed, two colours must remain, so a look filled with one flat colour
      // fails.
      colours.erase(kEmailCellsKey);
      EXPECT_GE(colours.size(), 2u) << "look " << look;
    }
    for (const EmailCell& earlier : kEarlierCells) EXPECT_FALSE(overlaps(cell, earlier)) << earlier.what;
    for (const EmailCell& other : kEmailListCells) {
      // Compared by address, since a cell would overlap itself.
      if (&other != &cell) {
        EXPECT_FALSE(overlaps(cell, other)) << other.what;
      }
    }
  }
  // The secure mark and the open one differ.
  const auto pixel = [&](int x, int y) {
    return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
  };
  int differing = 0;
  for (int y = 1; y < 29; ++y) {
    for (int x = 0; x < 26; ++x) differing += pixel(194 + x, y) != pixel(221 + x, y) ? 1 : 0;
  }
  EXPECT_GT(differing, 0);
}

}  // namespace
}  // namespace email_list_cells_test
