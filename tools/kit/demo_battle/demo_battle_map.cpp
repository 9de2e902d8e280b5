#include <array>
#include <vector>

#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/demo_battle_parts.h"
#include "kit/scenario_pieces.h"

namespace vostrel::kit::demo {

HexCell& demoCell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

NeighbourHex neighbourOf(int column, int row, HexDirection direction) {
  NeighbourList neighbours;
  listNeighbourHexesWithin(column, row, neighbours, kDemoMapColumns, kDemoMapRows);
  return neighbours[static_cast<size_t>(direction)];
}

void markHexsideBothWays(int column, int row, HexDirection direction, uint16_t bit) {
  setHexField(demoCell(column, row), hexsideField(direction, bit), 1);
  const NeighbourHex across = neighbourOf(column, row, direction);
  if (across.column < 0) return;
  setHexField(demoCell(across.column, across.row), hexsideField(oppositeDirection(direction), bit), 1);
}

// Even columns sit half a hex lower, so the hex east along a row lies north-east
// of an even column and south-east of an odd one.
HexDirection eastwardAlongRow(int column) { return column % 2 == 0 ? kDirectionNorthEast : kDirectionSouthEast; }

namespace {

struct TerrainPatch {
  int firstColumn;
  int lastColumn;
  int firstRow;
  int lastRow;
  uint8_t terrain;
};

// Later patches win, so the towns come last.
const std::vector<TerrainPatch>& terrainPatches() {
  static const std::vector<TerrainPatch> patches = {
      {5, 7, 3, 6, kTerrainWoods},     {13, 16, 18, 21, kTerrainWoods}, {23, 26, 4, 7, kTerrainWoods},
      {33, 36, 19, 23, kTerrainWoods}, {22, 24, 24, 26, kTerrainWoods}, {2, 4, 16, 18, kTerrainWoods},
      {14, 16, 9, 11, kTerrainHills},  {25, 27, 16, 18, kTerrainHills}, {3, 4, 24, 26, kTerrainHills},
      {34, 36, 3, 5, kTerrainHills},   {10, 10, 14, 14, kTerrainTown},  {18, 19, 14, 14, kTerrainTown},
      {20, 21, 14, 14, kTerrainTown},  {30, 31, 14, 14, kTerrainTown},  {30, 30, 15, 15, kTerrainTown},
      {10, 10, 8, 8, kTerrainTown},    {30, 30, 8, 8, kTerrainTown},    {10, 10, 22, 22, kTerrainTown},
      {30, 30, 22, 22, kTerrainTown},  {20, 20, 22, 22, kTerrainTown}};
  return patches;
}

void paintTerrain() {
  for (const TerrainPatch& patch : terrainPatches()) {
    forEachHexIn(patch.firstColumn, patch.lastColumn, patch.firstRow, patch.lastRow,
                 [&](int column, int row) { setHexField(demoCell(column, row), kTerrain, patch.terrain); });
  }
}

// The river's hexsides are the north-east and south-east sides of its odd column.
void paintRiver() {
  for (int row = 0; row < kDemoMapRows; ++row) {
    markHexsideBothWays(kDemoRiverColumn, row, kDirectionNorthEast, kMajorRiver);
    markHexsideBothWays(kDemoRiverColumn, row, kDirectionSouthEast, kMajorRiver);
  }
}

void paintRouteAlongRow(int row, HexField hexFlag, uint16_t hexsideBit) {
  for (int column = 0; column < kDemoMapColumns; ++column) {
    setHexField(demoCell(column, row), hexFlag, 1);
    if (column + 1 < kDemoMapColumns) markHexsideBothWays(column, row, eastwardAlongRow(column), hexsideBit);
  }
}

void paintRouteDownColumn(int column, HexField hexFlag, uint16_t hexsideBit) {
  for (int row = 0; row < kDemoMapRows; ++row) {
    setHexField(demoCell(column, row), hexFlag, 1);
    if (row + 1 < kDemoMapRows) markHexsideBothWays(column, row, kDirectionSouth, hexsideBit);
  }
}

// The Allies hold an outpost on the west bank at the two bridges they mean to
// blow: the bridge's west end and the hex north of it, two hexes so that
// neither falls to the Axis by being surrounded. With both its ends in Allied
// hands such a bridge may blow when the Axis takes one; a bridge whose ends
// start in different hands never does.
constexpr std::array<int, 2> kAlliedOutpostRows{kDemoMainRoadRow, kDemoSouthRoadRow};

void paintControl() {
  forEachHexIn(0, kDemoMapColumns - 1, 0, kDemoMapRows - 1, [](int column, int row) {
    setHexField(demoCell(column, row), kControl, column <= kDemoRiverColumn ? kControlSide1 : kControlSide2);
  });
  for (const int row : kAlliedOutpostRows) {
    forEachHexIn(kDemoRiverColumn, kDemoRiverColumn, row - 1, row,
                 [](int column, int outpostRow) { setHexField(demoCell(column, outpostRow), kControl, kControlSide2); });
  }
}

}  // namespace

void buildDemoMap() {
  buildEmptyMap(kDemoMapColumns, kDemoMapRows);
  paintTerrain();
  paintRiver();
  paintRouteAlongRow(kDemoMainRoadRow, kMajorRoad, kMajorRoadSide);
  paintRouteAlongRow(kDemoRailwayRow, kRailroad, kRailroadSide);
  paintRouteAlongRow(kDemoSouthRoadRow, kMinorRoad, kMinorRoadSide);
  paintRouteDownColumn(kDemoWestRoadColumn, kMinorRoad, kMinorRoadSide);
  paintRouteDownColumn(kDemoEastRoadColumn, kMinorRoad, kMinorRoadSide);
  paintControl();
}

}  // namespace vostrel::kit::demo
