#pragma once

#include <cstdint>

#include "ui/input/input_event.h"

namespace vostrel {

// The reinforcements screen's entry points. Screens 136 and 138 open it with
// opener kind 0 (back to the map, 102), screen 137 with kind 1 (back to the
// editor's operational data page, 33).

inline constexpr int16_t kReinforcementResume = 311;
inline constexpr int16_t kReinforcementAlertButton = 321;
inline constexpr int16_t kReinforcementStandardButton = 322;
inline constexpr int16_t kReinforcementArrivingButton = 323;
inline constexpr int16_t kReinforcementBoxArea = 34;
inline constexpr int16_t kReinforcementFormationButton = 327;
inline constexpr int16_t kReinforcementShiftBack = 325;
inline constexpr int16_t kReinforcementShiftForward = 326;

inline constexpr int16_t kReinforcementEditorTestScreen = 137;

// Opens the screen for the side to move; nothing opens when its buttons
// picture cannot be loaded.
void openReinforcementsScreen(int16_t openerKind);
// The opener of screens 136, 137 and 138 by their number.
void openReinforcementsScreenNumber(int16_t screen);
void drawReinforcementScreen();
int16_t handleReinforcementCommand(int16_t id, int16_t modifier);
int16_t queryReinforcementControlState(int16_t id);

// True while this screen is the current one: the screen switch hands it
// every input event and the main screen's panels do not draw.
bool isReinforcementScreenOpen();
// Follows the pointer over the boxes: finds what a press would do there and
// shows it on the pointer.
void clickReinforcementMap(InputEvent& event);

// Places the units and draws the boxes, map layer, close-ups and panels
// again after a change.
void refreshReinforcementScreen();

}  // namespace vostrel
