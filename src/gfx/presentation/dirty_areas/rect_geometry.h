#pragma once

#include "gfx/drawing/pixels/pixel_view.h"

namespace vostrel {

// Relations between rectangles of the screen. A width or height of 0 or less
// is empty. Edge sums are taken in 64 bits, so no coordinate overflows.

bool rectIsEmpty(const PixelRect& rect);

// Whether `inner` lies inside `outer`, edges included; an empty `inner` whose
// corner lies inside counts as contained.
bool rectContains(const PixelRect& outer, const PixelRect& inner);

// The common area; empty when the two do not overlap.
PixelRect rectIntersection(const PixelRect& a, const PixelRect& b);

// The smallest rectangle holding both; an empty one adds nothing.
PixelRect rectBounds(const PixelRect& a, const PixelRect& b);

}  // namespace vostrel
