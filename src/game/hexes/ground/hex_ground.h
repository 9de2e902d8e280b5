#pragma once

#include <cstdint>

namespace vostrel {

struct CellOrigin {
  int32_t x = 0;
  int32_t y = 0;
};

// The corner of cell `cell` of a sheet of 38 x 32 cells, `columns` to a row.
CellOrigin pictureCellOrigin(int32_t cell, int32_t columns);

// The ground layer of a hex: the painted map under it, then its marks and
// shadings by its bits and the display switches, at (x, y) of `picture`.
void drawHex(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture);
// Whether the hex borders a hex of other control; `patternIndex`, when
// given, receives the edge pattern's offset in its block of the marker sheet.
bool frontLinePattern(int16_t column, int16_t row, int16_t* patternIndex = nullptr);

}  // namespace vostrel
