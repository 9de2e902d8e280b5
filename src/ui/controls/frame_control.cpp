/*
 * Chooses how a frame element is shown and draws the two looks that a plain overlay fill cannot
 * express. Dots, fills and three-colour fills become overlay content at once and are opaque;
 * outlines and bevels install a drawer, are marked transparent, and read their colours from the
 * element at each repaint.
 */
#include "gfx/system/graphics_system.h"
#include "ui/control_table/control_draw_contexts.h"
#include "ui/controls/overlay_fill_content.h"
#include "ui/controls/passive_controls.h"

namespace vostrel {

bool uiChooseFrameDrawer(QviPanel& /*panel*/, PanelControl& control, OverlayAttributes& content,
                         bool& transparent) {
  const QviElement& element = *control.element;
  const std::array<QviColour, 3>& colours = element.frame.colours;
  switch (element.look) {
    case kLookFrameDot:
      // Only a single pixel: a larger plain fill has its own look.
      if (element.width > 1 || element.height > 1) return false;
      content = plainFill(colours[0]);
      transparent = false;
      return true;
    case kLookFrameOutline:
      content = controlDrawing<uiDrawFrameOutline>(control);
      transparent = true;
      return true;
    case kLookFrameFill:
      content = plainFill(colours[0]);
      transparent = false;
      return true;
    case kLookFrameBevel:
      content = controlDrawing<uiDrawFrameBevel>(control);
      transparent = true;
      return true;
    // This look hands over the whole colour array, where the dot, the plain fill and the outline
    // use only the first entry.
    case kLookFrameThreeColours:
      content = threeColourFill(colours);
      transparent = false;
      return true;
    default: return false;
  }
}

void uiDrawFrameOutline(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                        int32_t partH, PanelControl& control, GraphicsSystem& graphics) {
  const QviElement& element = *control.element;
  const QviColour& colour = element.frame.colours[0];
  // The rectangle below keeps the element's full size and the clip cuts it to the part. Drawing it
  // at the part's size would put frame lines along the edges of the repainted area.
  graphics.qvgsSetClipRect(x + partX, y + partY, partW, partH);
  graphics.qvgsFrameRectRgb(destination, x, y, element.width, element.height, colour.red, colour.green, colour.blue);
  graphics.qvgsSetClipRect(0, 0, 0, 0);
}

void uiDrawFrameBevel(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                      int32_t partH, PanelControl& control, GraphicsSystem& graphics) {
  const QviElement& element = *control.element;
  // The first colour is passed as the light one and the second as the dark one; the third is not
  // used by this look.
  const QviColour& light = element.frame.colours[0];
  const QviColour& dark = element.frame.colours[1];
  graphics.qvgsSetClipRect(x + partX, y + partY, partW, partH);
  graphics.qvgsBevelRect(destination, x, y, element.width, element.height, light.red, light.green, light.blue,
                         dark.red, dark.green, dark.blue);
  graphics.qvgsSetClipRect(0, 0, 0, 0);
}

}  // namespace vostrel
