/*
 * Tests the road and railway tools, which work on a chain: each click joins the clicked hex to the
 * one clicked before if they are neighbours, then becomes the new previous hex. A link is stored
 * as a bit in the facing hexside words and as one summary bit per kind in each hex. The table
 * replays clicks on a fresh map and compares it with an expected copy, leaving out the highlight
 * and redraw marks. Two further tests cover a chain interrupted by another tool and the crossings
 * derived from a major road.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editor/map/hexside_crossings.h"
#include "editor/map/map_tools/map_comparison.h"
#include "editor/map/map_tools/map_tools_fixture.h"

using namespace vostrel;

namespace {

struct Click {
  int16_t tool;
  int column;
  int row;
};

// A road end: the hexside of (column, row) in `direction` and the hex's own road bit.
struct RoadEnd {
  int column;
  int row;
  int direction;
  // A mask inside the hexside word, such as 1u << 2 for a minor road, whereas hexBit is a field
  // that carries its own word number.
  uint16_t sideBit;
  HexField hexBit;
  // False when the hex has no other side left with this kind of road, so its summary bit must be
  // gone too.
  bool hexBitSet = true;
};

// Writes into the expected map only. The hex bit is set apart from the side, because a hex may
// lose one side and keep the bit for another.
void expectEnd(HexMap& map, const RoadEnd& end, bool sideSet) {
  HexCell& cell = map[static_cast<size_t>(end.column)][static_cast<size_t>(end.row)];
  setHexField(cell, hexsideField(end.direction, end.sideBit), sideSet ? 1 : 0);
  setHexField(cell, end.hexBit, end.hexBitSet ? 1 : 0);
}

struct RoadCase {
  const char* name;
  std::function<void()> arrange;
  std::vector<Click> clicks;
  std::vector<RoadEnd> placed;   // ends that carry the road afterwards
  std::vector<RoadEnd> cleared;  // ends whose side lost it
  // The last clicked hex, whether or not a road came of it.
  ToolHex chainAfter;
};

// (3, 3) and (4, 3) are neighbours across the south-east side of (3, 3),
// the north-west side of (4, 3); (4, 3) reaches (5, 3) through its
// north-east side. With the fixture's window (2, 2)-(7, 5) the previous hex
// of a chain takes part up to column 5 and row 3.
class RoadToolsTest : public test::MapToolsTest {};

// The window is checked for each hex on its own, so a link across its edge is written on one side
// only. The previous hex has the tighter limit: row 4 is allowed for the clicked hex but not for
// the previous one, with the bottom at 5.
TEST_F(RoadToolsTest, RoadsAndRailwaysJoinNeighboursWithinTheArea) {
  // Builds an arrange step that lays a road beforehand. The clicks are captured by copy because
  // the step runs later, inside the case loop.
  const auto lay = [](int16_t tool, std::vector<Click> clicks) {
    return [tool, clicks] {
      // The class name is needed here, since the loop variable click hides the fixture's function.
      for (const Click& click : clicks) MapToolsTest::click(tool, click.column, click.row);
    };
  };
  // Tools 1, 3, 5 and 7 lay the four kinds and the next higher number clears each. In the case
  // that keeps bit 13, the chain stands at (5, 3) after laying; the click on (3, 3) is two hexes
  // away and only moves it, and (4, 3) then clears the link. (4, 3) keeps its hex bit through its
  // side to (5, 3).
  const std::vector<RoadCase> cases = {
      {"minor road: bit 2 on both facing sides, word 7 bit 13 on both",
       [] {},
       {{1, 3, 3}, {1, 4, 3}},
       {{3, 3, 2, 1u << 2, hexBits(7, 13, 1)}, {4, 3, 5, 1u << 2, hexBits(7, 13, 1)}},
       {},
       {4, 3}},
      {"lesser road: hexside bit 8, word 6 bit 2",
       [] {},
       {{3, 3, 3}, {3, 4, 3}},
       {{3, 3, 2, 1u << 8, hexBits(6, 2, 1)}, {4, 3, 5, 1u << 8, hexBits(6, 2, 1)}},
       {},
       {4, 3}},
      {"major road: hexside bit 3, word 7 bit 14",
       [] {},
       {{5, 3, 3}, {5, 4, 3}},
       {{3, 3, 2, 1u << 3, hexBits(7, 14, 1)}, {4, 3, 5, 1u << 3, hexBits(7, 14, 1)}},
       {},
       {4, 3}},
      {"railway: hexside bit 4, word 7 bit 15",
       [] {},
       {{7, 3, 3}, {7, 4, 3}},
       {{3, 3, 2, 1u << 4, hexBits(7, 15, 1)}, {4, 3, 5, 1u << 4, hexBits(7, 15, 1)}},
       {},
       {4, 3}},
      {"clearing a minor road keeps word 7 bit 13 while another side has bit 2",
       lay(1, {{1, 3, 3}, {1, 4, 3}, {1, 5, 3}}),
       {{2, 3, 3}, {2, 4, 3}},
       {{4, 3, 1, 1u << 2, hexBits(7, 13, 1)}, {5, 3, 4, 1u << 2, hexBits(7, 13, 1)}},
       {{3, 3, 2, 1u << 2, hexBits(7, 13, 1), false}, {4, 3, 5, 1u << 2, hexBits(7, 13, 1)}},
       {4, 3}},
      {"clearing each kind takes its hex bit when no side keeps it",
       [] {
         // Lays all three kinds on the same hexside, so that clearing one has the chance to damage
         // the others.
         for (int16_t tool : {3, 5, 7}) {
           MapToolsTest::click(tool, 3, 3);
           MapToolsTest::click(tool, 4, 3);
         }
       },
       {{4, 3, 3}, {4, 4, 3}, {6, 3, 3}, {6, 4, 3}, {8, 3, 3}, {8, 4, 3}},
       {},
       {{3, 3, 2, 1u << 8, hexBits(6, 2, 1), false},
        {4, 3, 5, 1u << 8, hexBits(6, 2, 1), false},
        {3, 3, 2, 1u << 3, hexBits(7, 14, 1), false},
        {4, 3, 5, 1u << 3, hexBits(7, 14, 1), false},
        {3, 3, 2, 1u << 4, hexBits(7, 15, 1), false},
        {4, 3, 5, 1u << 4, hexBits(7, 15, 1), false}},
       {4, 3}},
      {"a click two hexes off only moves the chain", [] {}, {{1, 3, 3}, {1, 5, 3}}, {}, {}, {5, 3}},
      {"the first click only starts the chain", [] {}, {{1, 4, 3}}, {}, {}, {4, 3}},
      {"a clicked hex left of the window keeps its side",
       [] { activeScenario().areaLeft = 4; },
       {{1, 4, 3}, {1, 3, 3}},
       {{4, 3, 5, 1u << 2, hexBits(7, 13, 1)}},
       {},
       {3, 3}},
      {"a previous hex on the window's last row but one takes no part",
       [] {},
       {{1, 3, 4}, {1, 4, 4}},
       {{4, 4, 5, 1u << 2, hexBits(7, 13, 1)}},
       {},
       {4, 4}},
      {"whole map: column 0 is outside, the previous hex still takes part",
       [] {
         ScenarioInfo& scenario = activeScenario();
         // The map's borders now replace the window. Column 0 is outside, so (0, 3) gets nothing,
         // while (1, 3) still receives its half of the link.
         scenario.ownPictures = 1;
         scenario.areaLeft = 0;
         scenario.areaTop = 0;
         scenario.areaRight = 10;
         scenario.areaBottom = 8;
       },
       {{1, 1, 3}, {1, 0, 3}},
       {{1, 3, 4, 1u << 2, hexBits(7, 13, 1)}},
       {},
       {0, 3}},
  };
  for (const RoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    buildMap({}, {});
    c.arrange();
    // Taken after arrange, so roads laid there are part of the starting state, and the ends below
    // list only what the clicks must alter.
    HexMap expected = test::paintedMap(gameDatabase().hexMap);
    for (const RoadEnd& end : c.placed) expectEnd(expected, end, true);
    for (const RoadEnd& end : c.cleared) expectEnd(expected, end, false);
    // The arranging clicks may have requested a redraw already; the check at the end must see only
    // those of the clicks under test.
    panelRefreshState() = {};

    for (const Click& click : c.clicks) MapToolsTest::click(click.tool, click.column, click.row);

    EXPECT_EQ(test::firstDifference(test::paintedMap(gameDatabase().hexMap), expected), "");
    EXPECT_EQ(previousToolHex().column, c.chainAfter.column);
    EXPECT_EQ(previousToolHex().row, c.chainAfter.row);
    // The highlight follows the chain, except in column 0, where the hex is expected to stay
    // without it.
    EXPECT_EQ(hexField(cellAt(c.chainAfter.column, c.chainAfter.row), kSelectedHighlight),
              c.chainAfter.column > 0 ? 1 : 0);
    // Holds even for clicks that lay no road, since moving the chain also needs a redraw.
    EXPECT_TRUE(mapRedrawRequested());
  }
}

TEST_F(RoadToolsTest, TheChainOutlivesTheArmedTool) {
  click(5, 3, 3);
  // A tool that works without a chain, used on a distant hex: had it moved the chain to (6, 6),
  // the next click would find no neighbour to join.
  click(32, 6, 6);
  click(5, 4, 3);
  EXPECT_EQ(hexField(cellAt(3, 3), hexsideField(2, 1u << 3)), 1);
  EXPECT_EQ(hexField(cellAt(4, 3), hexsideField(5, 1u << 3)), 1);
}

TEST_F(RoadToolsTest, ASavedMajorRoadBetweenHeldHexesCarriesTheMinorRoadBit) {
  click(5, 3, 3);
  click(5, 4, 3);
  // Derives the minor-road bits from the major road. Both hexes are Axis-held, and each must gain
  // hexside bit 2 as well as bit 13 of word 7.
  markHexsideCrossings();
  EXPECT_EQ(hexField(cellAt(3, 3), hexsideField(2, 1u << 2)), 1);
  EXPECT_EQ(hexField(cellAt(4, 3), hexsideField(5, 1u << 2)), 1);
  EXPECT_EQ(hexField(cellAt(3, 3), hexBits(7, 13, 1)), 1);
  EXPECT_EQ(hexField(cellAt(4, 3), hexBits(7, 13, 1)), 1);
}

}  // namespace
