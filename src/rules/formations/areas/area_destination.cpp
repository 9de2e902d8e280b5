/*
 * Judges single hexes as places to put a unit back into its area, and counts the roads and
 * railroads around a hex. Both jobs walk the neighbours through one helper that skips positions
 * without a cell. The area test reads marks on the map, so the unit's area must be marked
 * beforehand.
 */
#include "rules/formations/areas/area_destination.h"

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

template <typename Visit>
void forEachNeighbourCell(int column, int row, Visit&& visit) {
  NeighbourList neighbours;
  listNeighbourHexesOnMap(column, row, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    if (const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row)) visit(*cell);
  }
}

bool bordersOtherSide(int column, int row, int friendSide) {
  bool borders = false;
  forEachNeighbourCell(column, row, [&](const HexCell& cell) {
    // Neighbours that fail the terrain and side test, or are excluded from routes, cannot make a
    // hex count as bordering another side.
    if (!hasTerrainAndSide(cell) || hexField(cell, kRouteExcluded) != 0) return;
    if (hexField(cell, kControl) != friendSide) borders = true;
  });
  return borders;
}

}  // namespace

bool isAreaDestination(int unit, int column, int row, int holder, int friendSide) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (record == nullptr || cell == nullptr) return false;
  if (hexField(*cell, kOutsideAreaMark) != 0 || hexField(*cell, kControl) != holder) return false;
  if (hexField(*cell, supplyLevelField(record->country)) == 0) return false;
  if (bordersOtherSide(column, row, friendSide)) return false;
  // The extra one is the arriving unit: with a limit of 4, a stack of 3 has room and a stack of 4
  // does not.
  if (listedUnitCount(*cell) + 1 > sideStackLimit(record->side)) return false;
  return canMoveTypeEnterHex(unit, column, row) != 0;
}

bool hasAnyRoad(const HexCell& cell) {
  return hexField(cell, kMajorRoad) != 0 || hexField(cell, kMinorRoad) != 0 || hexField(cell, kLesserRoad) != 0;
}

NeighbourRoutes countNeighbourRoutes(int column, int row) {
  NeighbourRoutes routes;
  forEachNeighbourCell(column, row, [&](const HexCell& cell) {
    // A neighbour adds at most one road however many kinds it carries, but one with both a road
    // and a railroad adds to both counts.
    if (hasAnyRoad(cell)) ++routes.roads;
    if (hexField(cell, kRailroad) != 0) ++routes.railroads;
  });
  return routes;
}

}  // namespace vostrel
