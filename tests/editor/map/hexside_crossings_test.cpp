#include "editor/map/hexside_crossings.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/game_database.h"
#include "editor/editor_scenario_fixture.h"
#include "rules/map/geometry/hex_geometry.h"

using namespace vostrel;

namespace {

struct Hexside {
  int column;
  int row;
  int direction;
};

HexCell& cellAt(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

// A major road leaving the hex through one side, marked on the hex only.
void layMajorRoad(const Hexside& side) {
  HexCell& cell = cellAt(side.column, side.row);
  setHexField(cell, kMajorRoad, 1);
  setHexField(cell, hexsideField(side.direction, kMajorRoadSide), 1);
}

// The hexes used below: (3, 2) reaches (4, 2) through its south-east side,
// and (4, 2) reaches back through its north-west side. (10, 2) lies on the
// play area's east edge: its south-east neighbour (11, 3) is on the map but
// outside the play area.
constexpr Hexside kRoad{3, 2, kDirectionSouthEast};
constexpr Hexside kRoadBack{4, 2, kDirectionNorthWest};
constexpr Hexside kEdgeRoad{10, 2, kDirectionSouthEast};
constexpr Hexside kLastColumnRoad{11, 2, kDirectionSouthEast};

struct CrossingCase {
  const char* name;
  std::vector<Hexside> roads;
  std::function<void()> arrange;
  std::vector<Hexside> marked;  // sides that get the minor road, on their hex
};

class HexsideCrossingsTest : public test::EditorScenarioTest {};

TEST_F(HexsideCrossingsTest, MarksMajorRoadsBetweenControlledHexesWithTerrain) {
  const std::vector<CrossingCase> cases = {
      {"road to a controlled neighbour", {kRoad}, [] {}, {kRoad}},
      {"road marked from both ends", {kRoad, kRoadBack}, [] {}, {kRoad, kRoadBack}},
      {"neighbour without a side", {kRoad}, [] { setHexField(cellAt(4, 2), kControl, kControlNone); }, {}},
      {"neighbour without terrain", {kRoad}, [] { setHexField(cellAt(4, 2), kTerrain, 0); }, {}},
      {"hex without a side", {kRoad}, [] { setHexField(cellAt(3, 2), kControl, kControlNone); }, {}},
      {"hex without terrain", {kRoad}, [] { setHexField(cellAt(3, 2), kTerrain, 0); }, {}},
      {"hex without its major road mark", {kRoad}, [] { setHexField(cellAt(3, 2), kMajorRoad, 0); }, {}},
      {"side without the major road",
       {kRoad},
       [] { setHexField(cellAt(3, 2), hexsideField(kDirectionSouthEast, kMajorRoadSide), 0); },
       {}},
      {"neighbour outside the play area", {kEdgeRoad}, [] {}, {}},
      {"play area reaching past the map", {kLastColumnRoad}, [] { activeScenario().playEndColumn = 200; }, {}},
  };
  for (const CrossingCase& c : cases) {
    SCOPED_TRACE(c.name);
    kit::buildSmallScenario();
    for (const Hexside& road : c.roads) layMajorRoad(road);
    c.arrange();
    HexMap expected = gameDatabase().hexMap;
    for (const Hexside& side : c.marked) {
      HexCell& cell = expected[side.column][side.row];
      setHexField(cell, hexsideField(side.direction, kMinorRoadSide), 1);
      setHexField(cell, kMinorRoad, 1);
    }

    markHexsideCrossings();

    const HexMap& map = gameDatabase().hexMap;
    for (size_t column = 0; column < map.size(); ++column) {
      for (size_t row = 0; row < map[column].size(); ++row) {
        EXPECT_EQ(map[column][row].words, expected[column][row].words) << "hex " << column << ", " << row;
      }
    }
  }
}

}  // namespace
