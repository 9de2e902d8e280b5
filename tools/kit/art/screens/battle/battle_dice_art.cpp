/*
 * Fills the dice and digit cells of the battle parts picture from two tables of columns, one for
 * large dice and one for small cells. Each column gives an x position and a look, the loops derive
 * y from the value, and a shared helper chooses between pips and a digit.
 */
#include "kit/art/screens/battle/battle_dice_art.h"

#include <array>
#include <string>

#include "kit/art/map/marked_cell_art.h"

namespace vostrel::kit::art {

namespace {

constexpr int kDieSize = 34;
constexpr int kDieHeight = 35;
constexpr int kDiePitch = 36;
constexpr int kDigitWidth = 16;
constexpr int kDigitHeight = 18;
constexpr int kFirstDigitRow = 330;
// Cells are 18 high, so a pitch of 19 leaves one row free. An eighth cell would span y 463 to 480,
// and the panel starts at 477.
constexpr int kDigitPitch = 19;
// Row 8 would run into the panel background below.
constexpr int kHighestDigit = 7;
constexpr uint32_t kDiceFrame = 0x303030;

// With pips set, values up to 6 are drawn as die faces; without it the cell shows a digit for any
// value.
struct DiceColumn {
  int x;
  CellLook look;
  bool pips;
};

constexpr std::array<DiceColumn, 4> kDieColumns = {{{1, {0xF8F8F0, kDiceFrame, 0x101010}, true},
                                                    {36, {0x60C060, kDiceFrame, 0xFFFFFF}, true},
                                                    {372, {0xB0B0A8, kDiceFrame, 0x101010}, true},
                                                    {407, {0xF0A040, kDiceFrame, 0x101010}, true}}};

constexpr std::array<DiceColumn, 7> kDigitColumns = {{{338, {0xB0D0F0, kDiceFrame, 0x102060}, false},
                                                      {355, {0xF4F0E0, kDiceFrame, 0x101010}, false},
                                                      {372, {0xB8B8B0, kDiceFrame, 0x101010}, true},
                                                      {389, {0xFFFFFF, kDiceFrame, 0x101010}, true},
                                                      {406, {0x909088, kDiceFrame, 0xF0F0F0}, false},
                                                      {423, {0xC83020, kDiceFrame, 0xFFFFFF}, true},
                                                      {440, {0x505050, kDiceFrame, 0xFFFFFF}, true}}};

void drawValueCell(BmpImage& picture, const CellBox& box, const DiceColumn& column, int value) {
  // The limit matters for the small columns, which run to 7: a 7 falls through to a digit even
  // where pips is set.
  if (column.pips && value <= 6) {
    drawDieCell(picture, box, column.look, value);
  } else {
    drawTextCell(picture, box, column.look, std::to_string(value));
  }
}

}  // namespace

void drawBattleDice(BmpImage& picture) {
  for (const DiceColumn& column : kDieColumns) {
    for (int value = 1; value <= 6; ++value) {
      // Value 1 lands at y 37 and value 6 at 217, which leaves the band at y 1 free for the AUTO
      // face.
      drawValueCell(picture, {column.x, kDiePitch * value + 1, kDieSize, kDieHeight}, column, value);
    }
  }
  drawTextCell(picture, {337, 1, kDieSize, kDieHeight}, {0x60C060, kDiceFrame, 0xFFFFFF}, "AUTO");
  for (const DiceColumn& column : kDigitColumns) {
    for (int value = 1; value <= kHighestDigit; ++value) {
      // Values count from 1, so value 1 sits at y 330 and value 7 at 330 + 6 * 19 = 444.
      const CellBox box{column.x, kFirstDigitRow + (value - 1) * kDigitPitch, kDigitWidth, kDigitHeight};
      drawValueCell(picture, box, column, value);
    }
  }
}

}  // namespace vostrel::kit::art
