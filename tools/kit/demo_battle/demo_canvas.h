#pragma once

#include <cstdint>

#include "kit/picture_files.h"

namespace vostrel::kit::demo {

// Drawing on 24-bit pictures (pixels 0xRRGGBB, top row first). Everything
// drawn is clipped to the picture.

inline constexpr uint32_t kColourKey = 0xFF00FF;
inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kWhite = 0xFFFFFF;

struct Point {
  int x = 0;
  int y = 0;
};

BmpImage blankPicture(int width, int height, uint32_t background);

void setPixel(BmpImage& picture, int x, int y, uint32_t colour);
void fillRect(BmpImage& picture, int x, int y, int width, int height, uint32_t colour);
void frameRect(BmpImage& picture, int x, int y, int width, int height, int thickness, uint32_t colour);
void fillDisc(BmpImage& picture, Point centre, int radius, uint32_t colour);
// A line `width` pixels thick with square ends.
void drawLine(BmpImage& picture, Point from, Point to, int width, uint32_t colour);

// The map's hex shape in its 38 x 32 box with the top-left corner at (x, y).
void fillHex(BmpImage& picture, int x, int y, uint32_t colour);
void outlineHex(BmpImage& picture, int x, int y, uint32_t colour);
inline constexpr Point kHexCentre{19, 16};

// The corners of the hex shape in its box, clockwise from the top left;
// hexside d (0 north, then clockwise) runs from corner d to corner d + 1.
Point hexCorner(int corner);
// Hexside d of the hex whose box starts at (x, y), `width` pixels thick,
// drawn just inside the hex.
void drawHexEdge(BmpImage& picture, int x, int y, int direction, int width, uint32_t colour);
// Whether pixel (column, row) of the box lies in the hex shape.
bool insideHex(int column, int row);

// A fixed scramble of a point and a salt, so that art drawn "at random" is
// the same on every run.
uint32_t scramble(int x, int y, uint32_t salt);

// `percent` of the way from `from` to `to`, per channel.
uint32_t mixColours(uint32_t from, uint32_t to, int percent);

}  // namespace vostrel::kit::demo
