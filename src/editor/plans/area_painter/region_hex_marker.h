#pragma once

#include <cstdint>

namespace vostrel {

// The area hex painter's tint of a hex drawn on the map while it is open:
// cyan for a hex of the painted set, red for one held by neither side, a
// darkening for the others, each at half strength. (x, y) is the hex's
// corner on `picture`; the caller holds the display lock.
void drawRegionHexMarker(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y);

}  // namespace vostrel
