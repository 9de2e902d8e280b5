#pragma once

namespace vostrel {

// The highest step slot whose state is 2 or more (damaged, lost or
// recovering), -1 when none or for an index that names no unit.
int highestDamagedStepIndex(int unit);

// Results of unitReplacementKind.
inline constexpr int kNoReplacementNow = 0;
inline constexpr int kReplaceFromInfantryPool = 1;
inline constexpr int kReplaceFromMechanizedPool = 2;
inline constexpr int kTakesNoReplacements = 15;

// Which pool could replace a step of the unit now. Unless ignoreState, the
// unit must be able to act, supplied this turn and have a damaged step;
// unless force, its pool must hold a point.
int unitReplacementKind(int unit, bool ignoreState, bool force);

}  // namespace vostrel
