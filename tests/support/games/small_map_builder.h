#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/map/bridge_record.h"
#include "data/records/scenario_rect.h"
#include "rules/map/geometry/hex_geometry.h"

namespace vostrel::test {

// Builds a small map into the global data set from tables, on top of the
// rule tables of kit::buildSmallScenario (terrain types, countries, side
// rules). The kit scenario's map objects, units and formations are dropped;
// only what the layout lists is placed. Typical use in a fixture:
//
//   SmallMapLayout layout;
//   layout.columns = 6;
//   layout.rows = 5;
//   layout.playArea = {0, 6, 0, 5};
//   layout.terrainRows = {"......",
//                       ".22...",   // one character per column: '.' clear (1),
//                       "..x...",   // 'x' no terrain (0), or the terrain number
//                       "......",   // as a hex digit 0-9, a-f
//                       "......"};
//   layout.controlRows = {"111222", ...};  // optional, '0'-'4' per hex
//   layout.hexsides = {{2, 2, kDirectionSouthEast, SmallMapSide::kMajorRoad},
//                    {2, 2, kDirectionSouthEast, SmallMapSide::kBlownBridge}};
//   layout.units = {{.side = 1, .country = 0, .unitType = kUnitTypeCombat,
//                  .moveClass = kMoveClassLeg, .column = 1, .row = 1, .steps = 2}};
//   buildSmallMap(layout);
//
// Terrain types keep the kit's move costs except those listed in
// `terrainCosts`, which apply to every movement class. Rows are indexed by row,
// characters by column; a missing row or character leaves the hex clear and
// held by `defaultControl`.

// What one hexside carries. A road also marks both hexes as holding a road
// of its class; the bridges go on top of a river.
enum class SmallMapSide : uint8_t {
  kMinorRiver,
  kMajorRiver,
  kLesserRoad,
  kMinorRoad,
  kMajorRoad,
  kRailway,
  kBridge,
  kBlownBridge,
  kPontoon,
  kCliff,
};

// The hexside of (column, row) in `direction`, set as both hexes see it.
struct SmallMapHexside {
  int column = 0;
  int row = 0;
  HexDirection direction = 0;
  SmallMapSide feature = SmallMapSide::kMinorRiver;
};

struct SmallMapUnit {
  uint8_t side = 1;
  uint8_t country = 0;
  uint8_t unitType = 5;
  uint8_t moveClass = 1;
  int column = 0;
  int row = 0;
  int steps = 1;  // present steps, 1-4, each with attack 1 and defence 1
};

// Move costs of one terrain type (hex terrain, river, road, lane or cliff) for every movement class.
struct SmallMapTerrainCost {
  uint8_t terrainType = 1;
  uint8_t goodCost = 1;
  uint8_t badCost = 1;
  bool illegal = false;  // on both grounds
};

struct SmallMapLayout {
  int columns = 8;
  int rows = 8;
  ScenarioRect playArea{0, 8, 0, 8};
  std::vector<std::string> terrainRows;
  std::vector<std::string> controlRows;
  uint16_t defaultControl = 1;
  int groundCondition = 1;  // 1 good ground, else bad
  std::vector<SmallMapHexside> hexsides;
  std::vector<SmallMapTerrainCost> terrainCosts;
  std::vector<SmallMapUnit> units;  // listed in the hexes' stacks in this order
};

// Resets the global data set and fills it from `layout`; the movement grid is
// sized to the map. Unit i of the layout is unit index i.
void buildSmallMap(const SmallMapLayout& layout);

// A bridge record over the side of (column, row) in `direction` (0..5), its
// second end the neighbour across it; blow chance, state and the hexside
// marks are the caller's.
BridgeRecord bridgeAcross(int column, int row, int direction);

}  // namespace vostrel::test
