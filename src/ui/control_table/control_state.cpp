/*
 * Changes a control's state and carries the change on to its picture and the input records. The
 * outer call looks the control up and fails if there is none; the setter stores the state before
 * anything is redrawn, and setting the same state again does nothing.
 */
#include "gfx/system/graphics_system.h"
#include "ui/control_table/control_repaint.h"
#include "ui/interface/interface_manager.h"

namespace vostrel {

bool InterfaceManager::uiSetControlState(int32_t panel, int32_t elementId, int32_t number, int32_t state) {
  PanelControl* control = uiFindControl(panel, elementId, number);
  if (control == nullptr) return false;
  setControlState(*control, state);
  return true;
}

void InterfaceManager::setControlState(PanelControl& control, int32_t state) {
  if (control.state == state) return;
  control.state = state;
  // Hiding a control matches neither test, so its enabled flag stays as it was.
  if (state >= kControlNormal && state <= kControlPressed) control.enabled = true;
  if (state == kControlDisabled) control.enabled = false;
  const QviElement* element = control.element;
  const bool button = element != nullptr && element->kind == kElementButton;
  if (button && element->look == kLookPictureStrip) {
    // The strip holds one row per state; the overlay shows the state's row.
    OverlayAttributes content;
    if (state >= kControlNormal && state <= kControlDisabled && graphics != nullptr &&
        graphics->qvgsGetOverlayAttributes(control.overlay, content)) {
      // An element 20 pixels high in state 2 reads its strip from 40 pixels down.
      content.p3 = element->height * state;
      graphics->qvgsSetOverlayAttributes(control.overlay, content);
    }
  } else if (!button || element->look != kLookHotArea) {
    repaintControl(control);
  }
  // A control that can no longer be used must not stay highlighted or armed.
  if (state == kControlDisabled || state == kControlHidden) {
    if (input.highlighted.refersTo(control)) input.highlighted.clear();
    if (input.armed.refersTo(control)) input.armed.clear();
  }
}

}  // namespace vostrel
