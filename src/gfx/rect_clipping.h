#pragma once

#include <cstdint>

namespace vostrel {

// Clips (x, y, w, h) to the bounding rectangle (left, top, width, height). The
// width or height may come out 0 or negative; callers then draw nothing.
void qvgsClipToRect(int32_t left, int32_t top, int32_t width, int32_t height, int32_t& x, int32_t& y, int32_t& w,
                    int32_t& h);

// The same for a copy: the source position (sx, sy) moves by what was cut off
// at the left and at the top.
void qvgsClipBlitToRect(int32_t left, int32_t top, int32_t width, int32_t height, int32_t& x, int32_t& y, int32_t& w,
                        int32_t& h, int32_t& sx, int32_t& sy);

// The value, or the nearest 32-bit one: for sums of coordinates that may overflow.
int32_t saturate32(int64_t value);

}  // namespace vostrel
