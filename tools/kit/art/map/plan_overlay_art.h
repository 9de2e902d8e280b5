#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The computer opponent's plan cells in the panel parts picture (picture 48),
// on the colour key:
// - hex-shaped 38 x 32 overlays: the rims of hex classes 1 (572, 207),
//   2 (572, 242) and 3 (572, 277), the struck-through rim of a no-go hex of
//   class 0 (572, 347), the inner rings of a key defensive hex (572, 382) and
//   a vital one (531, 241), and the ring of the main line of resistance
//   (532, 207);
// - 11 x 8 marker plates at (613, 206 + 9 k): k 0 "H" headquarters park,
//   1 "S" sub-standard park, 2 "A" artillery park, 3 "AA" anti-aircraft area,
//   4 "B" bridge action, 5 "P" pontoons, 6 "Pol" political park, 7 "X" exit.
void drawPlanOverlayCells(BmpImage& picture);

}  // namespace vostrel::kit::art
