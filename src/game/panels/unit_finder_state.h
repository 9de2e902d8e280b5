#pragma once

#include <cstdint>

namespace vostrel {

// The unit finder's panel over the bottom strip of the main screen.
struct UnitFinderState {
  int16_t unitFinderOpen = 0;
};

UnitFinderState& unitFinderState();
int16_t isUnitFinderOpen();
// The game loader closes the finder without drawing.
void setUnitFinderOpen(int16_t flag);

}  // namespace vostrel
