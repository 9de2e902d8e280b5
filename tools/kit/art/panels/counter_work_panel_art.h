#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The counter work picture's cells for the side panels (counter_work_art.h
// holds the rest).
// - The hex view overlay, 239 x 108 at (203, 313), laid over the close-up of
//   the shown hex and its neighbours: a dark frame round the 97 x 97 that the
//   panel shows (offset (4, 5) in the overlay) and a yellow outline round the
//   shown hex (its 38 x 32 box at offset (33, 37)); the rest is the colour
//   key, which the program reads at (250, 365) before the copy and at
//   (343, 365) after it.
// - The 16 x 13 link icons at (573, 346) the first unit of its side to come
//   by a link of kind 3, (607, 346) the others of that kind, (624, 346)
//   links of kinds 1 and 5.
// - The 4 x 4 interdiction pips at (422, 232) counted, (427, 232) up to the
//   level, (432, 232) still free.
// The 104 x 104 work area of the hex close-up at (203, 422) stays the key.
void drawCounterWorkPanelCells(BmpImage& picture);

}  // namespace vostrel::kit::art
