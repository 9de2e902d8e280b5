/*
 * Checks the routes traced over the shared movement grid, first on a small clear map and then on
 * the demo battle. A search fills the grid with reach costs counted from 10 at the start hex, so 0
 * can stand for unreached, and a route is read back from it as bytes holding direction + 1, ended
 * by a 0. Tracing a stack also adds 100 to a byte when the step is partly seen. The search
 * parameters, the grid and the game database are globals, so each fixture resets the parameters
 * before a test and clears up after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/movement/move_route.h"
#include "rules/map/movement/move_search.h"
#include "rules/records/stack_move_record.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace {

constexpr int kSide2 = 2;

// Takes start hex, country and move class from the unit's live record, so the map must be built,
// and any unit moved, before this is called. The index is not checked; it must be a valid one.
StackMoveRecord stackOf(int unit, int targetCol, int targetRow) {
  const UnitRecord& record = gameDatabase().units[static_cast<size_t>(unit)];
  StackMoveRecord stack;
  stack.units[0] = static_cast<int16_t>(unit);
  stack.movingUnits[0] = static_cast<int16_t>(unit);
  stack.startCol = record.column;
  stack.startRow = record.row;
  stack.country = record.country;
  stack.moveType = record.moveClass;
  stack.maxStepCost = 100;
  stack.targetCol = static_cast<uint8_t>(targetCol);
  stack.targetRow = static_cast<uint8_t>(targetRow);
  return stack;
}

class StackRouteTest : public ::testing::Test {
protected:
  void SetUp() override {
    moveSearchParams() = MoveSearchParams{};
    SmallMapLayout layout;
    layout.columns = 9;
    layout.rows = 9;
    // First column, end column, first row, end row; the ends are exclusive, so this covers all 9
    // by 9 hexes.
    layout.playArea = {0, 9, 0, 9};
    // Good and bad ground cost the same, so a step costs 3 whatever the ground condition.
    layout.terrainCosts = {{.terrainType = 1, .goodCost = 3, .badCost = 3}};
    layout.units = {{.side = 1, .country = 0, .moveClass = 1, .column = 4, .row = 1},
                  {.side = 2, .country = 2, .moveClass = 1, .column = 5, .row = 3}};
    buildSmallMap(layout);
  }
  void TearDown() override {
    moveSearchParams() = MoveSearchParams{};
    resetGameGlobals();
  }
};

// The enemy at (5, 3) is two hexes from the start and next to (4, 2).
TEST_F(StackRouteTest, StepsCarryTheSightingOfTheHexTheyLeave) {
  StackMoveRecord stack = stackOf(0, 4, 3);
  EXPECT_EQ(traceStackRoute(stack, false), 1);
  EXPECT_EQ(stack.route[0], 104);  // south, partly seen
  EXPECT_EQ(stack.route[1], 4);    // south, seen
  EXPECT_EQ(stack.route[2], 0);
  EXPECT_EQ(stack.tracedTargetCol, 4);
  EXPECT_EQ(stack.tracedTargetRow, 3);
  EXPECT_EQ(stack.tracedMoveType, 1);
}

TEST_F(StackRouteTest, PartlySeenStepSouthEastIs103) {
  gameDatabase().units[1].column = 4;  // two hexes south of the start
  StackMoveRecord stack = stackOf(0, 5, 2);
  traceStackRoute(stack, false);
  EXPECT_EQ(stack.route[0], 103);
  // Taking the byte modulo 100 drops the sighting and leaves direction + 1: 103 gives 3, which is
  // direction 2.
  EXPECT_EQ(stack.route[0] % 100 - 1, 2);
  EXPECT_EQ(stack.route[1], 0);
}

TEST_F(StackRouteTest, NoSightingAgainstTheComputer) {
  gameState().sideOptions[kSide2][kOptionComputerLevel] = 1;
  StackMoveRecord stack = stackOf(0, 4, 3);
  traceStackRoute(stack, false);
  EXPECT_EQ(stack.route[0], 4);
  EXPECT_EQ(stack.route[1], 4);
}

// The target is three steps of 3 away and needs 9 points. With 8 the route stays empty instead of
// stopping short, although the grid holds 10 + 2 x 3 = 16 for the second hex; with exactly 9 the
// third step is there.
TEST_F(StackRouteTest, RemainingOpsLimitTheRoute) {
  StackMoveRecord stack = stackOf(0, 4, 4);
  stack.remainingOps = 8;
  traceStackRoute(stack, true);
  EXPECT_EQ(stack.route[0], 0);
  EXPECT_EQ(pathCostAt(4, 3), 16);
  stack.remainingOps = 9;
  traceStackRoute(stack, true);
  EXPECT_NE(stack.route[2], 0);
}

// ---- The demo battle -------------------------------------------------------------

class DemoBattleSearchTest : public ::testing::Test {
protected:
  // The grid is sized to the demo map and marked stale once the battle stands, so that no step
  // costs of an earlier test are reused.
  void SetUp() override {
    moveSearchParams() = MoveSearchParams{};
    kit::buildDemoBattle();
    resizeMoveGrid(kit::kDemoMapColumns, kit::kDemoMapRows);
    setMoveGridStale();
    setGroundCondition(gameState(), kConditionGood);
    // Gives each unit its full points, from which the tests below derive how far it may get.
    for (UnitRecord& unit : gameDatabase().units) unit.operationPoints = unit.unitOps;
  }
  void TearDown() override {
    clearAreaMarks(true);
    moveSearchParams() = MoveSearchParams{};
    resetGameGlobals();
  }

  // Returns the index of the first unit with exactly this name, or -1 when there is none; callers
  // must check before indexing with it.
  static int unitNamed(std::string_view name) {
    const std::vector<UnitRecord>& units = gameDatabase().units;
    const auto found =
        std::find_if(units.begin(), units.end(), [&](const UnitRecord& unit) { return unit.name == name; });
    return found == units.end() ? -1 : static_cast<int>(found - units.begin());
  }
};

// Every reached hex has a route back whose steps add up to its cost.
TEST_F(DemoBattleSearchTest, EveryUnitOnTheMapReachesAndRoutes) {
  const ScenarioRect rect = playRect(activeScenario());
  int searched = 0;
  for (int unit = 0; unit < static_cast<int>(gameDatabase().units.size()); ++unit) {
    const UnitRecord& record = gameDatabase().units[static_cast<size_t>(unit)];
    if (record.onMap == 0 || !containsHex(rect, record.column, record.row)) continue;
    searchUnitMoveRange(unit, false, 0, false);
    ++searched;
    ASSERT_EQ(pathCostAt(record.column, record.row), 10) << record.name;
    int reached = 0;
    for (int col = rect.firstColumn; col < rect.endColumn; ++col) {
      for (int row = rect.firstRow; row < rect.endRow; ++row) {
        const int cost = pathCostAt(col, row);
        // Unreached hexes have no route to walk, and the start's own route is empty.
        if (cost == 0 || (col == record.column && row == record.row)) continue;
        ++reached;
        // Reach costs include the 10 of the start: a unit with 12 points may show at most 22.
        ASSERT_LE(cost, record.operationPoints + 10) << record.name;
        RouteBuffer route;
        buildRouteFromGrid(route, col, row);
        int16_t walkCol = record.column;
        int16_t walkRow = record.row;
        int spent = 0;
        for (int step = 0; route[static_cast<size_t>(step)] != 0; ++step) {
          const int direction = route[static_cast<size_t>(step)] - 1;
          // The cost belongs to the hex being left, so it is read before stepHex moves walkCol and
          // walkRow on.
          spent += directionCostAt(walkCol, walkRow, direction);
          stepHex(walkCol, walkRow, direction, 1, rect);
        }
        // Packs column and row into one number so that a single assertion compares both.
        ASSERT_EQ(walkCol * 100 + walkRow, col * 100 + row) << record.name;
        ASSERT_EQ(spent + 10, cost) << record.name << " to " << col << "," << row;
      }
    }
    EXPECT_GT(reached, 0) << record.name;
  }
  // Pins the count, so that units skipped by mistake cannot make the test pass on fewer searches.
  EXPECT_EQ(searched, 35);
}

// From (18, 13) the road along row 14 is one step away at (17, 14); after that
// five road steps (1 each) lead west to (12, 14): 3 + 5 = 8 operation points.
// Westward along the row is south-west from an odd column and north-west from an even one.
TEST_F(DemoBattleSearchTest, GrenadiersTakeTheHighwayWest) {
  // As in the small map test above, this keeps the sighting's 100 out of the bytes, which are
  // compared exactly below.
  gameState().sideOptions[kSide2][kOptionComputerLevel] = 1;
  const int grenadiers = unitNamed("19th Grenadier Regt");
  ASSERT_NE(grenadiers, -1);
  StackMoveRecord stack = stackOf(grenadiers, 12, 14);
  traceStackRoute(stack, false);
  EXPECT_EQ(pathCostAt(12, 14), 18);
  // 5 is south-west and 6 north-west. The first 5 leads from (18, 13) down to (17, 14), and the
  // rest alternate with the column's parity to stay on row 14. The bytes not listed are 0, so the
  // comparison also proves that nothing follows the sixth step.
  const RouteBuffer expected{5, 5, 6, 5, 6, 5};
  EXPECT_EQ(stack.route, expected);
}

}  // namespace
}  // namespace vostrel::test
