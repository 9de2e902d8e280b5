#pragma once

#include <cstdint>

#include "screens/info_popup/info_page.h"

namespace vostrel {

// The parts of a hex's terrain page that stand on their own.

// The headquarters of the side to move whose current area of operations
// holds the hex, each with its hex, and the title over them.
void addTerrainValidHqs(int16_t column, int16_t row, InfoPage& page);

// The cost of entering the hex for movement classes 1 to 5, the cheaper
// road beside each, and the road that was cheaper last.
void addTerrainMovementCosts(int16_t column, int16_t row, InfoPage& page);

}  // namespace vostrel
