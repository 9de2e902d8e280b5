#pragma once

#include <cstdint>

namespace vostrel {

// A bevelled frame on the edge pixels of the rectangle (x, y, width, height):
// top and left in the light colour, right and bottom in the dark one (the
// top-right and bottom-left corners dark), colours 0xBBGGRR. A raised frame
// mixes its lines half with what lies under them, after copying the four
// edges back from `backgroundPicture` when one is given (not 0), so that a
// frame drawn again does not darken; other frames draw plain lines. Lines are
// clipped to the picture; nothing without a started graphics system.
void drawFrame(int32_t picture, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t lightColour,
               uint32_t darkColour, bool raised, int32_t backgroundPicture);

}  // namespace vostrel
