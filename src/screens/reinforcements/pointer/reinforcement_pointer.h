#pragma once

#include <cstdint>

#include "screens/reinforcements/reinforcement_state.h"
#include "screens/reinforcements/reinforcement_units.h"

namespace vostrel {

// What a press at (x, y), relative to the layout origin, would do with the
// screen as it stands and the units placed as `placement` shows them.
ReinforcementHover findReinforcementHover(const ReinforcementScreenState& state,
                                          const ReinforcementPlacement& placement, int32_t x, int32_t y);

// The unit that waits at OMA `oma` of `side` may be ordered in through its
// entry `entry` (0-2): the entry exists, the OMA takes entries and the enemy
// does not hold its hex.
int16_t reinforcementEntryMark(int16_t side, int16_t oma, int16_t entry);

// Carries out the hover's pending action on the screen state (the orders are
// written into the selected unit's record). True when something changed.
bool performReinforcementAction(ReinforcementScreenState& state);

}  // namespace vostrel
