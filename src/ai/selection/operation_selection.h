#pragma once

#include <cstdint>

namespace vostrel {

// Chooses an operation for every formation of the side to move, fixes the
// order in which they act this turn and sets the phase cycle to its first
// phase; answers 1.
int16_t selectOperations();

// The weight an operation's priority gives its formation in the acting
// order; -1 for a priority that is never ordered.
int32_t operationPriorityWeight(uint8_t priority);

}  // namespace vostrel
