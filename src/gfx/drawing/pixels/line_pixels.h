#pragma once

#include <cstdint>

#include "gfx/drawing/pixels/pixel_view.h"

namespace vostrel {

// Writes `colour` to the pixels of the line from (x1, y1) to (x2, y2), x1 < x2
// or x1 == x2 and y1 < y2, that lie in `bounds` (inside the view, possibly empty). Pixel k of
// a line longer in x is (x1 + k, y1 +- floor(k x |dy| / dx)), and the same
// with the axes exchanged for a line longer in y; both ends are drawn. Only
// the part of the line that crosses the bounds is walked.
void drawLinePixels(const PixelView& view, const PixelRect& bounds, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                    uint16_t colour);

}  // namespace vostrel
