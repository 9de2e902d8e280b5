#pragma once

#include "screens/reinforcements/reinforcement_state.h"

namespace vostrel {

// Right of the boxes, for the selected unit: its formation panel (its group,
// or a headquarters' formation with its area slots) over its unit
// information panel; the area is cleared while no unit is selected.
void drawReinforcementPanels(const ReinforcementScreenState& state);

}  // namespace vostrel
