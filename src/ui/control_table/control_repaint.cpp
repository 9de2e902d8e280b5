/*
 * Turns a repaint request into an overlay invalidation, reached through the manager and graphics
 * system the control points to.
 */
#include "ui/control_table/control_repaint.h"

#include "gfx/system/graphics_system.h"
#include "ui/interface/interface_manager.h"

namespace vostrel {

void repaintControl(const PanelControl& control) {
  if (control.overlay < 0 || control.manager == nullptr || control.manager->graphics == nullptr) return;
  control.manager->graphics->qvgsInvalidateOverlay(control.overlay);
}

}  // namespace vostrel
