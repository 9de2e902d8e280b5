#pragma once

#include <cstdint>

namespace vostrel {

// The artillery and headquarters moves take the current formation's units of
// one type in list order, one per call: the first that is in play, has not
// had its move and has the operation points to make one. -1 when none is left.
int nextRearMover(uint8_t unitType);

}  // namespace vostrel
