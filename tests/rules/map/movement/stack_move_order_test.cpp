/*
 * Follows a stack move from the selected stack to the unit's arrival. The first group orders moves
 * through orderStackMove, which prepares the route and, when committing, starts an animation;
 * walkToTheEnd then steps that animation until the unit stands on its target. The second compares
 * two visibility queries on hand-made routes, and the third hands finished records to the order
 * handler to see how live, replayed and computer moves differ. Game state, selection, animation
 * and undo snapshot are shared globals, so checks made before the walk and after it see different
 * stages of the same move.
 */
#include "rules/map/movement/stack_move_order.h"

#include <gtest/gtest.h>

#include "data/records/game_state.h"
#include "rules/map/movement/stack_move_fixture.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/orders/order_codes.h"

namespace vostrel::test::stack_move_order_test {
namespace {

constexpr uint8_t kNorthStep = 1;
// The north step 1 raised by 200: it still leads north, but counts as hidden from the opponent.
constexpr uint8_t kHiddenNorthStep = 201;
constexpr uint8_t kSeenNorthStep = 1;

// Side 1 holds the map but for the two hexes north of (4, 6), held by side 2.
const std::vector<std::string> kEnemyHexesNorth{"111111111", "111111111", "111111111", "111111111",
                                                "111121111", "111121111", "111111111", "111111111",
                                                "111111111"};

class OrderStackMoveTest : public StackMoveTest {
protected:
  // Selects the stack at (4, 6) with its target set, as the map pointer does.
  static void selectWithTarget(int targetColumn, int targetRow) {
    // Targets must be stored before the stack is selected, because selecting is what picks them up
    // and traces the route: with (4, 4) set here, two usable steps are there straight afterwards.
    for (UnitRecord& record : gameDatabase().units) {
      record.moveTargetColumn = static_cast<uint8_t>(targetColumn);
      record.moveTargetRow = static_cast<uint8_t>(targetRow);
    }
    selectStackAt(4, 6, -1);
  }
};

TEST_F(OrderStackMoveTest, ATargetOnTheStartHexIsNothingToDo) {
  buildMap({{.column = 4, .row = 6}});
  selectWithTarget(4, 4);
  // Moves the target onto the start hex only after selecting. The order still answers 1, but
  // starts no walk and clears the unit's stored target to 0, 0.
  selectedStack().targetCol = 4;
  selectedStack().targetRow = 6;
  EXPECT_EQ(orderStackMove(true), 1);
  EXPECT_EQ(isMoveAnimationRunning(), 0);
  EXPECT_EQ(unit(0).moveTargetColumn, 0);
  EXPECT_EQ(unit(0).moveTargetRow, 0);
  EXPECT_EQ(unit(0).row, 6);
}

TEST_F(OrderStackMoveTest, ASelectionWithoutMoversIsNotOrdered) {
  buildMap({{.column = 4, .row = 6}});
  selectWithTarget(4, 4);
  // A slot of -1 holds no mover; with all four empty the order answers 0, unlike the move to the
  // start hex, which answers 1.
  selectedStack().movingUnits = {-1, -1, -1, -1};
  EXPECT_EQ(orderStackMove(true), 0);
  EXPECT_EQ(isMoveAnimationRunning(), 0);
  EXPECT_EQ(unit(0).row, 6);
}

TEST_F(OrderStackMoveTest, WithoutCommitTheMoveIsOnlyPrepared) {
  buildMap({{.column = 4, .row = 6}});
  selectWithTarget(4, 4);
  selectedStack().targetRow = 3;  // differs from the traced target: traced again
  EXPECT_EQ(orderStackMove(false), 1);
  EXPECT_EQ(selectedStack().tracedTargetRow, 3);
  // Rows 6 to 3 are three steps; at 3 points each they cost 9 of the 12 available, so all are
  // usable.
  EXPECT_EQ(selectedStack().routeStepsUsable, 3);
  EXPECT_EQ(unit(0).moveTargetRow, 3);
  EXPECT_EQ(isMoveAnimationRunning(), 0);
  EXPECT_EQ(isUndoAvailable(), 0);
}

TEST_F(OrderStackMoveTest, AHeadquartersShownWithAnotherAreaGoesBackToItsCurrentArea) {
  buildMap({{.unitType = kUnitTypeHeadquarters, .column = 4, .row = 6}});
  FormationRecord formation;
  formation.hqUnit = 0;
  formation.currentAreaSlot = 2;
  gameDatabase().formations.push_back(formation);
  // Unit and formation must point at each other, the unit by formationIndex and the formation by
  // hqUnit.
  unit(0).formationIndex = 0;
  selectWithTarget(4, 4);
  panels.panelAreaSlot = {.hqUnit = 0, .slot = 3, .isCurrent = false};
  // Drops what was recorded up to here, so that the list compared below holds only the requests of
  // orderStackMove.
  view.requests.clear();
  EXPECT_EQ(orderStackMove(false), 1);  // no area marked: the target lies inside
  EXPECT_EQ(panels.areaSlotsSet, std::vector<uint8_t>{2});
  EXPECT_EQ(view.requests,
            (std::vector<RecordingMapView::Request>{{12, 1}, {13, 2}, {13, 1}}));
}

TEST_F(OrderStackMoveTest, TwoClearHexesOfThreeCostSixOfTwelveOperationPoints) {
  buildMap({{.column = 4, .row = 6}}, kEnemyHexesNorth);
  // Puts full supply on the target hex, where the unit's supply flags are checked after its
  // arrival.
  setHexField(cell(4, 4), supplyLevelField(0), kSupplyFull);
  selectWithTarget(4, 4);
  // The figures below hold only for a route of two steps, so another length ends the test here.
  ASSERT_EQ(selectedStack().routeStepsUsable, 2);

  EXPECT_EQ(orderStackMove(true), 1);
  EXPECT_EQ(isMoveAnimationRunning(), 1);
  walkToTheEnd();

  // 12 points less 2 steps of 3 leave 6.
  EXPECT_EQ(unit(0).operationPoints, 6);
  EXPECT_EQ(unit(0).movedThisTurn, 1);
  EXPECT_EQ(unit(0).column, 4);
  EXPECT_EQ(unit(0).row, 4);
  EXPECT_EQ(unit(0).onMap, 1);
  EXPECT_EQ(unit(0).inSupply, 1);
  EXPECT_EQ(unit(0).suppliedThisTurn, 1);
  EXPECT_EQ(hexField(cell(4, 5), kControl), kControlTakenBySide1);
  EXPECT_EQ(hexField(cell(4, 4), kControl), kControlTakenBySide1);
  EXPECT_EQ(topUnit(cell(4, 4)), 0);
  EXPECT_EQ(topUnit(cell(4, 6)), -1);
  // The selection follows the stack: its start row is now 4, the hex reached, and no longer 6.
  EXPECT_EQ(selectedStack().selected, 1);
  EXPECT_EQ(selectedStack().units[0], 0);
  EXPECT_EQ(selectedStack().startRow, 4);
  EXPECT_EQ(session.turnEndSaves, 1);
  EXPECT_EQ(isMoveAnimationRunning(), 0);
}

TEST_F(OrderStackMoveTest, AMoveThroughOwnHexesKeepsEveryMoverForUndo) {
  buildMap({{.column = 4, .row = 6}, {.column = 4, .row = 6}});
  // The same group number on both units lets one selection take them together, which the ASSERT on
  // the moving slots confirms.
  unit(0).stackGroup = 1;
  unit(1).stackGroup = 1;
  selectWithTarget(4, 4);
  ASSERT_EQ(selectedStack().movingUnits, (std::array<int16_t, 4>{0, 1, -1, -1}));
  orderStackMove(true);
  walkToTheEnd();

  const UndoSnapshot& snapshot = undoSnapshot();
  EXPECT_EQ(snapshot.available, 1);
  EXPECT_EQ(snapshot.kind, kUndoStackMove);
  EXPECT_EQ(snapshot.unitIndex, 1);  // the mover of the highest slot
  // The copies hold the state before the move, row 6 and 12 points, although the unit itself has
  // reached row 4 by now.
  EXPECT_EQ(snapshot.unitCopy.row, 6);
  EXPECT_EQ(snapshot.unitCopy.operationPoints, 12);
  EXPECT_EQ(snapshot.otherMovers[0].index, 0);
  EXPECT_EQ(snapshot.otherMovers[0].copy.row, 6);
  EXPECT_EQ(snapshot.otherMovers[1].index, -1);
  EXPECT_EQ(snapshot.hexCount, 0);  // side 1 held every hex already
  EXPECT_EQ(panels.actionsShown, std::vector<int16_t>{kUndoStackMove});
  EXPECT_EQ(unit(1).row, 4);
}

TEST_F(OrderStackMoveTest, EnteringAnEnemyHexDropsTheSnapshotTakenForTheMove) {
  buildMap({{.column = 4, .row = 6}}, kEnemyHexesNorth);
  selectWithTarget(4, 4);
  orderStackMove(true);
  // The snapshot is there as soon as the move is ordered; it is lost only during the walk, when
  // the unit enters a hex of side 2.
  EXPECT_EQ(isUndoAvailable(), 1);
  walkToTheEnd();
  EXPECT_EQ(isUndoAvailable(), 0);
  // Dropping a snapshot ends its availability but leaves its kind in place.
  EXPECT_EQ(undoSnapshotKind(), kUndoStackMove);
  EXPECT_EQ(panels.actionsShown, (std::vector<int16_t>{kUndoStackMove, 0}));
}

TEST_F(OrderStackMoveTest, ARouteThatRevealsAnEnemyDropsTheHeldSnapshotAndTakesNone) {
  // The enemy far north is hidden from the start and stands next to the target.
  buildMap({{.column = 4, .row = 8}, {.side = 2, .country = 2, .column = 4, .row = 0}});
  // Holds a snapshot of another kind, so that finding kUndoDigIn still there after the order
  // proves that no move snapshot replaced it.
  holdUndoSnapshot(kUndoDigIn);
  panels.actionsShown.clear();
  // Seven steps from row 8 to row 1 cost 21 points, more than the 12 that buildMap gives.
  unit(0).operationPoints = 30;
  unit(0).unitOps = 30;
  unit(1).sighting = 2;
  for (UnitRecord& record : gameDatabase().units) {
    record.moveTargetColumn = 4;
    record.moveTargetRow = 1;
  }
  selectStackAt(4, 8, -1);
  orderStackMove(true);
  // Checked before the walk: this snapshot is gone as soon as the move is ordered, not when the
  // enemy is reached.
  EXPECT_EQ(isUndoAvailable(), 0);
  EXPECT_EQ(undoSnapshotKind(), kUndoDigIn);
  EXPECT_EQ(panels.actionsShown, std::vector<int16_t>{0});
  walkToTheEnd();
  EXPECT_EQ(unit(0).row, 1);
}

// What the opponent sees of a route, with the always-see option off unless said.
struct RouteSightingCase {
  const char* name;
  std::vector<uint8_t> route;
  bool alwaysVisible;
  bool marksOnEveryHex;  // every hex of the route carries the hidden-route mark
  int16_t hiddenFromOpponent;
  int16_t allStepsHidden;
};

// StackMoveTest already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring that base a second time.
class RouteSightingTest : public StackMoveTest, public ::testing::WithParamInterface<RouteSightingCase> {};

TEST_P(RouteSightingTest, RouteVisibilityAndHiddenSteps) {
  const RouteSightingCase& test = GetParam();
  buildMap({{.column = 4, .row = 6}});
  gameState().sideOptions[1][kOptionAlwaysVisible] = test.alwaysVisible ? 1 : 0;
  StackMoveRecord record;
  record.startCol = 4;
  record.startRow = 6;
  std::ranges::copy(test.route, record.route.begin());
  if (test.marksOnEveryHex) {
    // Rows 6 to 4 are the start hex and the two that a two-step route enters; row 3 lies one
    // beyond.
    for (int row = 3; row <= 6; ++row) setHexField(cell(4, row), kRouteSightingMark, 2);
  }
  EXPECT_EQ(routeHiddenFromOpponent(record), test.hiddenFromOpponent);
  EXPECT_EQ(routeStepsAllHidden(record), test.allStepsHidden);
}

// In these cases the first expected number follows the marks on the hexes and the second the step
// codes: marks on every hex give 0, and steps that are all hidden, or no steps at all, give 2. The
// always-visible option overrides both and gives 1 and 0.
INSTANTIATE_TEST_SUITE_P(
    Routes, RouteSightingTest,
    ::testing::Values(RouteSightingCase{"NoRoute", {}, false, true, 0, 2},
                      RouteSightingCase{"EveryStepHidden", {kHiddenNorthStep, kHiddenNorthStep}, false, false, 1, 2},
                      RouteSightingCase{"OneStepSeen", {kHiddenNorthStep, kSeenNorthStep}, false, false, 1, 0},
                      RouteSightingCase{"EveryHexMarkedHidden", {kHiddenNorthStep, kHiddenNorthStep}, false, true, 0, 2},
                      RouteSightingCase{"AlwaysVisible", {kHiddenNorthStep, kHiddenNorthStep}, true, true, 1, 0}),
    [](const ::testing::TestParamInfo<RouteSightingCase>& info) { return std::string(info.param.name); });

class StackMoveHandlerTest : public StackMoveTest {
protected:
  // Unit 0 of side 1 moves two hexes north from (4, 6).
  static StackMoveRecord twoStepsNorth(uint8_t step) {
    // Fills the record by hand, without selection or tracing, so start, target, steps and step
    // count must agree: two steps north from row 6 end on row 4.
    StackMoveRecord record;
    record.units[0] = 0;
    record.movingUnits[0] = 0;
    record.startCol = 4;
    record.startRow = 6;
    record.targetCol = 4;
    record.targetRow = 4;
    record.route[0] = step;
    record.route[1] = step;
    record.routeStepsUsable = 2;
    record.selected = 1;
    return record;
  }
};

TEST_F(StackMoveHandlerTest, ALiveMoveIsWalkedAndNotWaitedFor) {
  buildMap({{.column = 4, .row = 6}});
  EXPECT_EQ(executeStackMoveOrder(twoStepsNorth(kNorthStep), true), 0);
  EXPECT_EQ(isMoveAnimationRunning(), 1);
  EXPECT_EQ(moveAnimation().animMode, kAnimShown);
}

TEST_F(StackMoveHandlerTest, AReplayWaitsForASeenMove) {
  buildMap({{.column = 4, .row = 6}});
  replayState().replayActive = 1;
  StackMoveRecord record = twoStepsNorth(kSeenNorthStep);
  // Set to 1 beforehand, so that the 0 found in the animation's record shows that the handler
  // worked the flag out anew.
  setBits(record.stackFlags, kRouteVisible, 1);
  EXPECT_EQ(executeStackMoveOrder(record, false), 1);
  EXPECT_EQ(moveAnimation().animMode, kAnimPartlyHidden);
  EXPECT_EQ(bitsOf(moveAnimation().record.stackFlags, kRouteVisible), 0);
  EXPECT_EQ(unit(0).row, 6);
}

TEST_F(StackMoveHandlerTest, AReplayedMoveHiddenAllAlongPutsItsLeadOnTheTargetAtOnce) {
  buildMap({{.column = 4, .row = 6}});
  replayState().replayActive = 1;
  EXPECT_EQ(executeStackMoveOrder(twoStepsNorth(kHiddenNorthStep), false), 0);
  EXPECT_EQ(moveAnimation().animMode, kAnimAllHidden);
  // No animation step has been called, so the handler itself moved the unit to row 4.
  EXPECT_EQ(unit(0).row, 4);
  EXPECT_TRUE(sound.moveSounds.empty());
}

TEST_F(StackMoveHandlerTest, TheComputersMoveIsNotWaitedFor) {
  buildMap({{.column = 4, .row = 6}});
  computer.turnOpen = 1;
  EXPECT_EQ(executeStackMoveOrder(twoStepsNorth(kHiddenNorthStep), false), 0);
  EXPECT_EQ(moveAnimation().animMode, kAnimAllHidden);
  // The same hidden route as in the replay, but here the unit stays on row 6 until the animation
  // is stepped.
  EXPECT_EQ(unit(0).row, 6);
}

TEST_F(StackMoveHandlerTest, TheLeadOfAnotherCountrysMoveIsItsFirstUnitNotHidden) {
  buildMap({{.column = 4, .row = 6}, {.column = 4, .row = 6}});
  StackMoveRecord record = twoStepsNorth(kNorthStep);
  record.movingUnits = {0, 1, -1, -1};
  unit(0).sighting = 2;
  // For its own country the first mover leads even with sighting 2; for another country such units
  // are passed over, and -1 means that none is left.
  EXPECT_EQ(findStackMoveLeadUnit(record), 0);
  gameState().currentCountry = 2;
  EXPECT_EQ(findStackMoveLeadUnit(record), 1);
  unit(1).sighting = 2;
  EXPECT_EQ(findStackMoveLeadUnit(record), -1);
}

TEST_F(StackMoveHandlerTest, AReplayedOrderShowsItsRouteBeforeTheWalk) {
  buildMap({{.column = 4, .row = 6}});
  replayState().replayActive = 1;
  executeReplayed(orderMessage(kOrderStackMove, twoStepsNorth(kSeenNorthStep)));
  EXPECT_EQ(isMoveAnimationRunning(), 1);
  // Must be read before the walk, since the arrow is back to 0 once the unit has arrived.
  EXPECT_EQ(hexField(cell(4, 4), kMoveRouteArrow), 31);
  walkToTheEnd();
  EXPECT_EQ(unit(0).row, 4);
  EXPECT_EQ(hexField(cell(4, 4), kMoveRouteArrow), 0);
}

TEST_F(StackMoveHandlerTest, AnOrderNamingNoUnitOrNoDirectionIsDropped) {
  buildMap({{.column = 4, .row = 6}});
  StackMoveRecord noUnit = twoStepsNorth(kNorthStep);
  // Only unit 0 exists, so index 7 names none. The bad value stands in a later slot behind a valid
  // first one, as the bad direction does in the route, so checking first entries alone would not
  // be enough.
  noUnit.movingUnits[2] = 7;
  StackMoveRecord noDirection = twoStepsNorth(kNorthStep);
  noDirection.route[1] = 7;
  for (const StackMoveRecord& record : {noUnit, noDirection}) {
    EXPECT_EQ(execute(orderMessage(kOrderStackMove, record)), 0);
    EXPECT_EQ(isMoveAnimationRunning(), 0);
  }
  EXPECT_EQ(unit(0).row, 6);
}

}  // namespace
}  // namespace vostrel::test::stack_move_order_test
