#include <algorithm>
#include <array>
#include <optional>

#include "platform/clock/millisecond_clock.h"
#include "ui/control_table/control_repaint.h"
#include "ui/input/input_event_sending.h"
#include "ui/interface/interface_manager.h"
#include "ui/input/key_codes.h"
#include "ui/controls/scroll_bar_control.h"
#include "ui/controls/text_entry_control.h"

namespace vostrel {

namespace {

// The caret of the focused entry changes every fifth tick of 50 ms.
constexpr int32_t kCaretTicks = 5;
// A bar that drives a partner moves faster when its arrows are held.
constexpr int32_t kPartnerArrowStep = 5;

int32_t clampToRange(int64_t value, const QviScrollBarFields& range) {
  return static_cast<int32_t>(std::max<int64_t>(range.minimum, std::min<int64_t>(value, range.maximum)));
}

// Where a navigation key moves the bar, before clamping; nothing when the
// key does not act on a bar of this direction.
std::optional<int64_t> keyedScrollValue(const PanelControl& bar, int32_t code) {
  const QviScrollBarFields& range = bar.element->scrollBar;
  const bool vertical = bar.element->look == kLookVerticalScrollBar;
  const int64_t value = bar.value;
  const int64_t page = range.pageStep;
  switch (code) {
    case kKeyUp:
      if (vertical) return value - 1;
      break;
    case kKeyDown:
      if (vertical) return value + 1;
      break;
    case kKeyLeft:
      if (!vertical) return value - 1;
      break;
    case kKeyRight:
      if (!vertical) return value + 1;
      break;
    // Page Up goes towards the top of a vertical bar but to the right of a horizontal one.
    case kKeyPageUp: return vertical ? value - page : value + page;
    case kKeyPageDown: return vertical ? value + page : value - page;
    case kKeyHome: return range.minimum;
    case kKeyEnd: return range.maximum;
    default: break;
  }
  return std::nullopt;
}

// The key on the panel's first scroll bar, when that bar takes keys.
bool scrollBarKey(QviPanel& panel, int32_t code) {
  const auto bar = std::find_if(panel.controls.begin(), panel.controls.end(),
                                [](const PanelControl& control) { return isKind(control, kElementScrollBar); });
  if (bar == panel.controls.end() || !bar->element->scrollBar.takesKeys) return false;
  const std::optional<int64_t> moved = keyedScrollValue(*bar, code);
  if (!moved) return false;
  setScrollBarValue(*bar, clampToRange(*moved, bar->element->scrollBar));
  // Asked for 0, the bar takes 10 or 11 when its value sits at an end.
  setScrollBarState(*bar, kControlNormal);
  return true;
}

// The event a button's hot key fires: what a click on it reports, without
// changing it.
InputEvent hotKeyEvent(const PanelControl& button, int32_t x, int32_t y, uint32_t time) {
  InputEvent event = pointerEvent(kEventClick, x, y, kEventFlagLeft, time);
  event.elementId = button.elementId;
  event.number = button.number;
  if (button.element->look == kLookCheckBox) {
    event.type = kEventCheckToggled;
    event.extra = button.value;
  } else if (button.element->look == kLookRadioButton) {
    event.type = kEventRadioChosen;
    event.elementId = button.group;
    event.extra = button.number;
  }
  return event;
}

// The first button of each open panel with the hot key fires, whatever its
// state: a screen may disable a button and still answer its key. The space
// bar never fires one (0 is no hot key).
bool fireHotKeys(InterfaceManager& manager, int32_t code, uint32_t time) {
  if (code == 0 || code == kKeySpace) return false;
  int32_t x = 0;
  int32_t y = 0;
  cursorScreenPosition(manager, x, y);
  return visitOpenPanels(manager, [&](QviPanel& panel) {
    const auto button = std::find_if(panel.controls.begin(), panel.controls.end(), [code](const PanelControl& control) {
      return isKind(control, kElementButton) && control.element->button.hotKey == code;
    });
    if (button == panel.controls.end()) return false;
    sendToPanel(panel, hotKeyEvent(*button, x, y, time));
    return true;
  });
}

void blinkCaret(PanelInputState& input) {
  if (!input.focus.isSet()) return;
  input.caretTicks = (input.caretTicks + 1) % kCaretTicks;
  if (input.caretTicks != 0) return;
  PanelControl& entry = *input.focus.control;
  entry.value = entry.value == 1 ? 0 : 1;
  repaintControl(entry);
}

// Whether the part now under the pointer keeps the held part repeating: the
// track keeps going while the pointer slides onto the arrow beyond it.
bool keepsRepeating(int32_t heldPart, int32_t partUnderPointer) {
  switch (heldPart) {
    case kScrollPartDecrease: return partUnderPointer == kScrollPartDecrease;
    case kScrollPartTrackBefore:
      return partUnderPointer == kScrollPartTrackBefore || partUnderPointer == kScrollPartDecrease;
    case kScrollPartTrackAfter:
      return partUnderPointer == kScrollPartTrackAfter || partUnderPointer == kScrollPartIncrease;
    case kScrollPartIncrease: return partUnderPointer == kScrollPartIncrease;
    default: return false;
  }
}

// One tick of a held arrow or track: one step towards the held end, the
// panel told of the new value, and the bar shown at its end once there.
void repeatHeldScrollPart(InterfaceManager& manager, int32_t x, int32_t y, int32_t flags, uint32_t time) {
  PanelInputState& input = manager.input;
  if (!input.capture.isSet()) return;
  PanelControl& bar = *input.capture.control;
  QviPanel& panel = *input.capture.panel;
  const int32_t held = input.capturePart;
  InputEvent event = controlEvent(kEventScrollValue, bar, panel, x, y, flags, time);
  if (!keepsRepeating(held, uiScrollBarPartAt(bar, event.relX, event.relY))) return;

  const QviScrollBarFields& range = bar.element->scrollBar;
  const bool decreasing = held == kScrollPartDecrease || held == kScrollPartTrackBefore;
  const bool arrow = held == kScrollPartDecrease || held == kScrollPartIncrease;
  const int64_t step = arrow ? (bar.partner != nullptr ? kPartnerArrowStep : 1) : range.pageStep;
  const bool canMove = decreasing ? bar.value > range.minimum : bar.value < range.maximum;
  if (canMove) {
    event.extra = clampToRange(int64_t{bar.value} + (decreasing ? -step : step), range);
    setScrollBarValue(bar, event.extra);  // brings the partner along
    sendToPanel(panel, event);
    if (!isStillOpen(manager, &panel)) return;
  } else {
    // Held at the end, the partner is still kept in step with the bar.
    uiUpdateScrollPartner(bar);
  }
  if (decreasing && bar.value <= range.minimum) setScrollBarState(bar, kScrollAtMinimum);
  if (!decreasing && bar.value >= range.maximum) setScrollBarState(bar, kScrollAtMaximum);
}

}  // namespace

void InterfaceManager::uiKey(int32_t code, uint32_t word) {
  const uint32_t time = platform::currentMilliseconds();
  if (input.focus.isSet()) {
    uiTextEntryKey(*this, *input.focus.panel, *input.focus.control, code);
    return;
  }
  if (uiScrollBarKeys(code)) return;
  if (fireHotKeys(*this, code, time)) return;
  int32_t x = 0;
  int32_t y = 0;
  cursorScreenPosition(*this, x, y);
  InputEvent event = pointerEvent(kEventKey, x, y, eventFlagsFromModifiers(word), time);
  event.elementId = code;
  if (styleAsksFor(*this, &QviStyle::keyEvents)) sendToInputCallback(*this, event);
  sendToOpenPanels(*this, event, &QviPanel::keyEvents);
}

void InterfaceManager::uiTimer(uint32_t word) {
  const uint32_t time = platform::currentMilliseconds();
  const int32_t flags = eventFlagsFromModifiers(word);
  int32_t x = 0;
  int32_t y = 0;
  cursorClientPosition(*this, x, y);
  blinkCaret(input);
  if (input.backgroundPress) sendToInputCallback(*this, pointerEvent(kEventHeldTick, x, y, flags, time));
  // Checked after the input callback, which may have closed the hot area's panel.
  const ControlReference armed = input.armed;
  if (armed.isSet() && isStillOpen(*this, armed.panel) && isHotArea(*armed.control)) {
    sendToPanel(*armed.panel, controlEvent(kEventHeldTick, *armed.control, *armed.panel, x, y, flags, time));
  }
  repeatHeldScrollPart(*this, x, y, flags, time);
  const InputEvent tick = pointerEvent(kEventTimer, x, y, flags, time);
  if (styleAsksFor(*this, &QviStyle::timerEvents)) sendToInputCallback(*this, tick);
  sendToOpenPanels(*this, tick, &QviPanel::timerEvents);
}

bool InterfaceManager::uiScrollBarKeys(int32_t code) {
  return visitOpenPanels(*this, [code](QviPanel& panel) { return scrollBarKey(panel, code); });
}

bool InterfaceManager::uiButtonHotKeys(int32_t code) {
  return fireHotKeys(*this, code, platform::currentMilliseconds());
}

}  // namespace vostrel
