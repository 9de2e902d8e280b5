#pragma once

#include "screens/reinforcements/reinforcement_state.h"

namespace vostrel {

// Draws the selected unit's counter into each frame of the action pointer
// with the mark of the pending action (the clock number of a move-on order,
// the entry's marker, or the not-possible or blocked marker) and shows the
// pointer; without a selected unit the pointer shows its arrow alone.
void showReinforcementActionPointer(const ReinforcementScreenState& state);

}  // namespace vostrel
