#pragma once

#include <cstdint>

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The hex landscape behind the kit's backgrounds: the whole picture tiled
// with the map's 38 x 32 hexes (column c at x 30 c, row r at y 32 r, 16 lower
// on even columns) in the colours of open ground, fields, woods, hills and
// towns, with a river winding down from top to bottom.
void drawHexLandscape(BmpImage& picture);

// Mixes every pixel of the rectangle `percent` of the way toward `colour`.
void shadeRect(BmpImage& picture, int x, int y, int width, int height, uint32_t colour, int percent);

// A plain panel in one colour inside a frame lit from the upper left.
void drawPlainPanel(BmpImage& picture, int x, int y, int width, int height, uint32_t colour);

}  // namespace vostrel::kit::art
