#pragma once

#include <cstdint>

namespace vostrel {

// The side's gun best placed to fire at the hex, and the hex it fires from,
// by a fresh fire matrix of guns that fire from their own operation's area;
// false when none can.
bool findSupportArtillery(int column, int row, int16_t& unit, int16_t& fireColumn, int16_t& fireRow);

}  // namespace vostrel
