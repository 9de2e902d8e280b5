#include "gfx/drawing/pixels/line_pixels.h"

#include <algorithm>
#include <cstdlib>

namespace vostrel {

namespace {

// Products of two hostile 33-bit lengths do not fit in 64 bits.
using Wide = __int128;

// One axis of the line: its coordinate at pixel 0, the direction it moves in,
// how far it moves in all, and the range of it that the bounds take.
struct LineAxis {
  int64_t start = 0;
  int64_t step = 1;
  int64_t length = 0;
  int64_t low = 0;
  int64_t high = 0;

  int64_t at(int64_t moved) const { return start + step * moved; }
  // How far the axis may move and stay inside the bounds, as [first, last].
  int64_t firstInside() const { return step > 0 ? low - start : start - high; }
  int64_t lastInside() const { return step > 0 ? high - start : start - low; }
};

// For a >= 0 and b > 0.
int64_t floorDivide(Wide a, int64_t b) { return static_cast<int64_t>(a / b); }
int64_t ceilDivide(Wide a, int64_t b) { return static_cast<int64_t>((a + b - 1) / b); }

}  // namespace

void drawLinePixels(const PixelView& view, const PixelRect& bounds, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                    uint16_t colour) {
  if (bounds.w <= 0 || bounds.h <= 0) return;
  const LineAxis across{x1, 1, int64_t{x2} - x1, bounds.x, int64_t{bounds.x} + bounds.w - 1};
  const LineAxis down{y1, y2 >= y1 ? 1 : -1, std::abs(int64_t{y2} - y1), bounds.y, int64_t{bounds.y} + bounds.h - 1};
  // The major axis moves one pixel a step; the minor one moves floor(k x
  // minor length / major length) by step k.
  const bool acrossMajor = across.length >= down.length;
  const LineAxis& major = acrossMajor ? across : down;
  const LineAxis& minor = acrossMajor ? down : across;
  const int64_t majorLength = std::max<int64_t>(major.length, 1);
  // The steps whose major coordinate lies inside the bounds...
  int64_t first = std::max<int64_t>(0, major.firstInside());
  int64_t last = std::min(major.length, major.lastInside());
  // ...and whose minor coordinate does.
  const int64_t minorFirst = minor.firstInside();
  const int64_t minorLast = minor.lastInside();
  if (minorLast < 0 || minorFirst > minor.length) return;
  if (minor.length > 0) {
    if (minorFirst > 0) first = std::max(first, ceilDivide(Wide{minorFirst} * majorLength, minor.length));
    last = std::min(last, floorDivide(Wide{minorLast + 1} * majorLength - 1, minor.length));
  }
  if (first > last) return;
  const Wide reached = Wide{first} * minor.length;
  int64_t minorMoved = static_cast<int64_t>(reached / majorLength);
  int64_t error = static_cast<int64_t>(reached % majorLength);
  for (int64_t k = first; k <= last; ++k) {
    const int64_t majorAt = major.at(k);
    const int64_t minorAt = minor.at(minorMoved);
    *pixelAddress(view, static_cast<int32_t>(acrossMajor ? majorAt : minorAt),
                  static_cast<int32_t>(acrossMajor ? minorAt : majorAt)) = colour;
    error += minor.length;
    if (error >= majorLength) {
      error -= majorLength;
      ++minorMoved;
    }
  }
}

}  // namespace vostrel
