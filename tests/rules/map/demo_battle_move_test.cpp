/*
 * Drives one stack of the demo battle through selection, order and walk, and checks the unit, the
 * hex and the selection at the end. The move target must be set before the selection, which the
 * test expects to hold the finished route.
 */
#include <gtest/gtest.h>

#include "data/movement_cost_grid.h"
#include "data/records/game_state.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/movement/move_route.h"
#include "rules/map/demo_battle_fixture.h"
#include "rules/map/movement/stack_move_order.h"
#include "rules/map/selection/stack_selection.h"

namespace vostrel::test {
namespace {

class DemoBattleMoveTest : public DemoBattleTest {
protected:
  // What the route's steps cost, each from the hex it leaves, by the last search.
  static int routeCost(const StackMoveRecord& stack) {
    int16_t column = stack.startCol;
    int16_t row = stack.startRow;
    int cost = 0;
    for (int step = 0; step < stack.routeStepsUsable; ++step) {
      // The remainder of a route entry is the direction plus one, hence the subtraction; stepHex
      // then moves to the hex the next step leaves.
      const int direction = stack.route[static_cast<size_t>(step)] % kSightingStepFactor - 1;
      cost += directionCostAt(column, row, direction);
      stepHex(column, row, direction, 1);
    }
    return cost;
  }
};

// The Varnian armour at (12, 13) drives three hexes east to (15, 14), onto the main road.
TEST_F(DemoBattleMoveTest, ASelectedStackWalksItsRouteThroughTheOrder) {
  UnitRecord& armour = unit(9);
  ASSERT_EQ(armour.column, 12);
  ASSERT_EQ(armour.row, 13);
  ASSERT_EQ(armour.operationPoints, 18);
  armour.moveTargetColumn = 15;
  armour.moveTargetRow = 14;
  selectStackAt(12, 13, 9);
  const StackMoveRecord& stack = selectedStack();
  ASSERT_EQ(stack.movingUnits[0], 9);
  ASSERT_EQ(stack.routeStepsUsable, 3);
  // Taken before the order, while the stack still starts at (12, 13) and the costs of the search
  // are in place. The 5 points explain the final 18 - 5 = 13.
  EXPECT_EQ(routeCost(stack), 5);

  EXPECT_EQ(orderStackMove(true), 1);
  walkToTheEnd();

  EXPECT_EQ(armour.column, 15);
  EXPECT_EQ(armour.row, 14);
  EXPECT_EQ(armour.operationPoints, 13);
  EXPECT_EQ(armour.movedThisTurn, 1);
  EXPECT_EQ(topUnit(cell(15, 14)), 9);
  EXPECT_EQ(selectedStack().startCol, 15);
  EXPECT_EQ(selectedStack().startRow, 14);
}

}  // namespace
}  // namespace vostrel::test
