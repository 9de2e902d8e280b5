#pragma once

namespace vostrel {

// Losses on a country's pools saturate here.
inline constexpr int kLossAccumulatorCap = 250;

// Takes `steps` losses off the unit (see removeSteps). Out of the editor, the
// present steps among them feed the country pool of the unit's replacement
// class, `autoPool` counts down, and a unit that lost its last step is
// eliminated (the flags go to eliminateUnit) and the stacks and penalty
// values are rebuilt. True when the unit was eliminated; false, with nothing
// changed, for an index that names no unit or a unit whose top step index
// names no slot.
bool applyUnitStepLosses(int unit, int steps, bool onlyHqRebuilds, bool noRebuild);

}  // namespace vostrel
