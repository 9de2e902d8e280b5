#pragma once

#include <cstdint>

namespace vostrel {

class GraphicsSystem;

// Text entries and scrolling texts draw their text inside the frame: 2
// pixels in from the sides and 1 from the top and bottom. Clips to the part
// being repainted within that inner area and returns true; false, with the
// clip untouched, when the part lies wholly outside it (a clip of no size
// would switch clipping off and let everything through).
bool clipToInnerArea(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t width, int32_t height, int32_t partX,
                     int32_t partY, int32_t partW, int32_t partH);

}  // namespace vostrel
