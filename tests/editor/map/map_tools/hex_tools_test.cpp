/*
 * Clicks each tool that changes a single hex and compares the entire map with an expected copy, so
 * a stray write to any other hex fails as well. The table test goes through the fixture: it builds
 * a fresh map, arranges the hex and the tool choice, copies the map as the expectation and only
 * then clicks. The later tests cover an unarmed tool, the narrower window of a whole-map scenario,
 * and the two functions that change control over the full map without a click.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editor/map/map_tools/map_comparison.h"
#include "editor/map/map_tools/map_tools_fixture.h"

using namespace vostrel;

namespace hex_tools_test {

namespace {

// The side holding the hex, in word 1 from bit 8, three bits wide: 0 is no side, 1 Axis, 2 Allied.
// Control is refused on a hex whose terrain type is 0.
constexpr HexField kSide = hexBits(1, 8, 3);
// Goes with kMinefield: laying a minefield sets it on Allied hexes and on hexes no side holds, and
// leaves it clear on Axis hexes.
constexpr HexField kMinefieldSideBit = hexBits(1, 0, 1);
// Two bits wide, and a laid minefield sets both, hence the value 3 in the cases.
constexpr HexField kMinefield = hexBits(1, 11, 2);
// Four bits hold types 0 to 15, so entry 16 is the first the terrain tool must refuse. Type 0
// means the hex has no terrain.
constexpr HexField kTerrainType = hexBits(5, 0, 4);
// Three bits hold levels 0 to 7, so a selected height of 8 has to leave the hex alone instead of
// being cut down to 0.
constexpr HexField kHeightLevel = hexBits(26, 1, 3);

// One click and its outcome. The two callbacks run on different maps: arrange on the live one,
// expect on the copy made from it.
struct HexToolCase {
  const char* name;
  int16_t tool;
  int column;
  int row;
  // Runs before the expected copy is made, so whatever it sets up counts as the starting state and
  // not as a change by the tool.
  std::function<void(HexCell&, MapToolChoice&)> arrange;
  std::function<void(HexCell&)> expect;  // on the clicked hex; every other hex stays
  // False for clicks that change nothing: a refused or redundant click must not ask for a redraw.
  bool redraw;
};

// Inside the fixture's window: (4, 3). Outside it but on the map and in the
// play area: (8, 3). Every hex starts clear and Axis-held.
class HexToolsTest : public test::MapToolsTest {};

// Control and laying a minefield are bound to the scenario window, here columns 2 to 7 and rows 2
// to 5 with both ends included. Terrain, lanes, no-go marks, height and clearing a minefield also
// work at (8, 3), outside it.
TEST_F(HexToolsTest, EachToolChangesTheClickedHexOnly) {
  const auto nothing = [](HexCell&, MapToolChoice&) {};
  const auto same = [](HexCell&) {};
  // Returns a callback holding its own copy of the value, since it is called long after this
  // lambda has returned.
  const auto side = [](uint16_t value) {
    return [value](HexCell& cell, MapToolChoice&) { setHexField(cell, kSide, value); };
  };
  const auto noTerrain = [](HexCell& cell, MapToolChoice&) { setHexField(cell, kTerrainType, 0); };
  // Both fields as the tool leaves them on an Allied hex, although the hex here is Axis-held. A
  // second click must therefore keep the side bit and not work it out again.
  const auto minefield = [](HexCell& cell, MapToolChoice&) {
    setHexField(cell, kMinefield, 3);
    setHexField(cell, kMinefieldSideBit, 1);
  };
  // Clearing no-go starts with 7 in the three bits from bit 5 of word 23 and ends with 1: bits 6
  // (Axis) and 7 (Allied) go, while bit 5 beside them must survive.
  const std::vector<HexToolCase> cases = {
      {"allied control", 12, 4, 3, nothing, [](HexCell& c) { setHexField(c, kSide, 2); }, true},
      {"allied control on an allied hex", 12, 4, 3, side(2), same, false},
      {"axis control on an allied hex", 13, 4, 3, side(2), [](HexCell& c) { setHexField(c, kSide, 1); }, true},
      {"control outside the window", 12, 8, 3, nothing, same, false},
      {"control on the window's first column and row", 12, 2, 2, nothing, [](HexCell& c) { setHexField(c, kSide, 2); },
       true},
      {"control on the window's last column and row", 12, 7, 5, nothing, [](HexCell& c) { setHexField(c, kSide, 2); },
       true},
      {"control left of the window", 12, 1, 3, nothing, same, false},
      {"control above the window", 12, 4, 1, nothing, same, false},
      {"control below the window", 12, 4, 6, nothing, same, false},
      {"control on a hex without terrain", 12, 4, 3, noTerrain, same, false},
      {"clear control", 14, 4, 3, nothing, [](HexCell& c) { setHexField(c, kSide, 0); }, true},
      {"clear control of a hex no side holds", 14, 4, 3, side(0), same, false},
      {"minefield on an axis hex: side bit clear", 15, 4, 3, nothing, [](HexCell& c) { setHexField(c, kMinefield, 3); },
       true},
      {"minefield on an allied hex: side bit set", 15, 4, 3, side(2),
       [](HexCell& c) {
         setHexField(c, kMinefield, 3);
         setHexField(c, kMinefieldSideBit, 1);
       },
       true},
      {"minefield on a hex no side holds: side bit set", 15, 4, 3, side(0),
       [](HexCell& c) {
         // An unheld hex is treated like an Allied one here; only Axis control leaves the side bit
         // clear.
         setHexField(c, kMinefield, 3);
         setHexField(c, kMinefieldSideBit, 1);
       },
       true},
      {"a second minefield", 15, 4, 3, minefield, same, false},
      {"minefield outside the window", 15, 8, 3, nothing, same, false},
      {"minefield on a hex without terrain", 15, 4, 3, noTerrain, same, false},
      {"clear minefield, also outside the window", 16, 8, 3, minefield,
       [](HexCell& c) {
         // Both fields have to go. When the mine bits are already 0, the tool stops early and even
         // leaves a lone side bit standing, as the next case shows.
         setHexField(c, kMinefield, 0);
         setHexField(c, kMinefieldSideBit, 0);
       },
       true},
      {"clear minefield where there is none", 16, 4, 3,
       [](HexCell& c, MapToolChoice&) { setHexField(c, kMinefieldSideBit, 1); }, same, false},
      {"terrain, also outside the window", 19, 8, 3, [](HexCell&, MapToolChoice& choice) { choice.selectedEntry = 13; },
       [](HexCell& c) { setHexField(c, kTerrainType, 13); }, true},
      {"terrain 0 clears the hex", 19, 4, 3, [](HexCell&, MapToolChoice& choice) { choice.selectedEntry = 0; },
       [](HexCell& c) { setHexField(c, kTerrainType, 0); }, true},
      {"terrain without a selected entry", 19, 4, 3, nothing, same, false},
      {"terrain entry beyond the types", 19, 4, 3, [](HexCell&, MapToolChoice& choice) { choice.selectedEntry = 16; },
       same, false},
      {"lane 3, also outside the window", 20, 8, 3, [](HexCell&, MapToolChoice& choice) { choice.laneLayer = 3; },
       [](HexCell& c) { setHexField(c, hexBits(5, 12, 1), 1); }, true},
      {"lane 3 already there", 20, 4, 3,
       [](HexCell& c, MapToolChoice& choice) {
         // Lane n sits at bit 9 + n of word 5: lane 3 at bit 12, lane 6 at bit 15.
         choice.laneLayer = 3;
         setHexField(c, hexBits(5, 12, 1), 1);
       },
       same, false},
      {"clear lane 6", 21, 8, 3,
       [](HexCell& c, MapToolChoice& choice) {
         choice.laneLayer = 6;
         // Bit 15 is lane 6 itself. Bit 10 is set as well to show that clearing one lane keeps the
         // others.
         setHexField(c, hexBits(5, 15, 1), 1);
         setHexField(c, hexBits(5, 10, 1), 1);
       },
       [](HexCell& c) { setHexField(c, hexBits(5, 15, 1), 0); }, true},
      {"clear lane 6 where there is none", 21, 4, 3, [](HexCell&, MapToolChoice& choice) { choice.laneLayer = 6; },
       same, false},
      {"lane layer 7 is no lane", 20, 4, 3, [](HexCell&, MapToolChoice& choice) { choice.laneLayer = 7; }, same, false},
      {"axis no-go, also outside the window", 29, 8, 3, nothing,
       [](HexCell& c) { setHexField(c, hexBits(23, 6, 1), 1); }, true},
      {"allied no-go", 30, 4, 3, nothing, [](HexCell& c) { setHexField(c, hexBits(23, 7, 1), 1); }, true},
      {"clear no-go", 31, 8, 3, [](HexCell& c, MapToolChoice&) { setHexField(c, hexBits(23, 5, 3), 7); },
       [](HexCell& c) { setHexField(c, hexBits(23, 5, 3), 1); }, true},
      {"height, also outside the window", 32, 8, 3, [](HexCell&, MapToolChoice& choice) { choice.selectedHeight = 5; },
       [](HexCell& c) { setHexField(c, kHeightLevel, 5); }, true},
      {"height 8 is no height", 32, 4, 3, [](HexCell&, MapToolChoice& choice) { choice.selectedHeight = 8; }, same,
       false},
      {"tool 22 does nothing", 22, 4, 3, nothing, same, false},
      {"tool 28 does nothing", 28, 4, 3, nothing, same, false},
  };
  for (const HexToolCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh map for each case also resets the tool choice and the pending redraws, so no case
    // depends on the one before.
    buildMap({}, {});
    c.arrange(cellAt(c.column, c.row), mapToolChoice());
    // A copy, not a reference: the click below must change the live map alone.
    HexMap expected = gameDatabase().hexMap;
    c.expect(expected[static_cast<size_t>(c.column)][static_cast<size_t>(c.row)]);

    click(c.tool, c.column, c.row);

    EXPECT_EQ(test::firstDifference(gameDatabase().hexMap, expected), "");
    // Checked apart from the map, because a tool could paint correctly and still forget the
    // redraw, or ask for one in vain.
    EXPECT_EQ(mapRedrawRequested(), c.redraw);
  }
}

TEST_F(HexToolsTest, NoToolArmedDoesNothing) {
  // A selected entry without an armed tool must not paint, so the choice alone is no trigger.
  mapToolChoice().selectedEntry = 3;
  const HexMap before = gameDatabase().hexMap;
  click(0, 4, 3);
  EXPECT_EQ(test::firstDifference(gameDatabase().hexMap, before), "");
  EXPECT_FALSE(mapRedrawRequested());
}

TEST_F(HexToolsTest, TheWholeMapFlagNarrowsTheWindowForControl) {
  // With the flag the window is the map less its ring: column 0, the last
  // column and the last row are outside; row 0 is not tested.
  ScenarioInfo& scenario = activeScenario();
  // Any tool bound to the window now uses the map's borders. The fixture's left and top of 2 stay
  // in place, yet (1, 0) is inside, so they no longer count.
  scenario.ownPictures = 1;
  // With right 10 and bottom 8 the last hexes inside are column 8 and row 6, two less than each
  // bound.
  scenario.areaRight = 10;
  scenario.areaBottom = 8;
  const std::vector<std::pair<int, int>> inside = {{1, 0}, {8, 6}, {4, 3}};
  // One hex for each border that is tested: the first column, the last column and the last row.
  const std::vector<std::pair<int, int>> outside = {{0, 3}, {9, 3}, {4, 7}};
  for (const auto& [column, row] : inside) click(12, column, row);
  for (const auto& [column, row] : outside) click(12, column, row);
  for (const auto& [column, row] : inside) EXPECT_EQ(hexField(cellAt(column, row), kSide), 2) << column << ", " << row;
  // Still 1, the Axis control that the fixture gives each hex.
  for (const auto& [column, row] : outside) EXPECT_EQ(hexField(cellAt(column, row), kSide), 1) << column << ", " << row;
}

TEST_F(HexToolsTest, MapControlReachesEveryHexWithTerrain) {
  // The x marks hexes without terrain at two opposite corners. (0, 0) also starts with no side
  // while (9, 7) keeps its Axis control, so a wrong write to either would show.
  buildMap({"x.........", "", "", "", "", "", "", ".........x"}, {"0"});
  setMapControl(2);
  EXPECT_TRUE(mapRedrawRequested());
  EXPECT_EQ(hexField(cellAt(0, 0), kSide), 0);
  EXPECT_EQ(hexField(cellAt(9, 7), kSide), 1);
  EXPECT_EQ(hexField(cellAt(1, 0), kSide), 2);
  EXPECT_EQ(hexField(cellAt(9, 0), kSide), 2);  // outside the play area too
  EXPECT_EQ(hexField(cellAt(5, 4), kSide), 2);

  // 1 + 8 is 9, binary 1001; its low three bits give 1, so the hex becomes Axis-held.
  setMapControl(1 + 8);  // masked to 3 bits
  EXPECT_EQ(hexField(cellAt(5, 4), kSide), 1);

  // Drops the request left by setMapControl; otherwise the check below would pass even if the next
  // call asked for nothing.
  panelRefreshState() = {};
  clearControlOfEmptyHexes();
  EXPECT_TRUE(mapRedrawRequested());
  // The hex without terrain loses the control it had kept so far, while (5, 4), which has terrain,
  // keeps its own.
  EXPECT_EQ(hexField(cellAt(9, 7), kSide), 0);
  EXPECT_EQ(hexField(cellAt(5, 4), kSide), 1);
}

}  // namespace

}  // namespace hex_tools_test
