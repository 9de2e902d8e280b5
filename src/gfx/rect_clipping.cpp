#include "gfx/rect_clipping.h"

#include <algorithm>
#include <limits>

namespace vostrel {

int32_t saturate32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void qvgsClipToRect(int32_t left, int32_t top, int32_t width, int32_t height, int32_t& x, int32_t& y, int32_t& w,
                    int32_t& h) {
  int32_t sx = 0;
  int32_t sy = 0;
  qvgsClipBlitToRect(left, top, width, height, x, y, w, h, sx, sy);
}

void qvgsClipBlitToRect(int32_t left, int32_t top, int32_t width, int32_t height, int32_t& x, int32_t& y, int32_t& w,
                        int32_t& h, int32_t& sx, int32_t& sy) {
  // In 64 bits, so that hostile coordinates cannot overflow. Results saturate:
  // a saturated width or height is still empty, and a saturated source corner
  // still lies outside every picture.
  int64_t x64 = x;
  int64_t y64 = y;
  int64_t w64 = w;
  int64_t h64 = h;
  int64_t sx64 = sx;
  int64_t sy64 = sy;
  if (x64 < left) {
    w64 -= left - x64;
    sx64 += left - x64;
    x64 = left;
  }
  if (y64 < top) {
    h64 -= top - y64;
    sy64 += top - y64;
    y64 = top;
  }
  if (x64 + w64 > int64_t{left} + width) w64 = int64_t{left} + width - x64;
  if (y64 + h64 > int64_t{top} + height) h64 = int64_t{top} + height - y64;
  x = saturate32(x64);
  y = saturate32(y64);
  w = saturate32(w64);
  h = saturate32(h64);
  sx = saturate32(sx64);
  sy = saturate32(sy64);
}

}  // namespace vostrel
