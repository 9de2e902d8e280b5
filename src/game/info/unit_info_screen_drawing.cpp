/*
 * Frames and letters the unit information screen on the screen work picture; both helpers take
 * final coordinates, so callers add the display offset first.
 */
#include "game/counters/sheet_drawing.h"
#include "game/info/unit_info_screen_parts.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {


void frameWorkArea(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t width, int32_t height,
                   ColourTriple colour) {
  graphics.qvgsFrameRectRgb(kScreenWorkPicture, x, y, width, height, colour.red, colour.green, colour.blue);
}

// The edge colour is converted for the display; the letters' faces are black.
void writeWorkText(GraphicsSystem& graphics, const std::string& text, int32_t x, int32_t y, int32_t font,
                   ColourTriple edge, int32_t alignment) {
  drawBlackFacedText(graphics, kScreenWorkPicture, text, x, y, font,
                     displayColour(graphics, edge.red, edge.green, edge.blue), false, alignment);
}

}  // namespace vostrel
