/*
 * Checks the river and cliff tools, which must keep the two hexes that share a hexside in
 * agreement. The pointer's shape is first turned into a side number, and the tool then updates
 * that side's word on the clicked hex and the facing word on the neighbour. Most cases call
 * applyHexsideTool directly with a shape; the last test goes through a click, where the shape has
 * to come from the graphics system.
 */
#include "editor/map/map_tools/hexside_tools.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editor/map/map_tools/map_comparison.h"
#include "editor/map/map_tools/map_tools_fixture.h"

using namespace vostrel;

namespace {

// Masks within one hexside word. Each side has its own word on both hexes that share it, so a
// complete river or cliff is stored twice.
constexpr uint16_t kMinorRiverBit = 1u << 0;
constexpr uint16_t kMajorRiverBit = 1u << 1;
constexpr uint16_t kBridgeBit = 1u << 5;
constexpr uint16_t kBlownBridgeBit = 1u << 6;
constexpr uint16_t kCliffBit = 1u << 9;

// Words 8 to 13 of a cell belong to sides 0 to 5, so side 2 is word 10.
uint16_t& sideWord(HexMap& map, int column, int row, int side) {
  return map[static_cast<size_t>(column)][static_cast<size_t>(row)].words[static_cast<size_t>(8 + side)];
}

struct HexsideCase {
  const char* name;
  int16_t tool;
  int column;
  int row;
  int32_t shape;
  // The hexside words of the hex's side and of the neighbour's facing side,
  // before and after (the neighbour's -1 when it is off the map).
  uint16_t hereBefore;
  // May differ from the clicked hex's word, so that the table can start from sides that disagree.
  uint16_t thereBefore;
  uint16_t hereAfter;
  uint16_t thereAfter;
  // The tool's return value, which is not the same as a difference in the map: clearing looks for
  // the feature on the clicked hex only, and reports false even where it wipes a leftover bit on
  // either hex.
  bool changed;
};

// The pointer over (3, 3) with shape 20 names its south-east side (2), which
// (4, 3) sees as its north-west side (5). (8, 3)'s south-east neighbour (9, 4)
// lies on the map but outside the play area (columns 1-8).
class HexsideToolsTest : public test::MapToolsTest {};

// Shapes 18 to 20 give sides 0 to 2 and shapes 22 to 24 give sides 3 to 5. Shape 21 lies between
// them without a side, so one subtraction can't cover the full range.
TEST_F(HexsideToolsTest, ShapesNameTheHexsides) {
  const std::vector<std::pair<int32_t, int>> shapes = {{18, 0}, {19, 1}, {20, 2},  {21, -1}, {22, 3},
                                                       {23, 4}, {24, 5}, {17, -1}, {-1, -1}, {25, -1}};
  for (const auto& [shape, side] : shapes) EXPECT_EQ(hexsideOfPointerShape(shape), side) << "shape " << shape;
}

// Laying a river or cliff replaces the other kind, and clearing a cliff takes a river with it. A
// neighbour outside the play area gains nothing but still loses what has to go.
TEST_F(HexsideToolsTest, ASideIsARiverOrACliffOnBothHexes) {
  constexpr uint16_t kBoth = kMinorRiverBit | kMajorRiverBit;
  const std::vector<HexsideCase> cases = {
      {"minor river on a bare side", 9, 3, 3, 20, 0, 0, kMinorRiverBit, kMinorRiverBit, true},
      {"minor river over a major river", 9, 3, 3, 20, kMajorRiverBit, kMajorRiverBit, kMinorRiverBit, kMinorRiverBit,
       true},
      {"minor river where both sides have one", 9, 3, 3, 20, kMinorRiverBit, kMinorRiverBit, kMinorRiverBit,
       kMinorRiverBit, false},
      {"minor river where only the neighbour lacks it", 9, 3, 3, 20, kMinorRiverBit, 0, kMinorRiverBit, kMinorRiverBit,
       true},
      {"major river removes a cliff", 10, 3, 3, 20, kCliffBit, kCliffBit, kMajorRiverBit, kMajorRiverBit, true},
      {"clear river takes the blown-bridge mark, not the bridge", 11, 3, 3, 20,
       kMinorRiverBit | kBridgeBit | kBlownBridgeBit, kMinorRiverBit | kBridgeBit | kBlownBridgeBit, kBridgeBit,
       kBridgeBit, true},
      {"clear river on a side without a river", 11, 3, 3, 20, kBlownBridgeBit, 0, 0, 0, false},
      {"cliff on a river side removes the river on both", 17, 3, 3, 20, kBoth, kMinorRiverBit, kCliffBit, kCliffBit,
       true},
      {"clear cliff", 18, 3, 3, 20, kCliffBit | kMinorRiverBit, kCliffBit, 0, 0, true},
      {"clear cliff on a side without one", 18, 3, 3, 20, 0, kCliffBit, 0, 0, false},
      {"shape 21 names no side", 9, 3, 3, 21, 0, 0, 0, 0, false},
      {"a tool that is no hexside tool", 5, 3, 3, 20, 0, 0, 0, 0, false},
      {"a neighbour outside the play area only loses its river", 17, 8, 3, 20, 0, kMinorRiverBit, kCliffBit, 0, true},
      {"a neighbour outside the play area is read for the change", 9, 8, 3, 20, kMinorRiverBit, 0, kMinorRiverBit, 0,
       true},
  };
  for (const HexsideCase& c : cases) {
    SCOPED_TRACE(c.name);
    buildMap({}, {});
    HexMap& map = gameDatabase().hexMap;
    int16_t column = static_cast<int16_t>(c.column);
    int16_t row = static_cast<int16_t>(c.row);
    // Shape 21 yields -1, which can't index a word. Side 2 stands in so that the case still has
    // two words to watch.
    const int side = hexsideOfPointerShape(c.shape) < 0 ? 2 : hexsideOfPointerShape(c.shape);
    const int neighbourColumn = c.column + 1;
    // Odd columns have their south-east neighbour in the same row, even columns one row further
    // down: (3, 3) leads to (4, 3), but (8, 3) leads to (9, 4).
    const int neighbourRow = c.column % 2 == 1 ? c.row : c.row + 1;
    sideWord(map, c.column, c.row, side) = c.hereBefore;
    // The facing side is three steps round the hex, so side 2 meets side 5. Both this and the
    // column step hold only because each case uses side 2.
    sideWord(map, neighbourColumn, neighbourRow, 5) = c.thereBefore;
    HexMap expected = map;
    sideWord(expected, c.column, c.row, side) = c.hereAfter;
    sideWord(expected, neighbourColumn, neighbourRow, 5) = c.thereAfter;

    EXPECT_EQ(applyHexsideTool(c.tool, {column, row}, c.shape), c.changed);

    EXPECT_EQ(test::firstDifference(map, expected), "");
  }
}

TEST_F(HexsideToolsTest, ANeighbourOffTheMapIsNeitherReadNorWritten) {
  const HexMap before = gameDatabase().hexMap;
  // (9, 3) is in the map's last column; its north-east neighbour would be (10, 2).
  EXPECT_TRUE(applyHexsideTool(17, {9, 3}, 19));
  // Only the hex's own word may change. The tool still reports a change, although there is no
  // second hex to write to.
  HexMap expected = before;
  sideWord(expected, 9, 3, 1) = kCliffBit;
  EXPECT_EQ(test::firstDifference(gameDatabase().hexMap, expected), "");
}

TEST_F(HexsideToolsTest, WithoutAGraphicsSystemThePointerNamesNoSide) {
  const HexMap before = gameDatabase().hexMap;
  // Tool 9 would lay a minor river here if the pointer named a side; without one the click must
  // neither paint nor request a redraw.
  click(9, 3, 3);
  EXPECT_EQ(test::firstDifference(gameDatabase().hexMap, before), "");
  EXPECT_FALSE(mapRedrawRequested());
}

}  // namespace
