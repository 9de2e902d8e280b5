/*
 * Adds minor road marks along major roads: the walk picks the major road hexes, then each of their
 * sides is checked against the neighbour across it. Marks are set and never taken away, so a
 * second run changes nothing.
 */
#include "editor/map/hexside_crossings.h"

#include <cstddef>

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

void markCrossingsOf(int column, int row, HexCell& cell) {
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    // A neighbour off the play area comes as (-1, -1); a play area read from
    // a file may also reach past the map.
    const HexCell* neighbour = hexAt(gameDatabase().hexMap, neighbours[direction].column, neighbours[direction].row);
    if (neighbour == nullptr || !hasTerrainAndSide(*neighbour)) continue;
    if (hexField(cell, hexsideField(direction, kMajorRoadSide)) == 0) continue;
    // Both the side and the hex's own mark are needed: printRoad, for one, draws nothing for a hex
    // whose mark is 0, whatever its sides hold.
    setHexField(cell, hexsideField(direction, kMinorRoadSide), 1);
    setHexField(cell, kMinorRoad, 1);
  }
}

}  // namespace

void markHexsideCrossings() {
  HexMap& map = gameDatabase().hexMap;
  for (size_t column = 0; column < map.size(); ++column) {
    for (size_t row = 0; row < map[column].size(); ++row) {
      HexCell& cell = map[column][row];
      if (hexField(cell, kMajorRoad) == 0 || !hasTerrainAndSide(cell)) continue;
      markCrossingsOf(static_cast<int>(column), static_cast<int>(row), cell);
    }
  }
}

}  // namespace vostrel
