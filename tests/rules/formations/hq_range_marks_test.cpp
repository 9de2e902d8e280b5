/*
 * Tests how far markHqRangeHexes spreads from a lone headquarters at (6, 6) and how the range is
 * worked out after a move. build fills the whole map with one control value, so the cost of the
 * ground is the same in all directions.
 */
#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/formations/headquarters/hq_advantage.h"
#include "rules/formations/headquarters/hq_range_marks.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace {

class HqRangeMarksTest : public ::testing::Test {
protected:
  void build(uint16_t control) {
    SmallMapLayout layout;
    layout.columns = 12;
    layout.rows = 12;
    layout.playArea = {0, 12, 0, 12};
    layout.defaultControl = control;
    layout.units = {{.side = 1, .country = 0, .unitType = 4, .column = 6, .row = 6}};
    buildSmallMap(layout);
    FormationRecord formation;
    formation.hqUnit = 0;
    gameDatabase().formations = {formation};
    gameDatabase().units[0].formationIndex = 0;
  }
  void TearDown() override { resetGameGlobals(); }
  bool inRange(int column, int row) {
    return hexField(*hexAt(gameDatabase().hexMap, column, row), kInHqRangeMark) != 0;
  }
};

TEST_F(HqRangeMarksTest, OwnGroundReachesTheRangeOtherGroundOnlyOneHex) {
  struct Case {
    uint16_t control;
    int reachedRow;
    int missedRow;
  };
  // On own ground range 3 reaches from row 6 to row 3. On other ground the first hex uses the
  // range up, so row 5 is the last.
  for (const Case& c : {Case{1, 3, 2}, Case{2, 5, 4}}) {
    SCOPED_TRACE(c.control);
    build(c.control);
    markHqRangeHexes(0, 6, 6, 3);
    EXPECT_TRUE(inRange(6, c.reachedRow));
    EXPECT_FALSE(inRange(6, c.missedRow));
  }
}

TEST_F(HqRangeMarksTest, MovedHqKeepsItsMobileShare) {
  build(1);
  UnitRecord& hq = gameDatabase().units[0];
  hq.hqPower = 8;
  hq.hqMobilePower = 5;
  // The second argument selects the mobile power: 8 x 5 / 10 = 4, which then reaches row 2.
  EXPECT_EQ(hqRangeWithAdvantage(0, 0) * hqRangeWithAdvantage(0, 1) / 10, 4);
  markHqRangeHexes(0, 6, 6, 4);
  EXPECT_TRUE(inRange(6, 2));
  EXPECT_FALSE(inRange(6, 1));
}

TEST_F(HqRangeMarksTest, EnemyWithinTenHexes) {
  build(1);
  EXPECT_TRUE(isFarFromEnemy(6, 6, 1));
  // Five columns and five rows away, hence within ten hexes; a single hex with control 3 is enough
  // to count as enemy for side 1.
  setHexField(*hexAt(gameDatabase().hexMap, 11, 11), kControl, 3);
  EXPECT_FALSE(isFarFromEnemy(6, 6, 1));
}

}  // namespace
}  // namespace vostrel::test
