#include <algorithm>

#include "ui/control_table/control_repaint.h"
#include "ui/input/input_event_sending.h"
#include "ui/interface/interface_manager.h"
#include "ui/input/pointer_targets.h"
#include "ui/controls/scroll_bar_control.h"
#include "ui/controls/scrolling_text_control.h"

// The button handlers: presses, releases and double clicks of the left and
// right buttons. Every callback may open, close or change panels, so after
// each one a reference is used again only through stillTakesInput or
// moveButton, or through the input state that closing and state changes keep.

namespace vostrel {

namespace {

void pressButton(InterfaceManager& manager, const ControlReference& hit, const PointerMoment& at) {
  PanelControl& button = *hit.control;
  if (!button.enabled || isOutOfReach(button)) return;
  PanelInputState& input = manager.input;
  for (const ControlReference* previous : {&input.highlighted, &input.armed}) {
    if (!previous->refersTo(button)) moveButton(manager, *previous, kControlNormal);
  }
  manager.setControlState(button, kControlPressed);
  input.highlighted = hit;
  input.armed = hit;
  if (isHotArea(button)) sendToPanel(*hit.panel, eventOnControl(kEventPress, hit, at));
}

// The state a press on the part puts the bar in; normal when the part does
// nothing at the bar's value.
int32_t heldStateFor(const PanelControl& bar, int32_t part) {
  const QviScrollBarFields& range = bar.element->scrollBar;
  const bool aboveMinimum = bar.value > range.minimum;
  const bool belowMaximum = bar.value < range.maximum;
  switch (part) {
    case kScrollPartDecrease: return aboveMinimum ? kScrollDecreaseHeld : kControlNormal;
    case kScrollPartTrackBefore: return aboveMinimum ? kScrollTrackBeforeHeld : kControlNormal;
    case kScrollPartThumb: return kScrollThumbHeld;
    case kScrollPartTrackAfter: return belowMaximum ? kScrollTrackAfterHeld : kControlNormal;
    case kScrollPartIncrease: return belowMaximum ? kScrollIncreaseHeld : kControlNormal;
    default: return kControlNormal;
  }
}

void pressScrollBar(InterfaceManager& manager, const ControlReference& hit, const PointerMoment& at) {
  PanelControl& bar = *hit.control;
  const int32_t part = uiScrollBarPartAt(bar, at.x - hit.panel->x - bar.x, at.y - hit.panel->y - bar.y);
  const int32_t held = heldStateFor(bar, part);
  if (held == kControlNormal) return;
  PanelInputState& input = manager.input;
  if (part == kScrollPartThumb) {
    input.captureStartX = at.x;
    input.captureStartY = at.y;
    input.captureStartValue = bar.value;
  }
  setScrollBarState(bar, held);
  input.capture = hit;
  input.capturePart = part;
}

// The entry's look follows the focus as well as its state, so it is drawn
// again even when the state stays.
void setEntryState(InterfaceManager& manager, PanelControl& entry, int32_t state) {
  manager.setControlState(entry, state);
  repaintControl(entry);
}

void focusTextEntry(InterfaceManager& manager, const ControlReference& hit) {
  PanelControl& entry = *hit.control;
  PanelInputState& input = manager.input;
  if (input.focus.refersTo(entry) || entry.state == kControlDisabled) return;
  if (input.focus.isSet()) setEntryState(manager, *input.focus.control, kControlNormal);
  input.focus = hit;
  setEntryState(manager, entry, kControlHighlighted);
  // What the entry held when it took the focus, so that its screen can go back to it.
  input.savedText.fill('\0');
  const size_t kept = std::min(entry.textBuffer.size(), input.savedText.size() - 1);
  std::copy_n(entry.textBuffer.begin(), kept, input.savedText.begin());
}

// The row of a scrolling text under the pointer; negative when there is none.
int32_t rowUnderPointer(const ControlReference& hit, const PointerMoment& at) {
  return scrollingTextRowAt(*hit.control, *hit.panel, at.y);
}

void chooseRow(const ControlReference& hit, const PointerMoment& at) {
  PanelControl& text = *hit.control;
  const int32_t row = rowUnderPointer(hit, at);
  if (row < 0 || row == text.value || row >= text.rowCount) return;
  text.value = row;
  repaintControl(text);
  sendToPanel(*hit.panel, eventOnControl(kEventRowChosen, hit, at));
}

// Ends a press that hit no control; true when there was one.
bool endBackgroundPress(InterfaceManager& manager, const PointerMoment& at) {
  if (!manager.input.backgroundPress) return false;
  manager.input.backgroundPress = false;
  sendToInputCallback(manager, plainEvent(kEventClick, at));
  return true;
}

void releaseHotArea(InterfaceManager& manager, const PointerMoment& at) {
  const ControlReference area = manager.input.armed;
  if (!area.isSet() || !isHotArea(*area.control)) return;
  sendToPanel(*area.panel, eventAtPointer(kEventClick, area.control->elementId, area.control->number, at));
  moveButton(manager, area, kControlNormal);
  manager.input.armed.clear();
  manager.input.highlighted.clear();
}

// The armed button goes back to normal and is no longer armed.
void disarm(InterfaceManager& manager) {
  moveButton(manager, manager.input.armed, kControlNormal);
  manager.input.armed.clear();
}

// Another radio button of the group gives up its choice to this one.
void chooseRadioButton(QviPanel& panel, PanelControl& button) {
  const auto chosenBefore = std::find_if(panel.controls.begin(), panel.controls.end(), [&](const PanelControl& other) {
    return &other != &button && isKind(other, kElementButton) && other.element->look == kLookRadioButton &&
           other.group == button.group && other.value == 1;
  });
  if (chosenBefore != panel.controls.end()) {
    chosenBefore->value = 0;
    repaintControl(*chosenBefore);
  }
  button.value = 1;
  repaintControl(button);
}

// A press and a release on the same enabled button.
void clickArmedButton(InterfaceManager& manager, const ControlReference& hit, const PointerMoment& at) {
  PanelControl& button = *hit.control;
  InputEvent click = eventOnControl(kEventClick, hit, at);
  switch (button.element->look) {
    case kLookCheckBox:
      button.value = button.value == 0 ? 1 : 0;
      repaintControl(button);
      click.type = kEventCheckToggled;
      click.extra = button.value;
      break;
    case kLookRadioButton:
      chooseRadioButton(*hit.panel, button);
      click.type = kEventRadioChosen;
      click.elementId = button.group;
      click.extra = button.number;
      break;
    default: break;
  }
  moveButton(manager, hit, kControlHighlighted);
  manager.input.armed.clear();
  sendToPanel(*hit.panel, click);
}

// A right press gives up the held button: its panel hears that the pointer
// left it.
void cancelHeldButton(InterfaceManager& manager, const PointerMoment& at) {
  PanelInputState& input = manager.input;
  if (!input.armed.isSet()) return;
  const ControlReference highlighted = input.highlighted;
  disarm(manager);
  input.highlighted.clear();
  if (!highlighted.isSet()) return;
  PointerMoment withoutButton = at;
  withoutButton.button = 0;
  sendToPanel(*highlighted.panel, eventAtPointer(kEventHover, -1, -1, withoutButton));
}

// Every button message is first announced to the input callback, which may
// close or change panels: the control hit before it counts only while it
// still takes input.
ControlReference hitAfterAnnouncing(InterfaceManager& manager, const PointerMoment& at, int32_t type) {
  const ControlReference hitBefore = manager.uiHitTest(at.x, at.y);
  sendToInputCallback(manager, plainEvent(type, at));
  return stillTakesInput(manager, hitBefore);
}

void startBackgroundPress(InterfaceManager& manager, const PointerMoment& at) {
  sendToInputCallback(manager, plainEvent(kEventPress, at));
  manager.input.backgroundPress = true;
}

}  // namespace

void InterfaceManager::uiLeftButtonDown(int32_t x, int32_t y, uint32_t word) {
  const PointerMoment at = pointerMoment(x, y, word, kEventFlagLeft);
  const ControlReference hit = hitAfterAnnouncing(*this, at, kEventLeftDown);
  if (!hit.isSet()) {
    startBackgroundPress(*this, at);
    return;
  }
  switch (hit.control->element->kind) {
    case kElementButton: pressButton(*this, hit, at); break;
    case kElementScrollBar: pressScrollBar(*this, hit, at); break;
    case kElementTextEntry: focusTextEntry(*this, hit); break;
    case kElementScrollingText: chooseRow(hit, at); break;
    default: break;
  }
}

void InterfaceManager::uiLeftButtonUp(int32_t x, int32_t y, uint32_t word) {
  const PointerMoment at = pointerMoment(x, y, word, kEventFlagLeft);
  const ControlReference hitBefore = hitAfterAnnouncing(*this, at, kEventLeftUp);
  if (input.capture.isSet()) {
    PanelControl& bar = *input.capture.control;
    // Asking for normal settles the bar at an end of its range when it is there.
    if (bar.state != kControlDisabled) setScrollBarState(bar, kControlNormal);
    input.capture.clear();
  }
  const bool pressedOnNothing = endBackgroundPress(*this, at);
  releaseHotArea(*this, at);
  const ControlReference hit = stillTakesInput(*this, hitBefore);
  if (hit.isSet() && input.armed.refersTo(*hit.control)) {
    clickArmedButton(*this, hit, at);
  } else if (hit.isSet()) {
    disarm(*this);
  } else if (input.armed.isSet()) {
    disarm(*this);
    input.highlighted.clear();
  } else if (pressedOnNothing) {
    input.highlighted.clear();
  }
}

void InterfaceManager::uiLeftDoubleClick(int32_t x, int32_t y, uint32_t word) {
  const PointerMoment at = pointerMoment(x, y, word, kEventFlagLeft);
  const ControlReference hit = uiHitTest(x, y);
  if (!hit.isSet()) {
    sendToInputCallback(*this, plainEvent(kEventDoubleClick, at));
    return;
  }
  PanelControl& text = *hit.control;
  if (!isKind(text, kElementScrollingText)) return;
  // Unlike the press, a double click may choose a row below the last one.
  const int32_t row = rowUnderPointer(hit, at);
  if (row >= 0 && row != text.value) {
    text.value = row;
    repaintControl(text);
  }
  sendToPanel(*hit.panel, eventOnControl(kEventRowActivated, hit, at));
}

void InterfaceManager::uiRightButtonDown(int32_t x, int32_t y, uint32_t word) {
  const PointerMoment at = pointerMoment(x, y, word, kEventFlagRight);
  const ControlReference hit = hitAfterAnnouncing(*this, at, kEventRightDown);
  if (!hit.isSet()) {
    cancelHeldButton(*this, at);
    startBackgroundPress(*this, at);
  } else if (isHotArea(*hit.control)) {
    cancelHeldButton(*this, at);
    if (!stillTakesInput(*this, hit).isSet()) return;
    sendToPanel(*hit.panel, eventOnControl(kEventPress, hit, at));
    if (!stillTakesInput(*this, hit).isSet()) return;
    input.highlighted = hit;
    input.armed = hit;
  } else if (isKind(*hit.control, kElementScrollingText)) {
    cancelHeldButton(*this, at);
    if (input.backgroundPress) sendToInputCallback(*this, plainEvent(kEventClick, at));
    if (stillTakesInput(*this, hit).isSet()) sendToPanel(*hit.panel, eventOnControl(kEventRowActivated, hit, at));
  }
}

void InterfaceManager::uiRightButtonUp(int32_t x, int32_t y, uint32_t word) {
  const PointerMoment at = pointerMoment(x, y, word, kEventFlagRight);
  sendToInputCallback(*this, plainEvent(kEventRightUp, at));
  endBackgroundPress(*this, at);
  releaseHotArea(*this, at);
}

// The press that comes with the same message has done all there is to do.
void InterfaceManager::uiRightDoubleClick(int32_t, int32_t, uint32_t) {}

}  // namespace vostrel
