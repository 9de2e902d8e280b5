#pragma once

#include <cstdint>

namespace vostrel {

// The map view origin a loaded game stored, handed out once to the first
// screen that asks for it. -1 means none.
void setSavedViewOrigin(int16_t column, int16_t row);

// With `forget` only drops the stored origin. Otherwise hands it out and drops
// it. In the 1280 x 1024 layout a stored origin is first kept inside the map
// for the view's 35 x 27 hexes, and never below 0.
void takeSavedViewOrigin(int16_t& column, int16_t& row, bool forget);

}  // namespace vostrel
