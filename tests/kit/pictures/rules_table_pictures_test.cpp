#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kit/art/screens/battle/battle_parts_art.h"
#include "kit/art/screens/info/rules_table_art.h"
#include "kit/demo_battle/demo_canvas.h"

using namespace vostrel::kit;

namespace rules_table_pictures_test {

namespace {

constexpr uint32_t kKey = 0xFF00FF;

struct Cell {
  const char* name;
  int x;
  int y;
  int width;
  int height;
};

// The cells the rules tables copy from the battle parts picture; of the
// 88-pixel band only the left half is drawn, the right half is the key.
const std::vector<Cell>& tableCells() {
  static const std::vector<Cell> cells{
      {"band", 444, 1, 44, 220},      {"overrun dot", 366, 37, 5, 5},  {"die 1", 280, 205, 16, 18},
      {"die 2", 280, 224, 16, 18},    {"die 3", 280, 243, 16, 18},     {"die 4", 297, 205, 16, 18},
      {"die 5", 297, 224, 16, 18},    {"die 6", 297, 243, 16, 18},     {"modifier label", 540, 30, 31, 13},
      {"step 1", 540, 1, 16, 26},     {"step 2", 557, 1, 16, 26},      {"step 3", 574, 1, 16, 26},
      {"step 4", 591, 1, 16, 26},     {"step 5", 608, 1, 16, 26},
  };
  return cells;
}

uint32_t at(const BmpImage& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

bool inCell(const Cell& cell, int x, int y) {
  return x >= cell.x && x < cell.x + cell.width && y >= cell.y && y < cell.y + cell.height;
}

std::vector<uint32_t> pixelsOf(const BmpImage& picture, const Cell& cell) {
  std::vector<uint32_t> pixels;
  for (int y = cell.y; y < cell.y + cell.height; ++y) {
    for (int x = cell.x; x < cell.x + cell.width; ++x) pixels.push_back(at(picture, x, y));
  }
  return pixels;
}

}  // namespace

// Each cell is drawn across its middle row from edge to edge, and the
// tables' drawing stays inside its cells, where the rest of the battle
// parts picture leaves the colour key.
TEST(RulesTablePictures, EachTableCellIsDrawnWhereTheTablesReadItAndNowhereElse) {
  BmpImage alone = demo::blankPicture(656, 620, kKey);
  art::drawRulesTableCells(alone);
  for (const Cell& cell : tableCells()) {
    SCOPED_TRACE(cell.name);
    const int middle = cell.y + cell.height / 2;
    EXPECT_NE(at(alone, cell.x, middle), kKey);
    EXPECT_NE(at(alone, cell.x + cell.width - 1, middle), kKey);
  }
  int strays = 0;
  for (int y = 0; y < alone.height; ++y) {
    for (int x = 0; x < alone.width; ++x) {
      bool inside = false;
      for (const Cell& cell : tableCells()) inside = inside || inCell(cell, x, y);
      strays += !inside && at(alone, x, y) != kKey ? 1 : 0;
    }
  }
  EXPECT_EQ(strays, 0);
  const BmpImage battleParts = art::drawBattlePartsPicture();
  for (const Cell& cell : tableCells()) EXPECT_EQ(pixelsOf(battleParts, cell), pixelsOf(alone, cell)) << cell.name;
}

// The faces tell 1 to 6 apart, and so do the five step tiles.
TEST(RulesTablePictures, DieFacesAndStepTilesAreEachTheirOwn) {
  BmpImage picture = demo::blankPicture(656, 620, kKey);
  art::drawRulesTableCells(picture);
  const std::vector<Cell>& cells = tableCells();
  for (size_t first = 2; first < cells.size(); ++first) {
    for (size_t second = first + 1; second < cells.size(); ++second) {
      if (cells[first].width != cells[second].width) continue;
      EXPECT_NE(pixelsOf(picture, cells[first]), pixelsOf(picture, cells[second]))
          << cells[first].name << " and " << cells[second].name;
    }
  }
}

}  // namespace rules_table_pictures_test
