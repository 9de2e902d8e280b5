#pragma once

#include <cstdint>

#include "ui/input/input_event.h"
#include "ui/input/input_event_sending.h"
#include "ui/interface/interface_manager.h"
#include "ui/interface/interface_records.h"

namespace vostrel {

// What the pointer handlers share: the moment a handler builds its events
// at, and the questions they ask of controls, references and the style.

// The pointer position, the flags and the one time of every event a handler builds.
struct PointerMoment {
  int32_t x = 0;
  int32_t y = 0;
  int32_t modifiers = 0;  // Ctrl, Shift and Alt as event flags
  int32_t button = 0;     // the handler's button bit, 0 for none
  uint32_t time = 0;

  int32_t flags() const { return modifiers | button; }
};

PointerMoment pointerMoment(int32_t x, int32_t y, uint32_t word, int32_t button);

// An event not bound to a control, at the moment.
InputEvent plainEvent(int32_t type, const PointerMoment& at);
// An event with the control's ids and rel relative to it and its panel.
InputEvent eventOnControl(int32_t type, const ControlReference& target, const PointerMoment& at);
// An event with the given ids whose rel is the pointer position itself, as
// the leave, hot-area release and wheel events carry it.
InputEvent eventAtPointer(int32_t type, int32_t elementId, int32_t number, const PointerMoment& at);

// A button the handlers leave alone: its screen disabled or hid it.
bool isOutOfReach(const PanelControl& button);

// The reference while its panel is open and visible and its control shown,
// else none: a callback may have closed, hidden or changed them since the
// reference was taken.
ControlReference stillTakesInput(const InterfaceManager& manager, const ControlReference& reference);

// Puts a referenced button into `state` unless its panel was closed or its
// screen disabled or hid it meanwhile.
void moveButton(InterfaceManager& manager, const ControlReference& button, int32_t state);

}  // namespace vostrel
