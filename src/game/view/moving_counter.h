#pragma once

#include <cstdint>

namespace vostrel {

// Draws the counter of the stack being moved into the map surface, between
// the hex it leaves and the next.
void drawMovingCounter(int32_t picture);

}  // namespace vostrel
