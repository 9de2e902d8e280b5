#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kit/art/panels/counter_work_art.h"
#include "kit/art/panels/panel_parts_art.h"
#include "kit/art/screens/battle/battle_parts_art.h"
#include "kit/art/screens/info/data_pages_art.h"
#include "kit/picture_files.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace info_popup_cells_test {

namespace {

constexpr uint32_t kKey = 0xFF00FF;

// The sheets as the game folder writes them.
struct Sheets {
  BmpImage counterWork = art::withDataPagesIcons(art::drawCounterWorkPicture());
  BmpImage battleParts = art::withDataPagesBattleParts(art::drawBattlePartsPicture());
  BmpImage panelParts = art::drawPanelPartsPicture();

  const BmpImage& picture(int slot) const {
    return slot == 17 ? counterWork : slot == 30 ? battleParts : panelParts;
  }
};

const Sheets& sheets() {
  static const Sheets drawn;
  return drawn;
}

uint32_t pixelAt(const BmpImage& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

// Every pixel drawn (a face copied whole), some (a keyed frame or mark), or
// none (an area the program composes in).
enum class Drawn { all, some, none };

struct NamedCell {
  int picture;
  int x;
  int y;
  int width;
  int height;
  Drawn drawn;
};

std::string describe(const NamedCell& cell) {
  return "picture " + std::to_string(cell.picture) + " (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) +
         ")";
}

std::vector<uint32_t> pixelsOf(const NamedCell& cell) {
  const BmpImage& picture = sheets().picture(cell.picture);
  std::vector<uint32_t> pixels;
  for (int y = cell.y; y < cell.y + cell.height; ++y) {
    for (int x = cell.x; x < cell.x + cell.width; ++x) pixels.push_back(pixelAt(picture, x, y));
  }
  return pixels;
}

bool overlap(const NamedCell& a, const NamedCell& b) {
  return a.picture == b.picture && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
         b.y < a.y + a.height;
}

// The cells the information pop-up's pages copy, and the areas they compose in.
std::vector<NamedCell> popupCells() {
  std::vector<NamedCell> cells{
      // Tab frames: current, other, greyed.
      {17, 490, 0, 44, 38, Drawn::some},
      {17, 490, 39, 44, 38, Drawn::some},
      {17, 490, 78, 44, 38, Drawn::some},
      // Out-of-supply frame round a unit's counter.
      {17, 270, 255, 42, 36, Drawn::some},
      {17, 559, 240, 17, 15, Drawn::all},
      // Supply icons and marks.
      {17, 611, 1, 36, 36, Drawn::all},
      {17, 611, 38, 36, 36, Drawn::all},
      {17, 611, 112, 36, 36, Drawn::all},
      {17, 579, 240, 26, 26, Drawn::all},
      {17, 579, 267, 26, 26, Drawn::all},
      {17, 606, 240, 26, 26, Drawn::all},
      {17, 606, 267, 26, 26, Drawn::all},
      // Anti-aircraft range and fire.
      {17, 529, 258, 47, 27, Drawn::all},
      {17, 529, 198, 47, 27, Drawn::all},
      {17, 176, 447, 24, 9, Drawn::all},
      // The railroad's icon (a naval unit's movement icon too) and the other roads'.
      {17, 173, 295, 26, 16, Drawn::all},
      {17, 173, 312, 26, 16, Drawn::all},
      // Step states.
      {17, 152, 127, 16, 26, Drawn::all},
      {17, 169, 127, 16, 26, Drawn::all},
      // The air strike diagram's frame, and where the odds adjustment is composed.
      {17, 203, 313, 239, 108, Drawn::some},
      {17, 313, 255, 42, 36, Drawn::none},
      // Combat table stripes, overrun dot, special attack.
      {30, 444, 1, 88, 220, Drawn::some},
      {30, 366, 37, 5, 5, Drawn::some},
      {30, 47, 275, 27, 27, Drawn::all},
      // Strong point strength bars: supplying its hex, and not.
      {48, 162, 660, 146, 27, Drawn::all},
      {48, 162, 718, 146, 27, Drawn::all},
      // Retreat code 7.
      {48, 435, 412, 23, 26, Drawn::all},
  };
  for (int moveClass = 1; moveClass <= 5; ++moveClass) {
    cells.push_back({17, 173, 193 + 17 * moveClass, 26, 16, Drawn::all});
  }
  for (int level = 1; level <= 6; ++level) cells.push_back({30, 389, 311 + 19 * level, 16, 18, Drawn::all});
  for (int code = 1; code <= 6; ++code) cells.push_back({48, 459, 414 + 27 * code, 23, 26, Drawn::all});
  for (int radius = 1; radius <= 6; ++radius) cells.push_back({48, 435, 441 + 27 * (radius - 1), 23, 26, Drawn::all});
  return cells;
}

}  // namespace

// Each cell lies inside its sheet, is drawn as the page copies it, and
// shares no pixel with another, so that drawing one never spoils another.
TEST(InfoPopupCells, EveryCellThePagesCopyIsDrawnInsideItsSheetApartFromTheOthers) {
  const std::vector<NamedCell> cells = popupCells();
  for (size_t i = 0; i < cells.size(); ++i) {
    const NamedCell& cell = cells[i];
    const BmpImage& picture = sheets().picture(cell.picture);
    ASSERT_LE(cell.x + cell.width, picture.width) << describe(cell);
    ASSERT_LE(cell.y + cell.height, picture.height) << describe(cell);
    int keyed = 0;
    for (const uint32_t pixel : pixelsOf(cell)) keyed += pixel == kKey ? 1 : 0;
    switch (cell.drawn) {
      case Drawn::all: EXPECT_EQ(keyed, 0) << describe(cell); break;
      case Drawn::some: EXPECT_LT(keyed, cell.width * cell.height) << describe(cell); break;
      case Drawn::none: EXPECT_EQ(keyed, cell.width * cell.height) << describe(cell); break;
    }
    for (size_t j = i + 1; j < cells.size(); ++j) {
      EXPECT_FALSE(overlap(cell, cells[j])) << describe(cell) << " and " << describe(cells[j]);
    }
  }
}

// A page picks one cell of a pair or a row by a state, so the cells of one
// choice must look different.
TEST(InfoPopupCells, TheCellsOfOneChoiceCanBeToldApart) {
  const std::vector<std::vector<NamedCell>> choices{
      {{17, 490, 0, 44, 38, Drawn::some}, {17, 490, 39, 44, 38, Drawn::some}, {17, 490, 78, 44, 38, Drawn::some}},
      {{17, 611, 1, 36, 36, Drawn::all}, {17, 611, 38, 36, 36, Drawn::all}, {17, 611, 112, 36, 36, Drawn::all}},
      {{17, 579, 240, 26, 26, Drawn::all}, {17, 579, 267, 26, 26, Drawn::all}},
      {{17, 606, 240, 26, 26, Drawn::all}, {17, 606, 267, 26, 26, Drawn::all}},
      {{17, 529, 258, 47, 27, Drawn::all}, {17, 529, 198, 47, 27, Drawn::all}},
      {{17, 152, 127, 16, 26, Drawn::all}, {17, 169, 127, 16, 26, Drawn::all}},
      {{48, 162, 660, 146, 27, Drawn::all}, {48, 162, 718, 146, 27, Drawn::all}},
  };
  for (const std::vector<NamedCell>& choice : choices) {
    for (size_t i = 0; i < choice.size(); ++i) {
      for (size_t j = i + 1; j < choice.size(); ++j) {
        EXPECT_NE(pixelsOf(choice[i]), pixelsOf(choice[j])) << describe(choice[i]) << " and " << describe(choice[j]);
      }
    }
  }
}

// The diagram frame is laid over the hexes with the key read at (250, 365):
// inside the rim of its 97 x 97 window, 4 across and 5 down, the hexes show
// through but for the outline of the sample hex. The out-of-supply frame
// lets the counter, drawn 8 across and 5 down, through.
TEST(InfoPopupCells, FramesLetThroughWhatTheyAreLaidRound) {
  const BmpImage& counterWork = sheets().counterWork;
  EXPECT_EQ(pixelAt(counterWork, 250, 365), kKey);
  const NamedCell insideRim{17, 207 + 2, 318 + 2, 93, 93, Drawn::none};
  int keyed = 0;
  for (const uint32_t pixel : pixelsOf(insideRim)) keyed += pixel == kKey ? 1 : 0;
  EXPECT_GE(keyed * 10, 93 * 93 * 9);
  for (const uint32_t pixel : pixelsOf({17, 278, 260, 26, 26, Drawn::none})) ASSERT_EQ(pixel, kKey);
  EXPECT_NE(pixelAt(counterWork, 270 + 1, 255 + 18), kKey);
}

}  // namespace info_popup_cells_test
