#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"
#include "ui/input/input_event.h"

namespace vostrel {

// What a screen's event callback answers for a control's command.
enum ScreenAnswer : int16_t {
  kAnswerFrameworkAction = 0,  // exit, minimise, save the scenario or abandon it, by id
  kAnswerHandled = 2,          // the screen took the command: the control is drawn again
  kAnswerRedrawAll = 3,        // the screen changed much: draw it all again
  kAnswerRedrawAllToo = 4,
  kAnswerScreenClosed = 9,     // the screen was replaced or closed: draw nothing
};

// Routes one input event over the current screen: 0 when none is open, the
// prompt's answer while a prompt is open, 0 after a right press on a list
// field, else 1.
int16_t dispatchScreenEvent(InputEvent& event);
// Runs a clicked control's command through the screen's event callback.
void handleControlCommand(ControlRecord& control, int16_t modifier);
// Asks the state callback for every control's state and draws the ones that
// change; ten or more changes repaint the whole screen once.
void pollControlStates();
// The wheel: the file list's scroll commands, else the magnifier.
int16_t dispatchWheelEvent(InputEvent& event);

}  // namespace vostrel
