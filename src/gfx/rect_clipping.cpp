#include "gfx/rect_clipping.h"

namespace vostrel {

void qvgsClipToRect(int32_t left, int32_t top, int32_t width, int32_t height, int32_t& x, int32_t& y, int32_t& w,
                    int32_t& h) {
  int32_t sx = 0;
  int32_t sy = 0;
  qvgsClipBlitToRect(left, top, width, height, x, y, w, h, sx, sy);
}

void qvgsClipBlitToRect(int32_t left, int32_t top, int32_t width, int32_t height, int32_t& x, int32_t& y, int32_t& w,
                        int32_t& h, int32_t& sx, int32_t& sy) {
  if (x < left) {
    w -= left - x;
    sx += left - x;
    x = left;
  }
  if (y < top) {
    h -= top - y;
    sy += top - y;
    y = top;
  }
  if (x + w > left + width) w = left + width - x;
  if (y + h > top + height) h = top + height - y;
}

}  // namespace vostrel
