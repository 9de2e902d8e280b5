#pragma once

#include <cstdint>

namespace vostrel {

// Where the parts of the main screen that its controls do not cover stand in
// the current display layout.
struct ScreenPlace {
  int32_t x = 0;
  int32_t y = 0;
};

// The side bar under the map, left of the unit finder.
ScreenPlace sideBarOrigin();
// The hex view panel's background, right of the hexside buttons.
ScreenPlace hexViewPanelOrigin();
// The hex stack panel in the right column, under the unit command bar.
ScreenPlace hexStackPanelOrigin();
// The unit/formation panel above the unit command bar.
ScreenPlace formationPanelOrigin();
// The top bar at the head of the right column.
ScreenPlace topBarOrigin();
// The shorter column the stack panel shows while a battle is set up.
ScreenPlace battleStackColumnOrigin();
// The battle panel in the bottom strip, and the combat table box beside it.
ScreenPlace battlePanelOrigin();
ScreenPlace combatTableBoxOrigin();

}  // namespace vostrel
