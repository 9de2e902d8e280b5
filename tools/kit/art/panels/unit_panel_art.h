#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The unit information panel's backgrounds in the panel parts picture
// (picture 48).
// - The 203 x 109 panel by the unit's state at (1, 1) normal, (1, 111)
//   grade 3, (1, 221) grade 1, (1, 331) out of supply, and beside each at
//   (205, same row) the 32 x 32 frame of the first unit, keyed inside.
// - The 193 x 28 value rows at x 238: combat (y 1 lit, 59 not), artillery
//   (146 lit), the three support kinds ready (175, 204, 262), the last kind
//   not ready (291), and artillery or support not lit (233); with the 32 x 28
//   entrench cells of the combat row at (238, 30) lit and ready, (271, 30)
//   lit and not ready, (304, 30) not lit, (337, 30) neither, and the
//   artillery range cells at (205, 146) lit and (205, 257) not.
// - The 193 x 28 rows at x 432: the bottom row (y 1, and 59 when the unit is
//   not ready), the headquarters row (117, with mobile power 146, without or
//   off the map 175), and the 30 x 28 entrench cells of the bottom row, a
//   spade at x 432 and a hedgehog at 463, in row 204 (233 when not ready).
// - The strong point bar's 203 x 35 background at (205, 441).
void drawUnitPanelBackgrounds(BmpImage& picture);

}  // namespace vostrel::kit::art
