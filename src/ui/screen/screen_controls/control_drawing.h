#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"
#include "ui/screen/screen_pictures.h"

namespace vostrel {

// Draws every control of the current screen that is not hidden in both its
// states, measuring those of width 0; `resetHover` clears their hover and
// armed bits and leaves the repaint to the caller (openScreen), else the
// whole screen is repainted.
void drawScreenControls(int16_t resetHover);
// Draws every control not hidden in both states and repaints the screen.
void redrawScreenControls(bool takeLock);
// The state poll, inside the display lock when asked.
void refreshScreenControls(bool takeLock);
// Sets the width and height of an entry field or static text from its text.
void measureControl(ControlRecord& control);
// The rectangle a control's drawing covers: its own, with the frame that
// entry fields and page controls draw beyond it.
ScreenRect controlDrawnArea(const ControlRecord& control);
// Draws one control in its requested state; `noInvalidate` leaves the
// repaint to the caller.
void drawControl(ControlRecord& control, bool noInvalidate);

}  // namespace vostrel
