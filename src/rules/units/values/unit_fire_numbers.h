#pragma once

namespace vostrel {

// To-hit numbers on one die; 0 means the unit has none. Unless `raw` is set,
// a unit attached to its formation's headquarters gets that headquarters'
// die bonus.

// The direct-attack number, at least 1 after the bonus; 7 (never hits) while
// the unit shows an unknown type's values.
int unitDirectAttackNumber(int unit, bool raw);

// The indirect-fire number with `modifier` added, kept within 1..6.
int unitIndirectFireNumber(int unit, int modifier, bool raw);

}  // namespace vostrel
