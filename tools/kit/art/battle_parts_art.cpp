/*
 * Paints the picture of the battle panel's parts on a ground of colour key: the panel background
 * low down and a grid of digit cells above it. A table entry for each column fixes its place, its
 * colours and whether it shows dice, and each cell is drawn from that entry and its value alone.
 */
#include "kit/art/battle_parts_art.h"

#include <array>
#include <string>

#include "kit/art/landscape_art.h"
#include "kit/art/pixel_text.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

using demo::Point;

constexpr int kWidth = 600;
constexpr int kHeight = 620;
constexpr int kDigitWidth = 16;
constexpr int kDigitHeight = 18;
constexpr int kFirstRowY = 330;
// One more than the height of a cell, which leaves a line of colour key between the rows.
constexpr int kRowStep = 19;
// Row 8 would run into the panel background below.
constexpr int kHighestValue = 7;

struct DigitColumn {
  int x;
  uint32_t face;
  uint32_t ink;
  bool die;
};

constexpr std::array<DigitColumn, 5> kColumns = {{{355, 0xF4F0E0, 0x101010, false},
                                                  {372, 0xB8B8B0, 0x101010, true},
                                                  {389, 0xFFFFFF, 0x101010, true},
                                                  {406, 0x909088, 0xF0F0F0, false},
                                                  {423, 0xC83020, 0xFFFFFF, true}}};

// The pips of a die face, on a 3 x 3 grid of places.
void drawPips(BmpImage& picture, int x, int y, int value, uint32_t ink) {
  // One row for each value from 1 to 6, its nine places running left to right and then down. The
  // value less 1 is the index, so 0 or 7 must not come here.
  constexpr std::array<std::array<int, 9>, 6> kPlaces = {{{0, 0, 0, 0, 1, 0, 0, 0, 0},
                                                         {1, 0, 0, 0, 0, 0, 0, 0, 1},
                                                         {1, 0, 0, 0, 1, 0, 0, 0, 1},
                                                         {1, 0, 1, 0, 0, 0, 1, 0, 1},
                                                         {1, 0, 1, 0, 1, 0, 1, 0, 1},
                                                         {1, 0, 1, 1, 0, 1, 1, 0, 1}}};
  for (int place = 0; place < 9; ++place) {
    if (kPlaces[static_cast<size_t>(value - 1)][static_cast<size_t>(place)] == 0) continue;
    // Places lie 4 pixels apart across and 5 down: place 5 is the third column of the second row,
    // at x + 11, y + 8.
    demo::fillRect(picture, x + 3 + 4 * (place % 3), y + 3 + 5 * (place / 3), 2, 2, ink);
  }
}

void drawDigitCell(BmpImage& picture, const DigitColumn& column, int value) {
  // Value 1 lies at 330 and value 7 at 330 + 6 x 19 = 444, so the last cell ends at 461, above the
  // background that begins at 477.
  const int y = kFirstRowY + (value - 1) * kRowStep;
  demo::fillRect(picture, column.x, y, kDigitWidth, kDigitHeight, column.face);
  demo::frameRect(picture, column.x, y, kDigitWidth, kDigitHeight, 1, 0x303030);
  // A 7 has no die face, so even a die column falls through to the written digit.
  if (column.die && value <= 6) {
    drawPips(picture, column.x + 1, y + 2, value, column.ink);
    return;
  }
  const GlyphStyle style{.edge = 0, .ink = column.ink};
  stampCentredText(picture, column.x + kDigitWidth / 2, y + 5, std::to_string(value), style, 0);
}

}  // namespace

BmpImage drawBattlePartsPicture() {
  BmpImage picture = demo::blankPicture(kWidth, kHeight, demo::kColourKey);
  drawPlainPanel(picture, 1, 477, 591, 142, 0x6E6A54);
  for (const DigitColumn& column : kColumns) {
    for (int value = 1; value <= kHighestValue; ++value) drawDigitCell(picture, column, value);
  }
  return picture;
}

}  // namespace vostrel::kit::art
