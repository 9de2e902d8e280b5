/*
 * Visits the play area's hexes and writes the control field in place: a hex that cannot be held is
 * cleared, one without a side gets its neighbours' majority, and one that already has a control
 * value keeps it.
 */
#include "editor/map/map_tools/control_fill.h"

#include "data/game_database.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

bool mayBeHeld(const HexCell& cell) {
  const uint16_t terrain = hexField(cell, kTerrain);
  // The terrain test comes first, so a hex without terrain is never looked up in the terrain
  // table.
  return terrain != kTerrainNone && gameDatabase().terrainTypes[terrain].noControl == 0;
}

uint16_t sideOfMostNeighbours(int column, int row) {
  HexMap& map = gameDatabase().hexMap;
  NeighbourList neighbours;
  listNeighbourHexesWithin(column, row, neighbours, static_cast<int32_t>(map.size()),
                           map.empty() ? 0 : static_cast<int32_t>(map.front().size()));
  int axis = 0;
  int allied = 0;
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* cell = hexAt(map, neighbour.column, neighbour.row);
    if (cell == nullptr || hexField(*cell, kTerrain) == kTerrainNone) continue;
    // Any control value other than the two sides counts for neither.
    const uint16_t side = hexField(*cell, kControl);
    if (side == kControlSide1) ++axis;
    if (side == kControlSide2) ++allied;
  }
  return allied > axis ? kControlSide2 : kControlSide1;
}

}  // namespace

void fillHexControlFromNeighbours() {
  forEachPlayAreaHex([](int column, int row, HexCell& cell) {
    if (!mayBeHeld(cell)) {
      setHexField(cell, kControl, kControlNone);
    } else if (hexField(cell, kControl) == kControlNone) {
      setHexField(cell, kControl, sideOfMostNeighbours(column, row));
    }
  });
}

}  // namespace vostrel
