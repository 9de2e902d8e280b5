#pragma once

#include <algorithm>
#include <cstdint>

namespace vostrel {

// Where the rules tables take their small pictures from. The battle parts
// picture (30) holds the column shading band, the overrun dot, the die
// faces, the modifier label and the double-dice step tiles; the panel parts
// picture (48) the numbered chance pictures; the marker sheet (19) the hex
// that the shift bonus stands on.
struct TablePictureCell {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The band shades its left half and leaves its right half the colour key, so
// that laid every 88 pixels it shades every second column.
inline constexpr TablePictureCell kTableBandCell{444, 1, 88, 220};
inline constexpr TablePictureCell kOverrunDotCell{366, 37, 5, 5};
inline constexpr TablePictureCell kModifierLabelCell{540, 30, 31, 13};

inline constexpr int32_t kDieFaceWidth = 16;
inline constexpr int32_t kDieFaceHeight = 18;
inline constexpr int32_t kDoubleDiceStepTiles = 5;

// Die face 1 to 6: 1 to 3 down the column at x 280, 4 to 6 down the one at
// x 297, 19 rows apart; a face outside 1 to 6 shows as the nearest one.
constexpr TablePictureCell dieFaceCell(int32_t face) {
  const int32_t index = std::clamp(face, 1, 6) - 1;
  return {280 + 17 * (index / 3), 205 + 19 * (index % 3), kDieFaceWidth, kDieFaceHeight};
}

// Double-dice step tile k (0 the first to 4 the fifth), side by side from
// (540, 1).
constexpr TablePictureCell doubleDiceStepCell(int32_t k) {
  return {540 + 17 * std::clamp(k, 0, kDoubleDiceStepTiles - 1), 1, 16, 26};
}

// The numbered picture of a residue chance 1 to 6 (on that number or more
// of a die), the lit numbers of the panel parts; a chance above 6 shows as 6.
constexpr TablePictureCell residueChanceCell(int32_t chance) {
  return {435, 414 + 27 * std::clamp(chance, 1, 6), 23, 26};
}

// The marker sheet's cell that the shift bonus is written on.
inline constexpr int32_t kShiftBonusHexCell = 9;

}  // namespace vostrel
