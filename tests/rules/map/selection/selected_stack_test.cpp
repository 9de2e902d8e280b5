/*
 * Follows the selected stack from picking to marking. Picking a hex fills the stack record with a
 * lead unit, the units shown and those that move; the move parameters are then computed from the
 * movers, a route is traced to the target, and the usable part of it is marked on the hexes. The
 * record is one shared global, so tests that call the later steps directly first reset it and fill
 * in the movers themselves. The last group of tests runs the whole chain through
 * setSelectionTarget().
 */
#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/movement/move_route.h"
#include "rules/map/movement/route_arrows.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/selected_stack_fixture.h"
#include "rules/map/movement/stack_move_limits.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/stack_targets.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {
namespace {

TEST_F(SelectedStackTest, ATopUnitWithoutOpsGivesTheLeadToTheLowestSlotThatCanMove) {
  // Unit 2 is on top but has no operation points, and unit 0 is done, so the lead passes both and
  // falls to unit 1. The -1 in the call leaves the choice of lead open.
  setTopUnit(hex(2, 2), 2);
  unit(2).operationPoints = 0;
  unit(0).doneFlag = 1;
  pickStackInHex(2, 2, -1, true);
  EXPECT_EQ(selectedStack().units[0], 1);
  EXPECT_EQ(selectedStack().movingUnits[0], 1);
  EXPECT_EQ(unit(1).pickedMark, 1);
}

TEST_F(SelectedStackTest, OnlyTheLeadsNonZeroGroupMovesTogether) {
  pickStackInHex(2, 2, 0, true);  // all in group 0
  // Group 0 means no group: three units sharing it still leave the lead moving alone.
  EXPECT_EQ(selectedStack().movingUnits, (std::array<int16_t, 4>{0, -1, -1, -1}));
  unit(0).stackGroup = 3;
  unit(2).stackGroup = 3;
  pickStackInHex(2, 2, 0, true);
  // The other units fill slots from the hex's highest slot down.
  EXPECT_EQ(selectedStack().units, (std::array<int16_t, 4>{0, 2, 1, -1}));
  EXPECT_EQ(selectedStack().movingUnits, (std::array<int16_t, 4>{0, 2, -1, -1}));
}

// Screens that know only a unit (the unit information screen, the opening
// of the main screen) pass (0, 0) for the hex.
TEST_F(SelectedStackTest, ANamedUnitIsSelectedInItsOwnHex) {
  RecordingMapView view;
  selectStackAt(0, 0, 1);
  EXPECT_EQ(selectedStack().units[0], 1);
  EXPECT_EQ(hexField(hex(2, 2), kRedraw), 1);
  // With a hex and no unit named, the lead is chosen from the stack on that hex.
  selectStackAt(2, 2, -1);
  EXPECT_NE(selectedStack().units[0], -1);
}

TEST_F(SelectedStackTest, TargetOnTheStartIsStoredAsNone) {
  // A unit whose target is its own hex has nowhere to go, so the stack record gets (0, 0), the
  // value for no target.
  unit(0).moveTargetColumn = 2;
  unit(0).moveTargetRow = 2;
  pickStackInHex(2, 2, 0, true);
  EXPECT_EQ(selectedStack().targetCol, 0);
  EXPECT_EQ(selectedStack().targetRow, 0);
}

TEST_F(SelectedStackTest, MoveLimitsOfMixedStacks) {
  struct Case {
    const char* name;
    uint8_t transport0;
    uint8_t atSea0;
    int16_t expectedOps;
    int16_t expectedStepCost;
  };
  gameDatabase().countries[0].moveRoad = 24;
  const Case cases[] = {{"trucks with foot", 1, 0, 5, 5}, {"sea with land", 0, 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unit(0).transportMode = c.transport0;
    unit(0).atSea = c.atSea0;
    unit(0).operationPoints = 24;
    StackMoveRecord& stack = selectedStack();
    // The record is global and keeps the previous case's limits, so it starts afresh before the
    // movers are set.
    stack = StackMoveRecord{};
    stack.movingUnits = {0, 1, -1, -1};
    // The return value is the number of movers, here units 0 and 1, even when the mixed stack is
    // left with no points to move.
    EXPECT_EQ(computeStackMoveParameters(), 2);
    EXPECT_EQ(stack.remainingOps, c.expectedOps);
    EXPECT_EQ(stack.maxStepCost, c.expectedStepCost);
  }
}

TEST_F(SelectedStackTest, NoMoverLeavesTheNeutralValues) {
  StackMoveRecord& stack = selectedStack();
  stack = StackMoveRecord{};
  EXPECT_EQ(computeStackMoveParameters(), 0);
  EXPECT_EQ(stack.recomputedMark, 100);
  EXPECT_EQ(stack.moveTypeUnitType, 10);
  // The 1000 is a neutral start, not an allowance: with a count of 0, remainingOps says nothing
  // about how far a stack can go.
  EXPECT_EQ(stack.remainingOps, 1000);
}

TEST_F(SelectedStackTest, TotalsSaturateAt127) {
  for (int index : {0, 1}) {
    unit(index).stepAttack[0] = 100;
    unit(index).stepDefence[0] = 70;
  }
  StackMoveRecord& stack = selectedStack();
  stack = StackMoveRecord{};
  // Attack would sum to 100 + 100 = 200 and defence to 70 + 70 = 140; both stop at 127 instead of
  // overflowing.
  stack.movingUnits = {0, 1, -1, -1};
  computeStackMoveParameters();
  EXPECT_EQ(stack.attackTotal, 127);
  EXPECT_EQ(stack.defenceTotal, 127);
}

// A route south from (2, 2): reach costs 2 per hex with 5 OPs.
class UsableRouteTest : public SelectedStackTest {
protected:
  void walkTo(int targetRow, int remainingOps) {
    StackMoveRecord& stack = selectedStack();
    stack = StackMoveRecord{};
    stack.movingUnits = {0, -1, -1, -1};
    stack.units = {0, -1, -1, -1};
    stack.startCol = 2;
    stack.startRow = 2;
    stack.country = 0;
    stack.targetCol = 2;
    stack.targetRow = static_cast<uint8_t>(targetRow);
    computeStackMoveParameters();
    traceStackRoute(stack, false);
    // Written after the parameters and the route are computed, since computeStackMoveParameters()
    // sets remainingOps itself. The test's value thus limits the marking and not the trace.
    stack.remainingOps = static_cast<int16_t>(remainingOps);
    markStackMoveRange(stack, false);
  }
};

TEST_F(UsableRouteTest, EndsBeforeTheFirstHexBeyondTheOps) {
  walkTo(6, 5);
  // The traced route still has its fourth step, direction 4 for south, although 5 points pay for
  // just two steps: 2 + 2 = 4, and a third would need 6. So (2, 5) keeps state 0.
  ASSERT_EQ(selectedStack().route[3] % 100, 4);
  EXPECT_EQ(selectedStack().routeStepsUsable, 2);
  EXPECT_EQ(hexField(hex(2, 3), kMoveRouteState), 1);
  EXPECT_EQ(hexField(hex(2, 5), kMoveRouteState), 0);
  // Entered from the north (side 0), leaving south (turn 2): 5 x 0 + 2 + 1.
  EXPECT_EQ(hexField(hex(2, 3), kMoveRouteArrow), 3);
  // Turn pieces run up to 5 x 5 + 4 + 1 = 30, and 31 marks the end of the route. The target gets
  // it even though the stack cannot get there this turn.
  EXPECT_EQ(hexField(hex(2, 6), kMoveRouteArrow), 31);
  EXPECT_EQ(hexField(hex(2, 6), kMoveRouteState), 3);
}
TEST_F(UsableRouteTest, EnemiesEndTheUsablePart) {
  walkTo(6, 100);
  // An enemy spotted on the traced route after the trace.
  UnitRecord& enemy = gameDatabase().units[1];
  // Unit 1 is turned into an enemy and linked into the second hex of the route. With 100 points
  // cost is no limit, so the route stops being usable after its first step because of the enemy.
  enemy.side = 2;
  enemy.country = 2;
  setTopUnit(hex(2, 4), 1);
  setUnitSlot(hex(2, 4), 0, 1);
  markStackMoveRange(selectedStack(), false);
  EXPECT_EQ(selectedStack().routeStepsUsable, 1);
  EXPECT_EQ(hexField(hex(2, 6), kMoveRouteArrow), 31);  // drawn along the whole route
}

TEST_F(UsableRouteTest, OverstackedHexIsStateTwo) {
  HexCell& full = hex(2, 3);
  setTopUnit(full, 1);
  // Filling all four slots leaves no room to stop there. The hex gets state 2, but the stack may
  // still pass through it, so both steps to (2, 4) stay usable.
  for (int slot = 0; slot < 4; ++slot) setUnitSlot(full, slot, 1);
  walkTo(4, 100);
  EXPECT_EQ(hexField(full, kMoveRouteState), 2);
  EXPECT_EQ(selectedStack().routeStepsUsable, 2);
}

// Units 0 and 1 of group 5 move; unit 2 stays.
class SelectionTargetTest : public SelectedStackTest {
protected:
  void SetUp() override {
    SelectedStackTest::SetUp();
    // The groups are set before the pick, because the pick decides from them who moves. Unit 2's
    // own target lets the tests see that a unit staying behind is not touched.
    unit(0).stackGroup = 5;
    unit(1).stackGroup = 5;
    unit(2).moveTargetColumn = 7;
    unit(2).moveTargetRow = 7;
    pickStackInHex(2, 2, 0, true);
  }
  RecordingMapView view;
};

TEST_F(SelectionTargetTest, ANewTargetGoesToTheMoversAndIsTracedAndMarked) {
  setSelectionTarget(2, 5, false);
  const StackMoveRecord& stack = selectedStack();
  EXPECT_EQ(stack.targetCol, 2);
  EXPECT_EQ(stack.targetRow, 5);
  for (int mover : {0, 1}) {
    EXPECT_EQ(unit(mover).moveTargetColumn, 2);
    EXPECT_EQ(unit(mover).moveTargetRow, 5);
  }
  EXPECT_EQ(unit(2).moveTargetRow, 7);
  EXPECT_EQ(stack.tracedTargetRow, 5);
  EXPECT_EQ(stack.route[2] % 100, 4);  // three steps south
  EXPECT_EQ(stack.route[3], 0);
  EXPECT_EQ(stack.routeStepsUsable, 3);
  EXPECT_EQ(hexField(hex(2, 5), kMoveRouteArrow), 31);
  EXPECT_EQ(view.requests.back(), (RecordingMapView::Request{13, 1}));
}

TEST_F(SelectionTargetTest, TheSameTargetIsTracedAgainOnlyWhenForced) {
  setSelectionTarget(2, 5, false);
  // Emptying the route by hand makes a new trace visible: route[0] stays 0 if the call does
  // nothing and becomes a step south if it traces.
  selectedStack().route.fill(0);
  const size_t requests = view.requests.size();
  setSelectionTarget(2, 5, false);
  EXPECT_EQ(selectedStack().route[0], 0);
  EXPECT_EQ(view.requests.size(), requests);
  setSelectionTarget(2, 5, true);
  EXPECT_EQ(selectedStack().route[0] % 100, 4);
}

TEST_F(SelectionTargetTest, MovingTheTargetElsewhereRedrawsTheMarks) {
  setSelectionTarget(2, 5, false);
  setSelectionTarget(2, 3, false);
  // The old end piece must go before the new one is set, or the map would show two ends.
  EXPECT_EQ(hexField(hex(2, 5), kMoveRouteArrow), 0);
  EXPECT_EQ(hexField(hex(2, 3), kMoveRouteArrow), 31);
  EXPECT_EQ(selectedStack().routeStepsUsable, 1);
}

TEST_F(SelectionTargetTest, ClearingTheTargetBytesForgetsOnlyTheMoversTargets) {
  setSelectionTarget(2, 5, false);
  clearSelectionTargetBytes();
  for (int mover : {0, 1}) {
    EXPECT_EQ(unit(mover).moveTargetColumn, 0);
    EXPECT_EQ(unit(mover).moveTargetRow, 0);
  }
  EXPECT_EQ(unit(2).moveTargetColumn, 7);
  // Only the unit records are cleared; the stack record still holds the target until it is set or
  // picked anew.
  EXPECT_EQ(selectedStack().targetRow, 5);
}

}  // namespace
}  // namespace vostrel::test
