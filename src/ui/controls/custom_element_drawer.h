#pragma once

#include <cstdint>

#include "gfx/presentation/overlays/overlay_slot.h"
#include "ui/interface/interface_records.h"

namespace vostrel {

class GraphicsSystem;

// The overlay content of a custom-drawn control (element kind 7): look 22 a
// picture cut from values 1 to 5, look 23 the animation of value 1, look 25
// the manager's draw callback; all transparent. Another look leaves the
// content unset: false.
bool uiChooseCustomDrawer(QviPanel& panel, PanelControl& control, OverlayAttributes& content, bool& transparent);

// Look 25: hands the manager's draw callback one request naming the element,
// the control's number, the overlay's place and the part being repainted.
void uiDrawCustomElement(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                         int32_t partH, PanelControl& control, GraphicsSystem& graphics);

}  // namespace vostrel
