#pragma once

namespace vostrel {

// Recomputes the selection's move fields (movement type, operation points,
// step cost limit, penalty scale, lane, transport, attack and defence totals)
// from its moving units and marks the record selected. Returns the number of
// moving units.
int computeStackMoveParameters();

}  // namespace vostrel
