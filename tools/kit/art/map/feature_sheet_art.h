#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The terrain-feature sheet the editor's map layers draw from: 38 x 32 hex
// cells at a 40-pixel column and 35-pixel row pitch, on the colour key.
// - Road and railway patterns: for a set of hexsides m (bit d for direction
//   d, 0 north, clockwise) the cell at ((m mod 8) x 40 + base,
//   (m div 8) x 35 + 1) joins the hex's centre to the middle of each of those
//   sides; base 1 a minor road, 321 a main road, 641 the railway, 961 a
//   lesser road.
// - In the row at y 281: the minor river along hexside d at (d x 40 + 1),
//   the major river at ((6 + d) x 40 + 1), and the cliff at ((12 + d) x 40 + 1),
//   a dark rock edge with its ticks pointing into the hex.
// - The hex close-up's cliff strips (close_up_parts_art.h), from (1000, 300).
// - The editor's sea lane overlays and blank hex (tool_sheet_cells_art.h).
BmpImage drawFeatureSheet();

}  // namespace vostrel::kit::art
