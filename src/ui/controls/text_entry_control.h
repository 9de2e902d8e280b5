#pragma once

#include <cstdint>

#include "gfx/presentation/overlays/overlay_slot.h"
#include "ui/interface/interface_records.h"

namespace vostrel {

class GraphicsSystem;
class InterfaceManager;

// Text entries (element kind 1): a single-line field (look 6) or one whose
// text wraps (look 7), optionally numeric and linked to a scroll bar.

// State 3 when the element starts disabled, else -1; not enabled.
bool uiInitTextEntry(PanelControl& control);
bool uiChooseTextEntryDrawer(QviPanel& panel, PanelControl& control, OverlayAttributes& content, bool& transparent);
// A key for the focused entry: edits its text, reports event 15 to the
// panel and repaints; false when the key was refused.
bool uiTextEntryKey(InterfaceManager& manager, QviPanel& panel, PanelControl& control, int32_t key);
void uiDrawTextEntry(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                     int32_t partH, PanelControl& control, GraphicsSystem& graphics);

}  // namespace vostrel
