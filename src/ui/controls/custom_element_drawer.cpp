/*
 * Gives custom elements their overlay content and forwards the painting of callback elements. The
 * chooser copies the element's values into a picture or animation, or installs the drawer, which
 * then runs for a part being repainted and calls back with the clip set to that part.
 */
#include "ui/controls/custom_element_drawer.h"

#include "gfx/system/graphics_system.h"
#include "ui/control_table/control_draw_contexts.h"
#include "ui/interface/interface_manager.h"

namespace vostrel {

bool uiChooseCustomDrawer(QviPanel& /*panel*/, PanelControl& control, OverlayAttributes& content,
                          bool& transparent) {
  const QviElement& element = *control.element;
  const std::array<int32_t, 5>& values = element.custom.values;
  switch (element.look) {
    case kLookCustomPicture:
      content = {};
      content.kind = kOverlayPicture;
      content.p1 = values[0];
      content.p2 = values[1];
      content.p3 = values[2];
      content.p4 = values[3];
      content.p5 = values[4];
      break;
    case kLookCustomAnimation:
      content = {};
      content.kind = kOverlayAnimation;
      content.p1 = values[0];
      break;
    case kLookCustomCallback: content = controlDrawing<uiDrawCustomElement>(control); break;
    default: return false;
  }
  transparent = true;
  return true;
}

void uiDrawCustomElement(int32_t /*destination*/, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                         int32_t partH, PanelControl& control, GraphicsSystem& graphics) {
  if (control.manager == nullptr || control.manager->drawCallback == nullptr) return;
  const QviElement& element = *control.element;
  // x and y are places in the destination, partX and partY offsets from them. The offset goes in
  // twice, before the element's size and again before the part's.
  DrawRequest request{element.id, control.number, x, y, partX, partY, element.width, element.height,
                      partX, partY, partW, partH};
  graphics.qvgsSetClipRect(x + partX, y + partY, partW, partH);
  control.manager->drawCallback(request);
  // A clip of no size switches clipping off again for later drawing.
  graphics.qvgsSetClipRect(0, 0, 0, 0);
}

}  // namespace vostrel
