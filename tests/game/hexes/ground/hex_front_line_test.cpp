/*
 * Tests how a hex's front line edges are found and turned into a place in the pattern table. The
 * edges form a six-bit mask, one bit per direction clockwise from north, and the table lookup
 * gives the offset of that mask's pattern. The fixture builds a map from rows of control digits,
 * asks about single hexes, and resets the game globals after each test.
 */
#include <gtest/gtest.h>

#include "data/game_database.h"
#include "game/hexes/ground/hex_edge_patterns.h"
#include "game/hexes/ground/hex_ground.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace {

TEST(HexEdgePatterns, EveryMaskHasOneOffset) {
  // Reading the table back at the offset must give the mask again, so no two masks can share an
  // offset. The range is asserted first because the offset then indexes the table.
  for (int mask = 0; mask < 64; ++mask) {
    const int16_t offset = edgePatternOffset(static_cast<uint8_t>(mask));
    ASSERT_GE(offset, 0);
    ASSERT_LT(offset, 64);
    EXPECT_EQ(kHexEdgePatternTable[static_cast<size_t>(offset)], mask) << mask;
  }
  struct Case {
    uint8_t mask;
    int16_t offset;
  };
  // Mask 9 is north (1) plus south (8). The masks above 63 tried here get 63, the offset of the
  // empty mask.
  for (const Case& test :
       {Case{63, 0}, Case{1, 1}, Case{9, 60}, Case{0, 63}, Case{46, 59}, Case{64, 63}, Case{255, 63}}) {
    EXPECT_EQ(edgePatternOffset(test.mask), test.offset) << int{test.mask};
  }
}

// Hex (3, 3) of a 7 x 7 map; its neighbours are N (3, 2), NE (4, 2),
// SE (4, 3), S (3, 4), SW (2, 3), NW (2, 2).
class FrontLinePatternTest : public ::testing::Test {
protected:
  void build(const std::vector<std::string>& controlRows, ScenarioRect area = {0, 7, 0, 7}) {
    SmallMapLayout layout;
    layout.columns = 7;
    layout.rows = 7;
    layout.playArea = area;
    layout.controlRows = controlRows;
    buildSmallMap(layout);
  }
  void TearDown() override { resetGameGlobals(); }
};

TEST_F(FrontLinePatternTest, EdgesAreNeighboursOfAnotherNonZeroControlValue) {
  struct Case {
    const char* name;
    std::vector<std::string> control;
    bool edge;
    int16_t offset;
  };
  // Strings are rows and digits are columns, so the 2 in the third string is hex (3, 2), the north
  // neighbour. Control 4 among 1s differs on all six sides: mask 63, offset 0.
  const std::vector<Case> cases{
      {"all of one side", {"1111111", "1111111", "1111111", "1111111", "1111111", "1111111", "1111111"}, false, -1},
      {"side 2 to the north", {"1111111", "1111111", "1112111", "1111111", "1111111", "1111111", "1111111"}, true, 1},
      {"north and south", {"1111111", "1111111", "1112111", "1111111", "1112111", "1111111", "1111111"}, true, 60},
      {"nobody's hexes around",
       {"0000000", "0000000", "0000000", "0001000", "0000000", "0000000", "0000000"},
       false,
       -1},
      {"captured this turn to the north",
       {"1111111", "1111111", "1113111", "1111111", "1111111", "1111111", "1111111"},
       true,
       1},
      {"captured itself", {"1111111", "1111111", "1111111", "1114111", "1111111", "1111111", "1111111"}, true, 0},
  };
  for (const Case& test : cases) {
    build(test.control);
    int16_t offset = -1;
    EXPECT_EQ(frontLinePattern(3, 3, &offset), test.edge) << test.name;
    EXPECT_EQ(offset, test.offset) << test.name;
    EXPECT_EQ(frontLinePattern(3, 3), test.edge) << test.name;
  }
}

TEST_F(FrontLinePatternTest, NeighboursOffTheScenarioAreaAreNoEdge) {
  // The area ends below row 3; side 2 holds row 4.
  build({"1111111", "1111111", "1111111", "1111111", "2222222", "2222222", "2222222"}, {0, 7, 0, 4});
  int16_t offset = -1;
  EXPECT_FALSE(frontLinePattern(3, 3, &offset));
  // The same control over the full area: the south neighbour (3, 4) now counts, so the area alone
  // had suppressed the edge.
  build({"1111111", "1111111", "1111111", "1111111", "2222222", "2222222", "2222222"});
  EXPECT_TRUE(frontLinePattern(3, 3, &offset));
  EXPECT_FALSE(frontLinePattern(-1, 3, &offset));
  EXPECT_FALSE(frontLinePattern(3, 7, &offset));
}

// The line of the last edge found stays in the shared text buffer:
// direction, mask so far, the direction's bit, the table's entry at the mask.
TEST_F(FrontLinePatternTest, TheLastEdgeIsTracedInTheSharedTextBuffer) {
  build({"1111111", "1111111", "1112111", "1111111", "1112111", "1111111", "1111111"});
  sharedTextBuffer() = "before";
  EXPECT_TRUE(frontLinePattern(3, 3));
  EXPECT_EQ(sharedTextBuffer(), "before") << "the question alone traces nothing";
  int16_t offset = -1;
  // North gives mask 1, then south, direction 3, adds 8 and makes it 9. Index 12 is the table's
  // entry at 9, not that mask's offset, 60.
  EXPECT_TRUE(frontLinePattern(3, 3, &offset));
  EXPECT_EQ(sharedTextBuffer(), "Side 3, value 9 hexValue 8 index 12");
}

}  // namespace
}  // namespace vostrel::test
