#pragma once

#include <cstdint>

#include "ui/interface_records.h"

namespace vostrel {

// An overlay drawn by a callback carries one 32-bit value to it, too small
// for a control's address, so a drawn control is reached through a handle.
// The render thread looks handles up while the game thread opens and closes
// panels; the table is locked for both.

// A handle for the control, or -1 when every handle is taken.
int32_t registerControlDrawContext(PanelControl& control);
// After this the control's handles find nothing, so an overlay left behind
// can no longer reach it.
void forgetControlDrawContext(const PanelControl& control);
// Null when the handle names no control.
PanelControl* controlDrawContext(int32_t handle);

}  // namespace vostrel
