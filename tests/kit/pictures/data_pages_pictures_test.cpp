/*
 * Checks that adding the data pages' cells to the kit's button, counter-work and battle-part
 * pictures leaves what was already drawn there unchanged, and that the added cells hold something.
 * Each test draws a base picture, passes it to the matching art::withDataPages function, compares
 * the two with overdrawn and then probes single cells with drawn. Both helpers take the colour key
 * as empty ground, and neither checks bounds, so a cell must lie inside the picture it is probed
 * in.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kit/art/buttons/buttons_util_art.h"
#include "kit/art/panels/counter_work_art.h"
#include "kit/art/screens/battle/battle_parts_art.h"
#include "kit/art/screens/info/data_pages_art.h"
#include "screens/data_pages/data_page_cells.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace data_pages_pictures_test {

namespace {

constexpr uint32_t kKey = 0xFF00FF;

// Pixels lie row by row without padding: in a picture 407 wide, (135, 1) is index 407 + 135 = 542.
uint32_t at(const BmpImage& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

// Some pixel of the cell is drawn.
bool drawn(const BmpImage& picture, const DataCell& cell) {
  for (int y = cell.y; y < cell.y + cell.height; ++y) {
    for (int x = cell.x; x < cell.x + cell.width; ++x) {
      if (at(picture, x, y) != kKey) return true;
    }
  }
  return false;
}

// Pixels the second picture changed where the first had drawn something.
int overdrawn(const BmpImage& before, const BmpImage& after) {
  // Key-coloured pixels may change freely. The loops run over the first picture's size, so the
  // second must be at least as wide and high; it may be larger, since each is indexed by its own
  // width.
  int changed = 0;
  for (int y = 0; y < before.height; ++y) {
    for (int x = 0; x < before.width; ++x) {
      changed += at(before, x, y) != kKey && at(before, x, y) != at(after, x, y) ? 1 : 0;
    }
  }
  return changed;
}

TEST(DataPagesPictures, TheButtonsPictureHoldsTheRowsAndButtonsBesideItsOwnCells) {
  const BmpImage util = art::drawButtonsUtilPicture();
  const BmpImage picture = art::withDataPagesButtons(util);
  // A smaller picture ends the test here, before the probes below index into its pixels.
  ASSERT_GE(picture.width, 407);
  ASSERT_GE(picture.height, 241);
  EXPECT_EQ(overdrawn(util, picture), 0);
  for (const DataCell& cell : {kDataRowFrameCell, kDataRowLitFrameCell, kDataHighlightStripCell}) {
    EXPECT_TRUE(drawn(picture, cell)) << cell.x << ", " << cell.y;
  }
  // Each look of each button, one below the other.
  for (const DataCell& button :
       {kGoodWeatherButtonCell, kBadWeatherButtonCell, kNextDropButtonCell, kPreviousDropButtonCell}) {
    for (int look = 0; look < kDataButtonLooks; ++look) {
      // One row separates the looks, hence height + 1: a button 28 high at y 1 has its second look
      // at y 30.
      const DataCell cell{button.x, button.y + (button.height + 1) * look, button.width, button.height};
      EXPECT_TRUE(drawn(picture, cell)) << button.x << ", " << button.y << " look " << look;
    }
  }
  // The lit frame differs from the plain one.
  EXPECT_NE(at(picture, 135, 1), at(picture, 135, 40));
}

TEST(DataPagesPictures, TheIconsAreThereAndNoCellDrawnBeforeChanges) {
  const BmpImage counterWork = art::drawCounterWorkPicture();
  const BmpImage icons = art::withDataPagesIcons(counterWork);
  EXPECT_EQ(overdrawn(counterWork, icons), 0);
  EXPECT_TRUE(drawn(icons, kRangeIconCell));
  for (int moveClass = 0; moveClass < 6; ++moveClass) EXPECT_TRUE(drawn(icons, moveClassIconCell(moveClass)));

  const BmpImage battleParts = art::drawBattlePartsPicture();
  const BmpImage parts = art::withDataPagesBattleParts(battleParts);
  EXPECT_EQ(overdrawn(battleParts, parts), 0);
  std::vector<DataCell> cells{kPenaltyIconCell, kNormalCombatCell, kHalvedCombatCell};
  for (int side = 0; side < kAttackHexsideCells; ++side) {
    cells.push_back(attackHexsideCell(side, false));
    cells.push_back(attackHexsideCell(side, true));
  }
  for (const DataCell& cell : cells) EXPECT_TRUE(drawn(parts, cell)) << cell.x << ", " << cell.y;
  EXPECT_NE(at(parts, 601, 307), at(parts, 601, 315));
}

}  // namespace

}  // namespace data_pages_pictures_test
