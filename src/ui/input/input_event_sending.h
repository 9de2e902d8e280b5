#pragma once

#include <array>
#include <cstdint>

#include "ui/input/input_event.h"
#include "ui/interface/interface_manager.h"
#include "ui/interface/interface_records.h"

namespace vostrel {

// An event not bound to a control: ids 0, 0, rel equal to the position.
InputEvent pointerEvent(int32_t type, int32_t x, int32_t y, int32_t flags, uint32_t time);
// An event bound to a control of an open panel: its ids, and rel the position
// less the control's offset and the panel's origin.
InputEvent controlEvent(int32_t type, const PanelControl& control, const QviPanel& panel, int32_t x, int32_t y,
                        int32_t flags, uint32_t time);

// To the style's input callback, when one is installed.
void sendToInputCallback(InterfaceManager& manager, InputEvent event);
// To the panel's callback, when it has one.
void sendToPanel(const QviPanel& panel, InputEvent event);
// Whether the panel is still on the open stack (a callback may have closed it).
bool isStillOpen(const InterfaceManager& manager, const QviPanel* panel);

// Visits each panel open when the walk starts and still open when its turn
// comes, bottom first: a callback may open or close panels meanwhile, and
// no panel is visited twice. True when any visit answered true.
template <typename Visit>
bool visitOpenPanels(InterfaceManager& manager, Visit visit) {
  const std::array<QviPanel*, kMaxOpenPanels> atStart = manager.openPanels;
  const int32_t count = manager.openCount;
  bool any = false;
  for (int32_t index = 0; index < count; ++index) {
    QviPanel* panel = atStart[static_cast<size_t>(index)];
    if (isStillOpen(manager, panel) && visit(*panel)) any = true;
  }
  return any;
}

// Whether a selected style wants the events that `wants` names.
bool styleAsksFor(const InterfaceManager& manager, bool QviStyle::*wants);

// To every open panel whose flag `wants` is set, by visitOpenPanels.
void sendToOpenPanels(InterfaceManager& manager, const InputEvent& event, bool QviPanel::*wants);

// The pointer's position on the screen, and in the window's client area;
// (0, 0) when no window knows it.
void cursorScreenPosition(const InterfaceManager& manager, int32_t& x, int32_t& y);
void cursorClientPosition(const InterfaceManager& manager, int32_t& x, int32_t& y);

}  // namespace vostrel
