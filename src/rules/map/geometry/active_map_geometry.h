#pragma once

#include <cstdint>

#include "rules/map/geometry/hex_geometry.h"

namespace vostrel {

// The geometry the rules use on the loaded scenario: bounded by the active
// scenario's play area, or by the battle's end column and row for the whole map.

int16_t stepHex(int16_t& column, int16_t& row, int direction, int noBounds);
void listNeighbourHexes(int32_t column, int32_t row, NeighbourList& out);
void listNeighbourHexesOnMap(int32_t column, int32_t row, NeighbourList& out);

}  // namespace vostrel
