#pragma once

#include "screens/reinforcements/reinforcement_state.h"

namespace vostrel {

class GraphicsSystem;

// With the formation display on and a unit selected, tints into the overlay
// picture the edge of the area the unit's formation is held to (black one
// hex out, red two out) and the hexes of the highlighted formation's units on
// the map (their neighbours black; green for the selected unit's group,
// yellow for the others). True when it tinted anything. The caller holds
// the display lock and has cleared the overlay picture.
bool paintReinforcementFormation(GraphicsSystem& graphics, const ReinforcementScreenState& state);

}  // namespace vostrel
