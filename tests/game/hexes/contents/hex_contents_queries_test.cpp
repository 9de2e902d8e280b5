/*
 * Tests three queries about the map: which outline pattern the edges of a hex form, whether the
 * enemies in and around it are fully seen, and whether a headquarters stands under the highlighted
 * formation. The tests build a small map, write fields and records straight into the global data
 * and call the query without drawing. The headquarters tests add a chain of formations and must
 * call selectFormation() first, because the query takes only the unit and reads the highlighted
 * formation from shared state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "game/hexes/contents/hex_contents.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "game/hexes/contents_test_map.h"

namespace vostrel {
namespace {

// A 6 x 6 map; the hex under test is (2, 2) (even column), whose neighbours
// are N (2, 1), NE (3, 2), SE (3, 3), S (2, 3), SW (1, 3), NW (1, 2).
class HexContentsQueriesTest : public ::testing::Test {
protected:
  void SetUp() override { build({}); }

  void build(const std::vector<test::SmallMapUnit>& units) { test::buildContentsTestMap(units); }

  HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }
};

TEST_F(HexContentsQueriesTest, OutlineEdgesBecomeThePatternOfTheirMask) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> outsideNeighbours;  // bit 7 clear there
    bool found;
    int16_t pattern;
  };
  // The pattern is a number chosen for the set of edges, not the edge mask itself. With no edge at
  // all the function returns false but still writes 63.
  const std::vector<Case> cases = {
      {"north and south", {{2, 1}, {2, 3}}, true, 60},
      {"north only", {{2, 1}}, true, 1},
      {"north-east and south-east", {{3, 2}, {3, 3}}, true, 8},
      {"inside the range", {}, false, 63},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build({});
    for (int column = 0; column < 6; ++column) {
      for (int row = 0; row < 6; ++row) setHexField(cell(column, row), kOverlayOutline, 1);
    }
    for (const auto& [column, row] : c.outsideNeighbours) setHexField(cell(column, row), kOverlayOutline, 0);
    // No row expects -5, so an output that is never written shows up.
    int16_t pattern = -5;
    EXPECT_EQ(rangeOutlinePattern(2, 2, 0, &pattern, false), c.found);
    EXPECT_EQ(pattern, c.pattern);
    EXPECT_EQ(rangeOutlinePattern(2, 2, 0, nullptr, false), c.found);
    // The command range reads bit 9, which is clear everywhere.
    EXPECT_TRUE(rangeOutlinePattern(2, 2, 0, nullptr, true));
  }
}

// With 3 as the third argument the levels in kAreaNumber decide, not the outline bit. Seen from
// level 4, the neighbours at 3 and 1 make edges. Mask 33 is 1 + 32, the first and last neighbours
// in the order N to NW.
TEST_F(HexContentsQueriesTest, ContoursRunTowardLowerGroundThatIsNotLevelZero) {
  setHexField(cell(2, 2), kAreaNumber, 4);
  setHexField(cell(2, 1), kAreaNumber, 3);  // lower: edge
  setHexField(cell(2, 3), kAreaNumber, 0);  // level 0 never counts
  setHexField(cell(3, 2), kAreaNumber, 5);  // higher
  setHexField(cell(1, 2), kAreaNumber, 1);  // lower: edge (NW)
  int16_t pattern = 0;
  EXPECT_TRUE(rangeOutlinePattern(2, 2, 3, &pattern, false));
  EXPECT_EQ(pattern, 12);  // mask 33: N and NW
}

TEST_F(HexContentsQueriesTest, EnemiesAroundAHexAreSightedOnlyWhenAllAreFullySeen) {
  struct Case {
    const char* name;
    int column;
    int row;
    uint8_t side;
    uint8_t sighting;
    bool sighted;
    bool enemyInHex;
  };
  // Sighting 0 is fully seen, 1 partly seen and 2 hidden. A hidden enemy in the hex makes the
  // answer false, yet enemyInHex stays false too, so a caller can't tell it from one next to the
  // hex.
  const std::vector<Case> cases = {
      {"seen enemy in the hex", 2, 2, 2, 0, true, true},
      {"partly seen enemy in the hex", 2, 2, 2, 1, false, true},
      {"hidden enemy in the hex", 2, 2, 2, 2, false, false},
      {"partly seen enemy next to it", 1, 3, 2, 1, false, false},
      {"seen enemy next to it", 3, 3, 2, 0, true, false},
      {"hidden enemy two hexes away", 4, 2, 2, 2, true, false},
      {"own unit partly seen", 2, 2, 1, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build({{.side = c.side, .column = c.column, .row = c.row}});
    gameDatabase().units[0].sighting = c.sighting;
    // Starts as the opposite of the expected value, so the call has to write it in every row.
    bool enemyInHex = !c.enemyInHex;
    EXPECT_EQ(areEnemiesAroundHexSighted(2, 2, enemyInHex), c.sighted);
    EXPECT_EQ(enemyInHex, c.enemyInHex);
  }
}

TEST_F(HexContentsQueriesTest, AnOwnUnitAboveEndsTheScanOfItsHex) {
  // Slot 0 the hidden enemy, slot 1 the mover's unit: scanned from the last slot.
  build({{.side = 2, .column = 2, .row = 2}, {.side = 1, .column = 2, .row = 2}});
  // On its own this hidden enemy would make the answer false, as in the table above; the mover's
  // unit in the later slot is met first and stops the scan before it.
  gameDatabase().units[0].sighting = 2;
  bool enemyInHex = true;
  EXPECT_TRUE(areEnemiesAroundHexSighted(2, 2, enemyInHex));
  EXPECT_FALSE(enemyInHex);
}

// Formations of side 1: 0 patch 1 (top), 1 patch 2 under 1, 2 patch 3 under 2.
class HqChainTest : public HexContentsQueriesTest {
protected:
  void SetUp() override {
    build({{.side = 1, .unitType = kUnitTypeHeadquarters, .column = 3, .row = 3},
           {.side = 1, .unitType = kUnitTypeCombat, .column = 3, .row = 3}});
    std::vector<FormationRecord>& formations = gameDatabase().formations;
    formations.resize(3);
    // Each superiorPatch is the patch of the formation before it, so the chain from formation 2
    // runs through patches 3, 2 and 1. It ends at superior 0, a patch none of the three carries.
    for (uint8_t i = 0; i < 3; ++i) {
      formations[i].side = 1;
      formations[i].commandPatch = static_cast<uint8_t>(i + 1);
      formations[i].superiorPatch = i;
    }
    formations[2].hqUnit = 0;
  }
};

TEST_F(HqChainTest, AHeadquartersCommandsTheFormationsAboveItsOwn) {
  const UnitRecord& hq = gameDatabase().units[0];
  struct Case {
    int16_t highlighted;
    bool expected;
  };
  // The headquarters belongs to formation 2, so 1 and 0 lie above it. Its own formation does not
  // count, nor does -1, which highlights none.
  for (const Case& c : std::vector<Case>{{1, true}, {0, true}, {2, false}, {-1, false}}) {
    SCOPED_TRACE(c.highlighted);
    selectFormation(c.highlighted);
    EXPECT_EQ(isHqUnderHighlightedFormation(hq), c.expected);
  }
  selectFormation(0);
  EXPECT_FALSE(isHqUnderHighlightedFormation(gameDatabase().units[1])) << "not a headquarters";
}

TEST_F(HqChainTest, ASuppressedAreaTakesTheFormationOutOfTheChain) {
  FormationAreaRecord area;
  area.suppressed = 1;
  gameGlobals().formationAreas = {area};
  FormationRecord& middle = gameDatabase().formations[1];
  // The area is found through the current slot: slot 0 holds index 0, the suppressed area. This
  // takes out patch 2, the only link between the headquarters' patch 3 and the highlighted patch
  // 1.
  middle.currentAreaSlot = 0;
  middle.areaIndexes[0] = 0;
  selectFormation(0);
  EXPECT_FALSE(isHqUnderHighlightedFormation(gameDatabase().units[0]));
  gameState().sideOptions[1][kOptionAreasOfOps] = 12;  // the side plays without areas
  EXPECT_TRUE(isHqUnderHighlightedFormation(gameDatabase().units[0]));
}

TEST_F(HqChainTest, ALoopOfSuperiorsEnds) {
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  formations[1].superiorPatch = 3;  // 2 -> 3 -> 2 -> ...
  FormationRecord outside;
  outside.side = 1;
  outside.commandPatch = 9;
  formations.push_back(outside);
  // The new formation must be in the list before it can be highlighted. Its patch 9 is on no
  // chain, so the search goes round the loop without a match and has to stop by itself; an endless
  // one would hang the test.
  selectFormation(3);
  EXPECT_FALSE(isHqUnderHighlightedFormation(gameDatabase().units[0]));
}

}  // namespace
}  // namespace vostrel
