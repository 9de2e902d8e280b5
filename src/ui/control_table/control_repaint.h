#pragma once

#include "ui/interface/interface_records.h"

namespace vostrel {

// Has the control's overlay drawn again with the next frame; nothing for a
// control without an overlay.
void repaintControl(const PanelControl& control);

}  // namespace vostrel
