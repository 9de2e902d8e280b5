#pragma once

#include <cstdint>

#include "screens/reinforcements/reinforcement_state.h"
#include "screens/reinforcements/reinforcement_units.h"

namespace vostrel {

// The reinforcements screen's boxes and what stands in them, with the layout
// offset added: the boxes and their entry markers on the background layer,
// the units and the information lines on the foreground. The callers hold
// the display lock.

// The box state picture of each OMA with its clock number and name, the
// entry markers and the selected OMA's information lines.
void drawReinforcementBoxes(const ReinforcementScreenState& state);
// The marker state (usable, unusable, another OMA's) of entry `entry` of
// OMA `oma`; -1 when the entry draws no marker (no hex, or an OMA that
// units only leave by).
int32_t reinforcementMarkerState(const ReinforcementScreenState& state, int16_t oma, int16_t entry);
// The units placed in the boxes, their orders or countdowns and the
// selection frame.
void drawReinforcementUnits(const ReinforcementScreenState& state, const ReinforcementPlacement& placement);

}  // namespace vostrel
