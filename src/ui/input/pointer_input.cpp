#include <algorithm>

#include "ui/input/input_event_sending.h"
#include "ui/interface/interface_manager.h"
#include "ui/input/pointer_targets.h"
#include "ui/controls/scroll_bar_control.h"

// The hit test and the handlers of pointer moves and the wheel.

namespace vostrel {

namespace {

bool contains(const QviPanel& panel, const PanelControl& control, int32_t x, int32_t y) {
  // In 64 bits: positions and sizes come from the definition file.
  const int64_t left = int64_t{panel.x} + control.x;
  const int64_t top = int64_t{panel.y} + control.y;
  return x >= left && x < left + control.element->width && y >= top && y < top + control.element->height;
}

// Calls `visit(panel, control)` for every shown control of the open, visible
// panels, in stack order.
template <typename Visit>
void forEachShownControl(const InterfaceManager& manager, Visit visit) {
  for (int32_t index = 0; index < manager.openCount; ++index) {
    QviPanel* panel = manager.openPanels[static_cast<size_t>(index)];
    if (!panel->visible) continue;
    for (PanelControl& control : panel->controls) {
      if (control.shown && control.state != kControlHidden && control.element != nullptr) visit(*panel, control);
    }
  }
}

// The value a thumb dragged from where it was taken stands for; the
// division rounds toward zero.
int32_t draggedValue(const PanelControl& bar, const PanelInputState& input, int32_t x, int32_t y) {
  const QviElement& element = *bar.element;
  const QviScrollBarFields& range = element.scrollBar;
  const bool vertical = element.look == kLookVerticalScrollBar;
  const int64_t delta = vertical ? int64_t{y} - input.captureStartY : int64_t{x} - input.captureStartX;
  // The thumb travels the bar's length less the two arrows and itself.
  const int64_t track =
      vertical ? int64_t{element.height} - 3 * int64_t{element.width} : int64_t{element.width} - 3 * int64_t{element.height};
  if (track <= 0) return bar.value;
  const int64_t span = int64_t{range.maximum} - range.minimum + 1;
  const int64_t value = input.captureStartValue + delta * span / track;
  return static_cast<int32_t>(std::max<int64_t>(range.minimum, std::min<int64_t>(value, range.maximum)));
}

void dragThumb(InterfaceManager& manager, const PointerMoment& at) {
  const ControlReference bar = manager.input.capture;
  const int32_t value = draggedValue(*bar.control, manager.input, at.x, at.y);
  if (value == bar.control->value) return;
  setScrollBarValue(*bar.control, value);
  InputEvent changed = eventOnControl(kEventScrollValue, bar, at);
  changed.extra = value;
  sendToPanel(*bar.panel, changed);
}

// The pointer is off every button: the armed one shows it can still be
// released on; otherwise the highlight goes, and when `tellPanel` its
// panel hears that the pointer left.
void leaveButtons(InterfaceManager& manager, const PointerMoment& at, bool tellPanel) {
  PanelInputState& input = manager.input;
  if (input.armed.isSet()) {
    moveButton(manager, input.armed, kControlHighlighted);
    return;
  }
  const ControlReference left = input.highlighted;
  if (!left.isSet()) return;
  moveButton(manager, left, kControlNormal);
  input.highlighted.clear();
  if (tellPanel) sendToPanel(*left.panel, eventAtPointer(kEventHover, -1, -1, at));
}

// The pointer over an enabled button while none is held.
void hoverButton(InterfaceManager& manager, const ControlReference& hit, const PointerMoment& at) {
  ControlReference& highlighted = manager.input.highlighted;
  if (highlighted.isSet() && isOutOfReach(*highlighted.control)) {
    highlighted.clear();
    return;
  }
  if (highlighted.refersTo(*hit.control)) {
    moveButton(manager, hit, kControlHighlighted);
    return;
  }
  if (highlighted.isSet()) {
    moveButton(manager, highlighted, kControlNormal);
  } else if (manager.input.backgroundPress) {
    return;  // a press held on no control highlights nothing
  }
  moveButton(manager, hit, kControlHighlighted);
  highlighted = hit;
  sendToPanel(*hit.panel, eventOnControl(kEventHover, hit, at));
}

// The pointer over an enabled button while one is held: the held one looks
// pressed only while the pointer is over it.
void followHeldButton(InterfaceManager& manager, const ControlReference& hit) {
  PanelInputState& input = manager.input;
  if (isOutOfReach(*input.armed.control)) {
    input.armed.clear();
    input.highlighted.clear();
    return;
  }
  moveButton(manager, input.armed, input.armed.refersTo(*hit.control) ? kControlPressed : kControlHighlighted);
}

}  // namespace

ControlReference InterfaceManager::uiHitTest(int32_t x, int32_t y) {
  ControlReference found;
  int64_t foundDepth = -1;  // a depth below 0 never wins
  forEachShownControl(*this, [&](QviPanel& panel, PanelControl& control) {
    const int64_t depth = int64_t{panel.z} + control.z;
    if (depth > foundDepth && contains(panel, control, x, y)) {
      found = {&control, &panel};
      foundDepth = depth;
    }
  });
  return found;
}

bool InterfaceManager::uiPanelOverScreenAt(int32_t x, int32_t y) const {
  bool over = false;
  forEachShownControl(*this, [&](const QviPanel& panel, const PanelControl& control) {
    over = over || (panel.id != kScreenBasePanel && contains(panel, control, x, y));
  });
  return over;
}

void InterfaceManager::uiMouseMove(int32_t x, int32_t y, uint32_t word) {
  const PointerMoment at = pointerMoment(x, y, word, 0);
  const ControlReference hitBefore = uiHitTest(x, y);
  if (input.capture.isSet()) {
    if (input.capturePart == kScrollPartThumb) dragThumb(*this, at);
    return;
  }
  if (!hitBefore.isSet()) {
    leaveButtons(*this, at, false);
    if (input.backgroundPress) {
      sendToInputCallback(*this, plainEvent(kEventDrag, at));
    } else if (styleAsksFor(*this, &QviStyle::moveEvents)) {
      sendToInputCallback(*this, plainEvent(kEventMove, at));
    }
    return;
  }
  const PanelControl& over = *hitBefore.control;
  if (!isKind(over, kElementButton) || !over.enabled) {
    leaveButtons(*this, at, true);
  } else if (!input.armed.isSet()) {
    hoverButton(*this, hitBefore, at);
  } else {
    followHeldButton(*this, hitBefore);
  }
  const ControlReference hit = stillTakesInput(*this, hitBefore);
  if (input.armed.isSet() && isHotArea(*input.armed.control)) {
    if (hit.isSet()) sendToPanel(*input.armed.panel, eventOnControl(kEventDrag, hit, at));
  } else if (input.backgroundPress) {
    sendToInputCallback(*this, plainEvent(kEventDrag, at));
  }
  if (styleAsksFor(*this, &QviStyle::moveEvents)) sendToInputCallback(*this, plainEvent(kEventMove, at));
  sendToOpenPanels(*this, plainEvent(kEventMove, at), &QviPanel::moveEvents);
}

void InterfaceManager::uiMouseWheel(int32_t x, int32_t y, uint32_t word) {
  const PointerMoment at = pointerMoment(x, y, word, 0);
  const ControlReference hit = uiHitTest(x, y);
  if (!hit.isSet()) return;
  // One notch away from the user arrives as 120 at most (88 without Alt);
  // a notch towards the user as a 16-bit negative, far above it.
  const int32_t type = word > 120 ? kEventWheelToward : kEventWheelAway;
  sendToInputCallback(*this, eventAtPointer(type, hit.control->elementId, hit.control->number, at));
}

}  // namespace vostrel
