/*
 * Turns one pointer message into input events and checks controls that were remembered from
 * earlier messages. A handler takes one PointerMoment first and passes it to the builders, so that
 * a press and what follows from it agree in time and flags. References go through stillTakesInput
 * or moveButton again after a callback has run.
 */
#include "ui/input/pointer_targets.h"

#include "platform/clock/millisecond_clock.h"

namespace vostrel {

PointerMoment pointerMoment(int32_t x, int32_t y, uint32_t word, int32_t button) {
  return {.x = x,
          .y = y,
          .modifiers = eventFlagsFromModifiers(word),
          .button = button,
          .time = platform::currentMilliseconds()};
}

InputEvent plainEvent(int32_t type, const PointerMoment& at) {
  return pointerEvent(type, at.x, at.y, at.flags(), at.time);
}

InputEvent eventOnControl(int32_t type, const ControlReference& target, const PointerMoment& at) {
  return controlEvent(type, *target.control, *target.panel, at.x, at.y, at.flags(), at.time);
}

InputEvent eventAtPointer(int32_t type, int32_t elementId, int32_t number, const PointerMoment& at) {
  InputEvent event = plainEvent(type, at);
  event.elementId = elementId;
  event.number = number;
  return event;
}

bool isOutOfReach(const PanelControl& button) {
  return button.state == kControlDisabled || button.state == kControlHidden;
}

ControlReference stillTakesInput(const InterfaceManager& manager, const ControlReference& reference) {
  // The order matters: the panel's and control's fields are read only once the reference is set
  // and the panel open. A disabled control still passes here, though moveButton refuses it.
  const bool takes = reference.isSet() && isStillOpen(manager, reference.panel) && reference.panel->visible &&
                     reference.control->shown && reference.control->state != kControlHidden;
  return takes ? reference : ControlReference{};
}

void moveButton(InterfaceManager& manager, const ControlReference& button, int32_t state) {
  if (!button.isSet() || !isStillOpen(manager, button.panel) || isOutOfReach(*button.control)) return;
  manager.setControlState(*button.control, state);
}

}  // namespace vostrel
