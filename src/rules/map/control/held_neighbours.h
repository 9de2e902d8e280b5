#pragma once

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

// Whether test(cell) holds for a neighbour of (column, row) that is a map hex
// with terrain and a side; tried in direction order, stopping at the first.
template <typename Test>
bool anyHeldNeighbour(int column, int row, Test&& test) {
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (cell != nullptr && hasTerrainAndSide(*cell) && test(*cell)) return true;
  }
  return false;
}

// Calls visit(cell) on each of those neighbours.
template <typename Visit>
void forEachHeldNeighbour(int column, int row, Visit&& visit) {
  anyHeldNeighbour(column, row, [&](HexCell& cell) {
    visit(cell);
    return false;
  });
}

}  // namespace vostrel
