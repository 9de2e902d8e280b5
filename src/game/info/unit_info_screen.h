#pragma once

#include <cstdint>

#include "ui/input/input_event.h"

namespace vostrel {

// The unit information screen (screen 128): the order of battle of one
// nation at a time, formation by formation or its naval units, with a status
// line and the information panel of the unit last clicked.

inline constexpr int16_t kUnitInfoScreenId = 128;

// Whether the current country has a formation the screen can show.
bool isUnitInfoScreenAvailable();
// Opens the screen on the current country's first formation. A country
// without one gets no screen: the view goes back where Resume would take it.
void openUnitInfoScreen();
bool isUnitInfoScreenCurrent();

// The screen's callbacks.
void unitInfoDraw();
int16_t unitInfoButtonEvent(int16_t id, int16_t modifier);
int16_t unitInfoControlState(int16_t id);

// The command areas: the unit lists (439), the list mode switch (440) and the
// nation tabs (441), each with the pointer of a left press.
void unitInfoListAreaEvent(int16_t id, InputEvent& event);
void unitInfoToggleAreaEvent(int16_t id, InputEvent& event);
void unitInfoNationAreaEvent(int16_t id, InputEvent& event);
// Gives the three command areas their handlers.
void installUnitInfoAreas();

}  // namespace vostrel
