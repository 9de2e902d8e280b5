#pragma once

#include <cstdint>

#include "gfx/presentation/overlays/overlay_slot.h"
#include "ui/interface/interface_records.h"

namespace vostrel {

class GraphicsSystem;

// Buttons (element kind 0): radio buttons, check boxes, picture-strip
// buttons, picture buttons with a caption, caption buttons and invisible hot
// areas, by the element's look.

// State -1 (shown only once its screen sets a state), not enabled, value 0.
bool uiInitButtonControl(PanelControl& control);
bool uiChooseButtonDrawer(QviPanel& panel, PanelControl& control, OverlayAttributes& content, bool& transparent);

// The drawers draw nothing in a state outside 0 to 3.
void uiDrawCaptionButton(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                         int32_t partH, PanelControl& control, GraphicsSystem& graphics);
void uiDrawPictureCaptionButton(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY,
                                int32_t partW, int32_t partH, PanelControl& control, GraphicsSystem& graphics);
void uiDrawToggleButton(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                        int32_t partH, PanelControl& control, GraphicsSystem& graphics);

}  // namespace vostrel
