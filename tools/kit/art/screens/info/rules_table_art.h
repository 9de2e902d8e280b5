#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The rules tables' cells in the battle parts picture (picture 30), where
// screens/rules_tables/rules_table_cells.h says the tables read them: the
// 88 x 220 shading band (444, 1), shaded in its left half only; the 5 x 5
// overrun dot (366, 37); the 16 x 18 die faces 1 to 3 at (280, 205 + 19 k)
// and 4 to 6 at (297, same); the 31 x 13 modifier label (540, 30); and the
// five 16 x 26 double-dice step tiles at (540 + 17 k, 1), the first (shown
// for the last step) the most urgent.
void drawRulesTableCells(BmpImage& picture);

}  // namespace vostrel::kit::art
