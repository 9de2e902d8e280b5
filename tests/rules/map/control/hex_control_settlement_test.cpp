/*
 * Checks the control settlement at the start of a side's turn. Marks for hexes taken this turn (3
 * and 4) become plain sides (2 and 1), and then enemy hexes enclosed by the side to move change
 * hands in two passes. A test lists the hexes side 1 holds, optionally with units and terrain,
 * calls settleHexControl and reads the control back.
 */
#include "rules/map/control/hex_control_settlement.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "support/games/small_map_builder.h"
#include "support/stand_ins/recording_map_view.h"

using namespace vostrel;
using namespace vostrel::test;

namespace hex_control_settlement_test {

namespace {

// The hex under test, (3, 3), has the neighbours (3, 2), (4, 2), (4, 3),
// (3, 4), (2, 3) and (2, 2), direction 0 to 5.
constexpr int kColumn = 3;
constexpr int kRow = 3;

class HexControlSettlementTest : public ::testing::Test {
protected:
  void TearDown() override { resetGameGlobals(); }

  // Side 2 holds every hex unless `held` gives it to side 1, whose turn starts.
  static void buildEnemyMap(const std::vector<std::pair<int, int>>& held, std::vector<SmallMapUnit> units = {},
                            std::vector<std::string> terrainRows = {}) {
    SmallMapLayout layout;
    layout.defaultControl = 2;
    layout.units = std::move(units);
    layout.terrainRows = std::move(terrainRows);
    buildSmallMap(layout);
    // Applied after the build, because the default control covers the whole map first.
    for (const auto& [column, row] : held) setControl(column, row, 1);
    // The side to move is the one that gains enclosed hexes; a test for the other side changes
    // this after the call.
    gameState().sideToMove = 1;
  }

  static uint16_t control(int column, int row) { return hexField(*hexAt(gameDatabase().hexMap, column, row), kControl); }
  static void setControl(int column, int row, uint16_t value) {
    setHexField(*hexAt(gameDatabase().hexMap, column, row), kControl, value);
  }
};

// The single expected request shows that the map is redrawn once as a whole, not once per changed
// hex.
TEST_F(HexControlSettlementTest, HexesTakenThisTurnBecomePlainSidesAndTheWholeMapIsRedrawn) {
  RecordingMapView view;
  buildEnemyMap({});
  setControl(1, 1, 3);
  setControl(5, 5, 4);

  settleHexControl();

  EXPECT_EQ(control(1, 1), 2);
  EXPECT_EQ(control(5, 5), 1);
  EXPECT_EQ(control(5, 4), 2);  // one neighbour of side 1 is no enclosure
  EXPECT_EQ(view.requests, (std::vector<RecordingMapView::Request>{{13, 2}}));
}

// Four held neighbours are enough, and so is a smaller number when no other neighbour is on the
// map. An enemy unit on the hex or beside it prevents the fall even with five or six held, while a
// friendly unit makes no difference.
TEST_F(HexControlSettlementTest, AnEnemyHexFallsWithFourHeldNeighboursOrOnlyHeldOnesAndNoEnemyUnitNear) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> held;
    std::vector<SmallMapUnit> units;
    std::vector<std::string> terrainRows;
    uint16_t expected;
  };
  const std::vector<std::pair<int, int>> fourHeld{{3, 2}, {4, 2}, {4, 3}, {3, 4}};
  const std::vector<std::pair<int, int>> fiveHeld{{3, 2}, {4, 2}, {4, 3}, {3, 4}, {2, 3}};
  const std::vector<std::pair<int, int>> sixHeld{{3, 2}, {4, 2}, {4, 3}, {3, 4}, {2, 3}, {2, 2}};
  const std::vector<Case> cases{
      {"four held", fourHeld, {}, {}, 1},
      {"three and three", {{3, 2}, {4, 2}, {4, 3}}, {}, {}, 2},
      {"five held", fiveHeld, {}, {}, 1},
      {"five held, an enemy unit on the sixth", fiveHeld, {{.side = 2, .column = 2, .row = 2}}, {}, 2},
      {"a friendly unit on the sixth", fiveHeld, {{.side = 1, .column = 2, .row = 2}}, {}, 1},
      {"six held, an enemy unit on the hex", sixHeld, {{.side = 2, .column = kColumn, .row = kRow}}, {}, 2},
      {"a friendly unit on the hex", sixHeld, {{.side = 1, .column = kColumn, .row = kRow}}, {}, 1},
      // Only (3, 2) and (4, 2) are part of the map around the hex.
      {"two held, the rest off the map", {{3, 2}, {4, 2}}, {}, {"", "", "..x", "..x.x", "...x"}, 1},
      {"one held, one other, the rest off the map", {{3, 2}}, {}, {"", "", "..x", "..x.x", "...x"}, 2},
  };
  for (const Case& test : cases) {
    buildEnemyMap(test.held, test.units, test.terrainRows);

    settleHexControl();

    EXPECT_EQ(control(kColumn, kRow), test.expected) << test.name;
  }
}

// At the start (2, 3) has only (3, 4), (2, 4) and (1, 4), and (1, 3) has only (1, 4), (0, 3) and
// (0, 2), three each. Each needs the hex before it as the fourth. (2, 2) ends with three: (3, 2),
// (3, 3) and (2, 3).
TEST_F(HexControlSettlementTest, ASecondPassTakesAHexEnclosedByTheFirstAndNoThirdPassFollows) {
  // (3, 3) falls in the first pass; that gives (2, 3) its fourth held
  // neighbour for the second; (1, 3) would need a third.
  buildEnemyMap({{3, 2}, {4, 2}, {4, 3}, {3, 4}, {2, 4}, {1, 4}, {0, 3}, {0, 2}});

  settleHexControl();

  EXPECT_EQ(control(3, 3), 1);
  EXPECT_EQ(control(2, 3), 1);
  EXPECT_EQ(control(1, 3), 2);
  EXPECT_EQ(control(2, 2), 2);
}

TEST_F(HexControlSettlementTest, TheSideWhoseTurnStartsIsTheOneThatTakes) {
  buildEnemyMap({{3, 2}, {4, 2}, {4, 3}, {3, 4}});
  // With side 2 to move, the four hexes that would give (3, 3) to side 1 are themselves enclosed:
  // at least four neighbours of each belong to side 2.
  gameState().sideToMove = 2;

  settleHexControl();

  // Each of side 1's four hexes has five or more of side 2's around it.
  EXPECT_EQ(control(kColumn, kRow), 2);
  for (const auto& [column, row] : {std::pair{3, 2}, {4, 2}, {4, 3}, {3, 4}}) {
    EXPECT_EQ(control(column, row), 2) << column << "," << row;
  }
}

}  // namespace

}  // namespace hex_control_settlement_test
