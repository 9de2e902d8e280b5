#pragma once

#include <cstdint>

namespace vostrel {

// Which die results 1 to 6 make the defender retreat in each odds column of
// combat results table `table` (counted from 1), drawn from (x, y) of the
// screen's foreground picture under its title. A table without retreat
// values, or a number that names no table, shows "No Retreat Table" alone.
void drawRetreatTable(int16_t table, int32_t x, int32_t y);

}  // namespace vostrel
