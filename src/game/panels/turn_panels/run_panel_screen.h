#pragma once

#include "ui/control_table/control_layout.h"
#include "ui/control_table/control_record.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

// What the computer-turn and replay panels share: a small screen of run
// buttons beside the overview map, drawn from "ButtonsCombat.bmp".

// Lays the table out for the current display layout, loads the buttons
// picture into the screen's buttons slot and opens the screen on a cleared
// work picture; false, with the screen left as it was, when the picture
// cannot be loaded.
bool openRunPanelScreen(ControlRecord* table, const ControlLayoutOverride* largeLayout, ScreenDrawCallback draw,
                        ScreenEventCallback event, ScreenStateCallback state);

}  // namespace vostrel
