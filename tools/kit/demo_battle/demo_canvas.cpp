/*
 * Draws simple shapes and hexes into a picture held as one flat array of pixels, row after row.
 * The shapes all end in setPixel, which drops points outside the picture, so callers may draw
 * across its edges. Filling, outlining and testing a hex use the row spans of hexMask, while
 * drawHexEdge also needs the corner points. The colour and scramble helpers keep no state, so
 * equal arguments give equal results.
 */
#include "kit/demo_battle/demo_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "gfx/drawing/hexes/hex_mask.h"

namespace vostrel::kit::demo {

BmpImage blankPicture(int width, int height, uint32_t background) {
  BmpImage picture;
  picture.width = width;
  picture.height = height;
  picture.bitCount = 24;
  // Widened before multiplying, so a large picture does not overflow int.
  picture.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), background);
  return picture;
}

void setPixel(BmpImage& picture, int x, int y, uint32_t colour) {
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
  picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)] = colour;
}

void fillRect(BmpImage& picture, int x, int y, int width, int height, uint32_t colour) {
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) setPixel(picture, column, row, colour);
  }
}

void frameRect(BmpImage& picture, int x, int y, int width, int height, int thickness, uint32_t colour) {
  fillRect(picture, x, y, width, thickness, colour);
  fillRect(picture, x, y + height - thickness, width, thickness, colour);
  fillRect(picture, x, y, thickness, height, colour);
  // All four bands lie inside the box: with width 10 and thickness 2, the right one starts at x +
  // 8.
  fillRect(picture, x + width - thickness, y, thickness, height, colour);
}

void fillDisc(BmpImage& picture, Point centre, int radius, uint32_t colour) {
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      // Radius 0 gives one pixel, radius 1 a plus of five, and a negative radius nothing.
      if (dx * dx + dy * dy <= radius * radius) setPixel(picture, centre.x + dx, centre.y + dy, colour);
    }
  }
}

// Steps along the longer axis and stamps a square at each step.
void drawLine(BmpImage& picture, Point from, Point to, int width, uint32_t colour) {
  // The 1 keeps the divisions below from dividing by zero when both ends are the same point.
  const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
  // An even width reaches one pixel further right and down: width 4 covers -1 to +2 around the
  // point.
  const int lowHalf = (width - 1) / 2;
  for (int step = 0; step <= steps; ++step) {
    const int x = from.x + (to.x - from.x) * step / steps;
    const int y = from.y + (to.y - from.y) * step / steps;
    fillRect(picture, x - lowHalf, y - lowHalf, width, width, colour);
  }
}

void fillHex(BmpImage& picture, int x, int y, uint32_t colour) {
  for (int row = 0; row < kHexBoxHeight; ++row) {
    const HexMaskRow& mask = hexMask[static_cast<size_t>(row)];
    fillRect(picture, x + mask.skip, y + row, mask.run, 1, colour);
  }
}

void outlineHex(BmpImage& picture, int x, int y, uint32_t colour) {
  for (int row = 0; row < kHexBoxHeight; ++row) {
    const HexMaskRow& mask = hexMask[static_cast<size_t>(row)];
    // The top and bottom rows are whole sides of the hex; the rows between need only their first
    // and last pixel.
    if (row == 0 || row == kHexBoxHeight - 1) {
      fillRect(picture, x + mask.skip, y + row, mask.run, 1, colour);
      continue;
    }
    setPixel(picture, x + mask.skip, y + row, colour);
    setPixel(picture, x + mask.skip + mask.run - 1, y + row, colour);
  }
}

Point hexCorner(int corner) {
  constexpr std::array<Point, 6> kCorners{{{8, 0}, {30, 0}, {38, 16}, {30, 32}, {8, 32}, {0, 16}}};
  // Wraps any number, negative ones too: 6 becomes 0 and -1 becomes 5, so callers can pass
  // direction + 1 unchecked.
  return kCorners[static_cast<size_t>(((corner % 6) + 6) % 6)];
}

bool insideHex(int column, int row) {
  if (row < 0 || row >= kHexBoxHeight) return false;
  const HexMaskRow& mask = hexMask[static_cast<size_t>(row)];
  return column >= mask.skip && column < mask.skip + mask.run;
}

// Every pixel of the hex whose centre lies within `width` of the side's line,
// so the edge follows the outline of the hex shape from inside.
void drawHexEdge(BmpImage& picture, int x, int y, int direction, int width, uint32_t colour) {
  const Point from = hexCorner(direction);
  const Point to = hexCorner(direction + 1);
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  for (int row = 0; row < kHexBoxHeight; ++row) {
    for (int column = 0; column < kHexBoxWidth; ++column) {
      if (!insideHex(column, row)) continue;
      const double px = column + 0.5 - from.x;
      const double py = row + 0.5 - from.y;
      // The position along the side, from 0 at its first corner to 1 at its second. For the north
      // side, pixel (10, 1) gives about 0.11 and lies 1.5 away, so width 2 colours it and width 1
      // does not.
      const double along = (px * dx + py * dy) / (length * length);
      const double across = std::abs(px * dy - py * dx) / length;
      if (along >= 0 && along <= 1 && across < width) setPixel(picture, x + column, y + row, colour);
    }
  }
}

uint32_t scramble(int x, int y, uint32_t salt) {
  // Unsigned arithmetic makes overflow wrap in a defined way, for negative coordinates too.
  uint32_t value = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ salt * 83492791u;
  value ^= value >> 13;
  value *= 0x5BD1E995u;
  return value ^ (value >> 15);
}

uint32_t mixColours(uint32_t from, uint32_t to, int percent) {
  uint32_t mixed = 0;
  for (const int shift : {0, 8, 16}) {
    const int a = static_cast<int>((from >> shift) & 0xFF);
    const int b = static_cast<int>((to >> shift) & 0xFF);
    // Keep percent within 0 to 100, or a channel can leave its byte and spoil its neighbours.
    // Going from 200 to 100 at 45 percent gives 155.
    mixed |= static_cast<uint32_t>(a + (b - a) * percent / 100) << shift;
  }
  return mixed;
}

}  // namespace vostrel::kit::demo
