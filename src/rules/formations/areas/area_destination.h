#pragma once

#include "data/records/map/hex_cell.h"

namespace vostrel {

// Whether the unit may be placed on (column, row) when it is brought back into
// its area: inside the marked area, held by `holder`, supplied for the unit's
// country, with no neighbour held by a side other than `friendSide`, with room
// in the stack and open to the unit's movement class.
bool isAreaDestination(int unit, int column, int row, int holder, int friendSide);

// Whether the hex carries a major, minor or lesser road.
bool hasAnyRoad(const HexCell& cell);

struct NeighbourRoutes {
  int roads = 0;      // neighbours with a major, minor or lesser road
  int railroads = 0;  // neighbours with a railroad
};

NeighbourRoutes countNeighbourRoutes(int column, int row);

}  // namespace vostrel
