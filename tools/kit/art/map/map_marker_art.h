#pragma once

#include <cstdint>

#include "kit/demo_battle/demo_canvas.h"
#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The map's marker sheet: 38 x 32 hex cells, 16 to a row (cell n at
// ((n mod 16) x 38, (n div 16) x 32)), on the colour key. It holds the grid
// outline (0), bridge marks by hexside, captured and hex marks, pontoons,
// range, front-line and contour outlines (one cell per set of hex edges), the
// route arrows, and the marks of fire and of the value overlays
// (map_overlay_marks_art.h). A cell that the map recolours as it draws is
// pure black wherever it draws.
inline constexpr int kMarkerSheetColumns = 16;
BmpImage drawMarkerSheet();

// The top-left corner of cell n of the sheet.
demo::Point markerCellOrigin(int cell);

// Route-arrow piece p (1 to 30) through a hex whose 38 x 32 box starts at
// (x, y): from the middle of its entry side (p - 1) div 5 to the centre and
// on to an arrow head at its exit, the ((p - 1) mod 5)-th of the other five
// sides counted in direction order.
void drawRoutePiece(BmpImage& picture, int x, int y, int piece, uint32_t colour);

}  // namespace vostrel::kit::art
