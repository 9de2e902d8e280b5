#pragma once

#include <cstdint>

#include "data/records/crt_record.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

// The retreat table and the combat results table lay their 13 odds columns
// out alike: column c is centred 44 c + 33 pixels right of the table's x, the
// die results are labelled in a column centred 11 pixels left of it, and
// every second column is shaded, the labels' column first.
inline constexpr int32_t kTableLeftMargin = 33;
inline constexpr int32_t kTableWidth = 616;

constexpr int32_t tableColumnCentre(int32_t x, int16_t column) { return x + 33 + 44 * column; }
constexpr int32_t tableRollColumnCentre(int32_t x) { return x - 11; }

// The screen's background copied into the foreground over the rectangle, so
// that the table is drawn on the screen's own picture (and replaces the
// table drawn there before).
void restoreTableBackground(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t width, int32_t height);

// The shading of every second column, `height` rows down from `top`: a band
// laid at the labels' column and then every 88 pixels.
void shadeTableColumns(GraphicsSystem& graphics, int32_t x, int32_t top, int32_t height);

// "Roll" at `rollY` in the label column, and the odds name of each column of
// table `table` (1-based; any other number names "****") at `oddsY`.
void drawTableHeadings(GraphicsSystem& graphics, int16_t table, int32_t x, int32_t rollY, int32_t oddsY);

}  // namespace vostrel
