/*
 * Fills the panel's rectangle in the background picture, then draws the black frame on the same
 * rectangle, last so the fill cannot cover it.
 */
#include "screens/options/page_panel.h"

#include "gfx/system/graphics_system.h"

namespace vostrel {

void drawPagePanel(GraphicsSystem& graphics, const PagePanel& panel) {
  graphics.qvgsFillRectRgb(kScreenBackgroundPicture, panel.x, panel.y, panel.w, panel.h, panel.red, panel.green,
                           panel.blue);
  graphics.qvgsFrameRectRgb(kScreenBackgroundPicture, panel.x, panel.y, panel.w, panel.h, 0, 0, 0);
}

}  // namespace vostrel
