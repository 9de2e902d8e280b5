#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// For each cell offset 0-63 of an edge-pattern block of the marker sheet,
// the hex edges it draws (bit d for direction d). Every mask occurs once.
extern const std::array<uint8_t, 64> kHexEdgePatternTable;

// The offset whose edges are `mask`, searched from 63 down; 63 for none.
int16_t edgePatternOffset(uint8_t mask);

}  // namespace vostrel
