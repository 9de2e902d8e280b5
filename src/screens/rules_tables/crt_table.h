#pragma once

#include <cstdint>

namespace vostrel {

// Combat results table `table` (counted from 1) drawn whole from (x, y) of
// the screen's foreground picture: its name, residue chances, shift bonus
// and double-dice steps above, the results of its 13 odds columns for the
// die results 0 to 9 below, with the overrun results marked. Table 0, or a
// number that names no table, draws the frame alone: the shaded columns,
// their headings, the row labels and the legends.
void drawCrtTable(int16_t table, int32_t x, int32_t y);

}  // namespace vostrel
