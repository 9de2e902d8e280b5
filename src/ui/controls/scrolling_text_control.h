#pragma once

#include <cstdint>

#include "gfx/presentation/overlays/overlay_slot.h"
#include "ui/interface/interface_records.h"

namespace vostrel {

class GraphicsSystem;

// Scrolling texts (element kind 3): a framed list of one-line rows (1,024
// rows of 40 bytes) with one selected row and a scroll offset in pixels.
inline constexpr int32_t kScrollingTextRowBytes = 40;
inline constexpr int32_t kBackgroundPicture = 27;
inline constexpr int32_t kBackgroundFill = 28;

// State 0, enabled, no row selected (-1), offset 0, no rows, the row buffer
// allocated and the element's visible row count worked out; false when the
// buffer cannot be had (the control then takes no rows).
bool uiInitScrollingText(PanelControl& control);
bool uiChooseScrollingTextDrawer(QviPanel& panel, PanelControl& control, OverlayAttributes& content,
                                 bool& transparent);
void uiDrawScrollingText(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                         int32_t partH, PanelControl& control, GraphicsSystem& graphics);

// The row under a client y, counting the scroll offset (rounded toward zero).
int32_t scrollingTextRowAt(const PanelControl& control, const QviPanel& panel, int32_t y);

}  // namespace vostrel
