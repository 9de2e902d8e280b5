/*
 * Builds input events and delivers them to the style's callback and to the open panels, and reads
 * the pointer's position. Each delivery passes its own copy of the event, so a change made by one
 * callback does not reach the next. Callbacks may open or close panels, which is why the delivery
 * to all panels goes through the guarded walk.
 */
#include "ui/input/input_event_sending.h"

#include <algorithm>
#include <array>

#include "gfx/system/graphics_system.h"
#include "platform/display/display_window.h"
#include "ui/interface/interface_manager.h"

namespace vostrel {

InputEvent pointerEvent(int32_t type, int32_t x, int32_t y, int32_t flags, uint32_t time) {
  return InputEvent{.type = type, .x = x, .y = y, .relX = x, .relY = y, .flags = flags, .time = time};
}

InputEvent controlEvent(int32_t type, const PanelControl& control, const QviPanel& panel, int32_t x, int32_t y,
                        int32_t flags, uint32_t time) {
  // The control's offset counts from its panel: x 150 with the panel at 100 and the control at 20
  // gives relX 30.
  return InputEvent{.type = type,
                    .elementId = control.elementId,
                    .number = control.number,
                    .x = x,
                    .y = y,
                    .relX = x - control.x - panel.x,
                    .relY = y - control.y - panel.y,
                    .flags = flags,
                    .time = time};
}

void sendToInputCallback(InterfaceManager& manager, InputEvent event) {
  if (manager.inputCallback != nullptr) manager.inputCallback(event);
}

void sendToPanel(const QviPanel& panel, InputEvent event) {
  if (panel.callback != nullptr) panel.callback(event);
}

// Only the first openCount slots count. The pointer is compared, not followed, so a panel that has
// since gone can be asked about.
bool isStillOpen(const InterfaceManager& manager, const QviPanel* panel) {
  const auto end = manager.openPanels.begin() + manager.openCount;
  return panel != nullptr && std::find(manager.openPanels.begin(), end, panel) != end;
}

bool styleAsksFor(const InterfaceManager& manager, bool QviStyle::*wants) {
  return manager.styleSelected && manager.style != nullptr && manager.style->*wants;
}

void sendToOpenPanels(InterfaceManager& manager, const InputEvent& event, bool QviPanel::*wants) {
  visitOpenPanels(manager, [&](const QviPanel& panel) {
    // The flag is read when the panel's turn comes, so a change made by an earlier callback
    // counts.
    if (panel.*wants) sendToPanel(panel, event);
    return false;
  });
}

void cursorScreenPosition(const InterfaceManager& manager, int32_t& x, int32_t& y) {
  // Zeroed first, so that the early return below leaves (0, 0).
  x = y = 0;
  const platform::DisplayWindow* window = manager.graphics != nullptr ? manager.graphics->qvgsGetWindow() : nullptr;
  platform::ScreenPoint position;
  if (window == nullptr || !window->pointerPosition(position)) return;
  x = position.x;
  y = position.y;
}

void cursorClientPosition(const InterfaceManager& manager, int32_t& x, int32_t& y) {
  int32_t screenX = 0;
  int32_t screenY = 0;
  cursorScreenPosition(manager, screenX, screenY);
  // Without a graphics system there is no conversion, and the screen position stands.
  x = screenX;
  y = screenY;
  if (manager.graphics != nullptr) manager.graphics->qvgsScreenToClient(screenX, screenY, x, y);
}

}  // namespace vostrel
