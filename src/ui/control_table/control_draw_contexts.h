#pragma once

#include <cstdint>

#include "gfx/presentation/overlays/overlay_slot.h"
#include "ui/interface/interface_records.h"

namespace vostrel {

class GraphicsSystem;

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

// A control's drawer: repaints the part (partX, partY, partW, partH) of the
// control's overlay, whose top-left corner stands at (x, y) of `destination`.
using ControlDrawer = void (*)(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY,
                               int32_t partW, int32_t partH, PanelControl& control, GraphicsSystem& graphics);

// The overlay drawing that finds the control by its handle and hands it to
// `draw`; a forgotten handle draws nothing.
template <ControlDrawer draw>
void drawControlByHandle(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                         int32_t partH, int32_t handle, GraphicsSystem& graphics) {
  PanelControl* control = controlDrawContext(handle);
  if (control != nullptr) draw(destination, x, y, partX, partY, partW, partH, *control, graphics);
}

// Overlay content drawn by `draw` for the control, through its draw handle.
template <ControlDrawer draw>
OverlayAttributes controlDrawing(const PanelControl& control) {
  OverlayAttributes content;
  content.kind = kOverlayDrawing;
  content.drawFunction = drawControlByHandle<draw>;
  content.p2 = control.drawHandle;
  return content;
}

// Content that draws nothing: what a drawer choice that refuses a control leaves.
inline OverlayAttributes nothingDrawn() {
  OverlayAttributes content;
  content.kind = kOverlayDrawing;
  return content;
}

// Every drawer choice: fills the content and the transparency flag of the
// control's overlay, or returns false when it does not know the control's
// look (the overlay then draws nothing).
using DrawerChoice = bool (*)(QviPanel& panel, PanelControl& control, OverlayAttributes& content, bool& transparent);

}  // namespace vostrel
