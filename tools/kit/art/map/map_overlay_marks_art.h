#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The marker sheet's cells that the map lays over a hex to show fire and
// the value overlays (map_marker_art.h has the sheet's layout).

// 9 a battle of a replay; 16 the aimed hex, 17 aimed with a unit in it, 18 a
// hex fired at in vain, 19 an enemy hit, 20 own troops hit.
void drawFireMarks(BmpImage& sheet);

// Whole hexes in one colour each, which the map blends over a hex: 40 a
// target already interdicted up to its limit, 56, 57 and 58 the computer's
// attack odds low, middling and high, 72 a hex in a gun's range holding
// units and 73 one holding a strong point.
void drawValueMarkCells(BmpImage& sheet);

}  // namespace vostrel::kit::art
