/*
 * Shows a control's text in a panel: the chooser accepts the two label looks, and the drawing it
 * leaves in the overlay content paints the control's text buffer.
 */
#include <algorithm>

#include "gfx/system/graphics_system.h"
#include "ui/control_table/control_draw_contexts.h"
#include "ui/controls/passive_controls.h"

namespace vostrel {

bool uiChooseTextLabelDrawer(QviPanel& /*panel*/, PanelControl& control, OverlayAttributes& content,
                             bool& transparent) {
  const int32_t look = control.element->look;
  if (look != kLookTextLabel && look != kLookTextLabelAlternate) return false;
  content = controlDrawing<uiDrawTextLabel>(control);
  transparent = true;
  return true;
}

void uiDrawTextLabel(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                     int32_t partH, PanelControl& control, GraphicsSystem& graphics) {
  const std::vector<char>& text = control.textBuffer;
  // A label whose buffer could not be made, or one without an end, shows nothing.
  if (std::find(text.begin(), text.end(), '\0') == text.end()) return;
  // The text starts at the overlay's corner whichever part is repainted, so the clip is what keeps
  // glyphs inside that part. It is set back to zeros so that it does not stay for later drawing.
  graphics.qvgsSetClipRect(x + partX, y + partY, partW, partH);
  graphics.qvgsDrawTextLeftAt(control.element->textLabel.font, destination, x, y, text.data());
  graphics.qvgsSetClipRect(0, 0, 0, 0);
}

}  // namespace vostrel
