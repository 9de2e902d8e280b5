#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace vostrel {

// Where the data pages take their small pictures from: the buttons picture
// (13, "ButtonsUtil.bmp"), the icon sheet (17) and the battle parts (30).
struct DataCell {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// Buttons picture: the row's hex frame, plain and lit; the highlight strip
// blended over a lit row; the scratch area a lit row is composed in; the
// weather-table buttons (27 x 27) and the paradrop step buttons (47 x 28),
// each with its looks one below the other.
inline constexpr DataCell kDataRowFrameCell{135, 1, 44, 38};
inline constexpr DataCell kDataRowLitFrameCell{135, 40, 44, 38};
inline constexpr DataCell kDataHighlightStripCell{180, 1, 226, 38};
inline constexpr DataCell kDataRowScratchCell{180, 40, 226, 38};
inline constexpr DataCell kGoodWeatherButtonCell{41, 1, 27, 27};
inline constexpr DataCell kBadWeatherButtonCell{69, 1, 27, 27};
inline constexpr DataCell kNextDropButtonCell{41, 121, 47, 28};
inline constexpr DataCell kPreviousDropButtonCell{89, 121, 47, 28};
inline constexpr int32_t kDataButtonLooks = 4;
// The buttons picture is at least this large.
inline constexpr int32_t kDataButtonsWidth = 407;
inline constexpr int32_t kDataButtonsHeight = 241;

// Icon sheet: the movement class icons 0 to 5 and the range icon.
constexpr DataCell moveClassIconCell(int32_t moveClass) {
  return {173, 193 + 17 * std::clamp(moveClass, 0, 5), 26, 16};
}
inline constexpr DataCell kRangeIconCell{445, 299, 13, 13};

// Battle parts: the penalty icon, the normal and halved combat icons, and
// the six sides of the small hexagon under a tactical shift, plain and
// marked (an attack from that hexside).
inline constexpr DataCell kPenaltyIconCell{71, 95, 36, 12};
inline constexpr DataCell kNormalCombatCell{209, 161, 21, 12};
inline constexpr DataCell kHalvedCombatCell{209, 195, 21, 12};
inline constexpr int kAttackHexsideCells = 6;
constexpr DataCell attackHexsideCell(int side, bool marked) {
  return {600 + 9 * std::clamp(side, 0, kAttackHexsideCells - 1), marked ? 314 : 306, 8, 8};
}
// Where side 0 (top) to 5 (upper left) stand, clockwise, from the centre of
// the hexagon's top edge.
constexpr int32_t attackHexsideOffsetX(int side) {
  constexpr std::array<int32_t, kAttackHexsideCells> kOffsets{-4, 4, 4, -4, -12, -12};
  return kOffsets[static_cast<size_t>(std::clamp(side, 0, kAttackHexsideCells - 1))];
}
constexpr int32_t attackHexsideOffsetY(int side) {
  constexpr std::array<int32_t, kAttackHexsideCells> kOffsets{0, 4, 12, 16, 12, 4};
  return kOffsets[static_cast<size_t>(std::clamp(side, 0, kAttackHexsideCells - 1))];
}

}  // namespace vostrel
