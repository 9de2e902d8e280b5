#pragma once

#include <cstdint>

namespace vostrel {

// The class of the sub-state the action cycle stepped last (the combat
// action counts with the combat phase, the combat movement phase with the
// combat movement), -1 before the first step. It lives with the phase state
// and goes back to -1 with it.
int16_t& lastSubStateClass();

}  // namespace vostrel
