#pragma once

#include <cstdint>

namespace vostrel {

// Whether a country of the side to move still has an item to place on a
// panel: the interdiction panel's kinds (1-3) with bombard 0, the
// bombardment panel's (4-5) with bombard 1, every kind (1-7) with all set.
// Never once the game is finished.
bool hasUnplacedPanelItems(int16_t bombard, int16_t all);

}  // namespace vostrel
