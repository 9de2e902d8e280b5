/*
 * Copies rectangles of 16-bit pixels row by row between two views, plainly, with a key colour, or
 * scaled. The two unscaled copies first ask walkOrder for a direction, which matters only when
 * both views start at the same pixel address. The scaled copy does not ask, and reads its source
 * from the top row down.
 */
#include "gfx/drawing/pixels/surface_copies.h"

#include <cstring>

namespace vostrel {

namespace {

// Within one view a block moving down is walked from its last row up, and one
// moving right along the same rows from its right end, so no source pixel is
// overwritten before it is read.
struct WalkOrder {
  bool lastRowFirst = false;
  bool rightToLeft = false;
};

WalkOrder walkOrder(const PixelView& from, int32_t sx, int32_t sy, const PixelView& to, int32_t dx, int32_t dy) {
  const bool sameView = from.pixels == to.pixels;
  // Columns need reversing only when the rows coincide: with dy different from sy, a row's source
  // and target are different rows, and the row order alone protects them.
  return {sameView && dy > sy, sameView && dy == sy && dx > sx};
}

}  // namespace

void copyPixelBlock(const PixelView& from, int32_t sx, int32_t sy, const PixelView& to, int32_t dx, int32_t dy,
                    int32_t w, int32_t h) {
  const WalkOrder order = walkOrder(from, sx, sy, to, dx, dy);
  for (int32_t k = 0; k < h; ++k) {
    const int32_t row = order.lastRowFirst ? h - 1 - k : k;
    // memmove copes with overlap inside a row, so rightToLeft is not consulted here.
    std::memmove(pixelAddress(to, dx, dy + row), pixelAddress(from, sx, sy + row),
                 static_cast<size_t>(w) * sizeof(uint16_t));
  }
}

void copyKeyedPixelBlock(const PixelView& from, int32_t sx, int32_t sy, const PixelView& to, int32_t dx, int32_t dy,
                         int32_t w, int32_t h, uint16_t key) {
  const WalkOrder order = walkOrder(from, sx, sy, to, dx, dy);
  for (int32_t k = 0; k < h; ++k) {
    const int32_t row = order.lastRowFirst ? h - 1 - k : k;
    const uint16_t* source = pixelAddress(from, sx, sy + row);
    uint16_t* target = pixelAddress(to, dx, dy + row);
    // Copying 4 pixels from column 0 to column 1 left to right would read column 1 after it was
    // overwritten; starting at i = 3 reads it first.
    if (order.rightToLeft) {
      for (int32_t i = w - 1; i >= 0; --i) target[i] = source[i] != key ? source[i] : target[i];
    } else {
      for (int32_t i = 0; i < w; ++i) target[i] = source[i] != key ? source[i] : target[i];
    }
  }
}

void stretchPixelBlock(const PixelView& from, const PixelRect& source, const PixelView& to,
                       const PixelRect& destination, const PixelRect& visible) {
  for (int32_t y = visible.y; y < visible.y + visible.h; ++y) {
    // The offset is taken from the whole destination, not from the visible part, so clipping does
    // not shift the picture. With a source height of 4 and a destination height of 8, offset 5
    // reads source row 5 * 4 / 8 = 2. The product is formed in 64 bits so that large sizes do not
    // overflow.
    const auto sourceRow = source.y + static_cast<int32_t>((int64_t{y} - destination.y) * source.h / destination.h);
    const uint16_t* sourcePixels = pixelAddress(from, 0, sourceRow);
    uint16_t* target = pixelAddress(to, 0, y);
    for (int32_t x = visible.x; x < visible.x + visible.w; ++x) {
      target[x] =
          sourcePixels[source.x + static_cast<int32_t>((int64_t{x} - destination.x) * source.w / destination.w)];
    }
  }
}

}  // namespace vostrel
