#include "screens/reduced_map/reduced_map.h"

#include <gtest/gtest.h>

#include "data/records/battle_info.h"
#include "data/records/scenario_info.h"
#include "rules/map/geometry/hex_geometry.h"

namespace vostrel {
namespace reduced_map_test {

ScenarioInfo windowScenario(uint8_t firstColumn, uint8_t endColumn, uint8_t firstRow, uint8_t endRow) {
  ScenarioInfo scenario;
  scenario.ownPictures = 0;
  scenario.playFirstColumn = firstColumn;
  scenario.playEndColumn = endColumn;
  scenario.playFirstRow = firstRow;
  scenario.playEndRow = endRow;
  return scenario;
}

BattleInfo bigMap(uint8_t columns, uint8_t rows) {
  BattleInfo battle;
  battle.mapColumns = columns;
  battle.mapRows = rows;
  return battle;
}

TEST(ReducedMapSource, WholeMapOrPlayAreaWithItsMargins) {
  struct Case {
    const char* name;
    ScenarioInfo scenario;
    ReducedMapSource expected;
  };
  ScenarioInfo whole;
  whole.ownPictures = 1;
  const Case cases[] = {
      // 40 x 30 hexes: 40 x 30 = 1200 (rounded up to 1208), 30 x 32 + 16 = 976.
      {"whole map", whole, {0, 0, 40, 30, 0, 0, 1208, 976}},
      // Columns 10-19, rows 5-14: from 9 and 4 to 21 and 17.
      {"window", windowScenario(10, 20, 5, 15), {9, 4, 12, 13, 270, 128, 360, 400}},
      // At the top left corner the margin stops at 0; at the bottom right at
      // the map's columns and one row below its rows.
      {"window at the edges", windowScenario(0, 40, 0, 30), {0, 0, 40, 31, 0, 0, 1200, 976}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReducedMapSource source = reducedMapSource(c.scenario, bigMap(40, 30));
    EXPECT_EQ(source.firstColumn, c.expected.firstColumn);
    EXPECT_EQ(source.firstRow, c.expected.firstRow);
    EXPECT_EQ(source.columns, c.expected.columns);
    EXPECT_EQ(source.rows, c.expected.rows);
    EXPECT_EQ(source.x, c.expected.x);
    EXPECT_EQ(source.y, c.expected.y);
    EXPECT_EQ(source.width, c.expected.width);
    EXPECT_EQ(source.height, c.expected.height);
  }
}

TEST(ReducedMapFit, ScalesByOneFactorAndCentres) {
  ReducedMapSource wide;
  wide.width = 812;
  wide.height = 406;
  // 812 / 406 = 2: the map is 406 x 203, centred vertically in the square.
  const ReducedMapPlacement placement = fitReducedMap(wide, 189, 181, 406, 406);
  EXPECT_EQ(placement.left, 189);
  EXPECT_EQ(placement.width, 406);
  EXPECT_EQ(placement.height, 203);
  EXPECT_EQ(placement.top, 181 + 101);

  ReducedMapSource tall;
  tall.width = 300;
  tall.height = 1352;
  // Taller than the 775 x 676 area: the height decides (1352 / 676 = 2).
  const ReducedMapPlacement tallPlacement = fitReducedMap(tall, 10, 10, 775, 676);
  EXPECT_EQ(tallPlacement.width, 150);
  EXPECT_EQ(tallPlacement.height, 676);
  EXPECT_EQ(tallPlacement.left, 10 + 312);
}

TEST(ReducedMapFit, AnEmptyPictureDrawsNothing) {
  const ReducedMapPlacement placement = fitReducedMap(ReducedMapSource{}, 189, 181, 406, 406);
  EXPECT_EQ(placement.width, 0);
  EXPECT_EQ(placement.height, 0);
  EXPECT_EQ(reducedMapHexPoint(placement, 5, 5).x, 0);
}

// A scenario cut from a larger map: a hex's point is where the hex's own
// pixels land once the window is scaled, not where it would stand on the
// whole map.
TEST(ReducedMapHexPoint, FollowsTheWindowShown) {
  const ReducedMapSource source = reducedMapSource(windowScenario(10, 20, 5, 15), bigMap(40, 30));
  const ReducedMapPlacement placement = fitReducedMap(source, 189, 181, 406, 406);
  ASSERT_GT(placement.width, 0);
  const int32_t column = 14;
  const int32_t row = 9;
  const ReducedMapPoint point = reducedMapHexPoint(placement, column, row);
  const double scale = static_cast<double>(placement.width) / source.width;
  EXPECT_NEAR(point.x, (hexPixelX(column) - source.x) * scale, 1.0);
  EXPECT_NEAR(point.y, (row * 32 - source.y) * static_cast<double>(placement.height) / (source.rows * 32), 1.0);
  // Hexes outside the window land on its edges.
  EXPECT_EQ(reducedMapHexPoint(placement, 0, 0).x, 0);
  EXPECT_EQ(reducedMapHexPoint(placement, 39, 29).x, placement.width - 1);
  EXPECT_EQ(reducedMapHexPoint(placement, 39, 29).y, placement.height - 1);
}

}  // namespace reduced_map_test
}  // namespace vostrel
