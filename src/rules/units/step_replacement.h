#pragma once

#include <cstdint>

namespace vostrel {

// Values of `replacementClass`: the country pool a unit's losses feed and its
// replacements come from.
inline constexpr uint8_t kInfantryReplacementClass = 1;
inline constexpr uint8_t kMechanizedReplacementClass = 2;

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
