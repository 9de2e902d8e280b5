#pragma once

#include <cstdint>

#include "gfx/drawing/hexes/hex_mask.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

// Each side's symbol sheet (picture 2 for side 1, 3 for side 2) holds its
// hex-shaped map symbols in 38 x 32 cells. Cell number n = 100 x row + column,
// both from 1; the grid starts at the sheet's corner. The sheet's other
// pictures (stack counts, flag, banners, panel picture) lie in cells no
// symbol uses, so a symbol never carries a piece of them.
inline constexpr int32_t kAxisSymbolSheet = 2;
inline constexpr int32_t kAlliedSymbolSheet = 3;
inline constexpr int32_t kSymbolCellWidth = kHexBoxWidth;
inline constexpr int32_t kSymbolCellHeight = kHexBoxHeight;
// The blank hex that marks hexes off the scenario's map.
inline constexpr int32_t kBlankHexSymbolCell = 104;

struct SymbolCellCorner {
  int32_t x = 0;
  int32_t y = 0;
};

// The top-left corner of cell `cell` on the sheet.
constexpr SymbolCellCorner symbolCellCorner(int32_t cell) {
  return {kSymbolCellWidth * (cell % 100 - 1), kSymbolCellHeight * (cell / 100 - 1)};
}

// Whether side 1 or 2 has its sheet (the scenario's side picture loaded).
bool sideSheetPresent(int side);

// Draws the cell hex-shaped into `picture` at (x, y): colour-keyed, or blended
// at `blend` (1-14) when it is not 0, with a non-zero `number` written centred
// on it. False, drawing nothing, for another side, a side without its sheet or
// without a graphics system.
bool drawSideSymbolCell(int side, int32_t cell, int32_t picture, int32_t x, int32_t y, int32_t blend,
                        int32_t number);

}  // namespace vostrel
