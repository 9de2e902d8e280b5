#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace vostrel {

// Where the cells of a country's counter sheet lie. The scenario's artists
// draw the sheets to this layout, so the numbers are fixed.

struct SheetPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// Where selecting a nation's or a side's sheet puts the cell origin.
inline constexpr SheetPoint kSheetSelectionOrigin{1, 33};

inline constexpr int32_t kCounterSide = 26;
inline constexpr SheetPoint kDugInOverlayCell{1, 1};
inline constexpr SheetPoint kHeldOverlayCell{1, 28};
inline constexpr SheetPoint kRefitPipCell{1, 55};
inline constexpr int32_t kRefitPipSide = 9;
inline constexpr SheetPoint kNationFlagCell{1, 98};
inline constexpr int32_t kFlagWidth = 30;
inline constexpr int32_t kFlagHeight = 18;
inline constexpr int32_t kSizeMarkerWidth = 8;
inline constexpr int32_t kSizeMarkerHeight = 5;
inline constexpr SheetPoint kFortFrameCell{1, 186};
inline constexpr int32_t kFortFrameSide = 30;
inline constexpr SheetPoint kBlankCounterCell{33, 1};

// Cells beside each counter picture, as offsets from its counter cell.
inline constexpr SheetPoint kStripOffset{27, 0};
inline constexpr int32_t kStripWidth = 68;
inline constexpr SheetPoint kSideTileOffset{96, 0};
inline constexpr int32_t kSideTileWidth = 16;
inline constexpr SheetPoint kTypeSymbolOffset{113, 15};
inline constexpr int32_t kTypeSymbolWidth = 15;
inline constexpr int32_t kTypeSymbolHeight = 11;

// Blocks of eight counters, 131 pixels wide from x = 33, rows 27 apart.
inline constexpr int32_t kCounterBlockWidth = 131;
inline constexpr int32_t kCounterRowPitch = 27;
inline constexpr int32_t kCountersPerBlock = 8;

constexpr int32_t counterBlock(int32_t picture) { return picture / 10; }
constexpr int32_t counterRow(int32_t picture) { return picture % 10; }

// The counter cell of picture p (block p / 10 from 1, row p % 10 from 1).
constexpr SheetPoint counterCell(int32_t picture) {
  return {kBlankCounterCell.x + kCounterBlockWidth * (counterBlock(picture) - 1),
          1 + kCounterRowPitch * (counterRow(picture) - 1)};
}

constexpr SheetPoint sizeMarkerCell(int32_t size) { return {1, 119 + 6 * size}; }

// Formation badges: 60 to a row of 14 x 13 cells from y = 219.
inline constexpr int32_t kBadgeWidth = 14;
inline constexpr int32_t kBadgeHeight = 13;
inline constexpr int32_t kBadgesPerRow = 60;
inline constexpr int32_t kBadgeRows = 4;

constexpr SheetPoint badgeCell(int32_t badge, bool capRow) {
  const int32_t row = capRow ? std::min(badge / kBadgesPerRow, kBadgeRows - 1) : badge / kBadgesPerRow;
  return {(badge % kBadgesPerRow) * 15 + 1, 219 + 14 * row};
}

// The panel parts picture's tile of step state s (2 and up: damaged or lost
// kinds), and where the four step tiles of a unit or strong point stand.
constexpr SheetPoint stepStateTile(int32_t state) { return {17 * state - 16, 603}; }
inline constexpr std::array<int32_t, 4> kStepTileOffsets{39, 57, 75, 93};

}  // namespace vostrel
