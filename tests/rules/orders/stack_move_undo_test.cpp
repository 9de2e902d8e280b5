/*
 * Checks which hexes a stack move copies into the shared undo snapshot before the stack walks. The
 * first suite offers one hex at a time to saveHexForUndo under varied control, terrain, units and
 * strong points. The second hands whole routes to takeStackMoveUndoSnapshot, which gathers the
 * hexes entered and their neighbours, copies the movers and then shows the undo indicator. A move
 * that cannot be covered in full leaves no undo available, while one with nothing to move leaves
 * the held snapshot alone.
 */
#include "rules/orders/undo/stack_move_undo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/map/movement/stack_move_fixture.h"

namespace vostrel::test::stack_move_undo_test {
namespace {

// Route code for a step to the next lower row, as from (2, 36) to (2, 35).
constexpr uint8_t kNorthStep = 1;

// The enemy stack is put at (4, 3), which touches the tested hex (4, 4).
enum class UnitNearby { kNone, kOwnStackOnTheHex, kEnemyStackBeside };

// One hex (4, 4) of a map held by side 2 while side 1 moves.
struct SaveHexCase {
  const char* name;
  uint16_t control;
  uint16_t terrain;
  UnitNearby units;
  uint8_t strongPointSide;  // 0 none
  // Set for a hex the stack itself enters. It lifts only the rule about enemy stacks beside the
  // hex; the other refusals hold even when forced.
  bool forced;
  bool saved;
};

class SaveHexForUndoTest : public StackMoveTest, public ::testing::WithParamInterface<SaveHexCase> {};

TEST_P(SaveHexForUndoTest, SavesOnlyHexesTheMoveCanTake) {
  const SaveHexCase& test = GetParam();
  std::vector<SmallMapUnit> units;
  if (test.units == UnitNearby::kOwnStackOnTheHex) units.push_back({.column = 4, .row = 4});
  if (test.units == UnitNearby::kEnemyStackBeside) units.push_back({.side = 2, .country = 2, .column = 4, .row = 3});
  buildMap(units, std::vector<std::string>(9, "222222222"));
  // Control and terrain are written after buildMap, which would otherwise overwrite them with the
  // layout's values.
  setHexField(cell(4, 4), kControl, test.control);
  setHexField(cell(4, 4), kTerrain, test.terrain);
  if (test.strongPointSide != 0) {
    StrongPointRecord point;
    point.side = test.strongPointSide;
    // The record is added before the hex refers to it, since setStrongPoint is given its index, 0.
    gameDatabase().strongPoints.push_back(point);
    setStrongPoint(cell(4, 4), 0);
  }
  // A marker in the last of the five saved words shows that the copy reaches word 4.
  cell(4, 4).words[4] = 0x1234;

  // True is also returned for a hex that is skipped, so the result does not tell whether it was
  // stored; only hexCount does.
  EXPECT_TRUE(saveHexForUndo(4, 4, test.forced));
  EXPECT_TRUE(saveHexForUndo(4, 4, test.forced));  // a hex is saved once
  const UndoSnapshot& snapshot = undoSnapshot();
  ASSERT_EQ(snapshot.hexCount, test.saved ? 1 : 0);
  if (test.saved) {
    EXPECT_EQ(snapshot.hexColumn[0], 4);
    EXPECT_EQ(snapshot.hexRow[0], 4);
    // Saving leaves the hex itself untouched, so its live words can still serve as the expected
    // values.
    EXPECT_EQ(snapshot.hexHead[0][1], cell(4, 4).words[1]);
    EXPECT_EQ(snapshot.hexHead[0][4], 0x1234);
  }
}

// The last two cases differ only in the forced flag: beside an enemy stack the hex is left out,
// unless the stack enters it. The refusals for own hexes, missing terrain, stacks and enemy strong
// points are mostly run with the flag set, to show that it does not override them.
INSTANTIATE_TEST_SUITE_P(
    Hexes, SaveHexForUndoTest,
    ::testing::Values(SaveHexCase{"EnemyHex", 2, 1, UnitNearby::kNone, 0, false, true},
                      SaveHexCase{"OwnHex", 1, 1, UnitNearby::kNone, 0, true, false},
                      SaveHexCase{"TakenThisTurn", 4, 1, UnitNearby::kNone, 0, false, true},
                      SaveHexCase{"NoSide", 0, 1, UnitNearby::kNone, 0, true, false},
                      SaveHexCase{"NoTerrain", 2, 0, UnitNearby::kNone, 0, true, false},
                      SaveHexCase{"StackOnTheHex", 2, 1, UnitNearby::kOwnStackOnTheHex, 0, true, false},
                      SaveHexCase{"EnemyStrongPoint", 2, 1, UnitNearby::kNone, 2, true, false},
                      SaveHexCase{"OwnStrongPoint", 2, 1, UnitNearby::kNone, 1, false, true},
                      SaveHexCase{"EnemyStackBeside", 2, 1, UnitNearby::kEnemyStackBeside, 0, false, false},
                      SaveHexCase{"EnemyStackBesideForced", 2, 1, UnitNearby::kEnemyStackBeside, 0, true, true}),
    [](const ::testing::TestParamInfo<SaveHexCase>& info) { return std::string(info.param.name); });

class StackMoveUndoTest : public StackMoveTest {
protected:
  // A 6 x 40 map held by side 2; side 1's unit 0 stands at (2, 36).
  static void buildLongMap(const std::vector<SmallMapUnit>& others = {}) {
    SmallMapLayout layout;
    layout.columns = 6;
    layout.rows = 40;
    layout.playArea = {0, 6, 0, 40};
    layout.defaultControl = 2;
    layout.units = {{.column = 2, .row = 36}, {.column = 2, .row = 36}};
    layout.units.insert(layout.units.end(), others.begin(), others.end());
    buildSmallMap(layout);
    gameState().sideToMove = 1;
  }

  // Units 0 and 1 both move. From row 36, 31 steps end on row 5 and 32 on row 4, so neither route
  // leaves the 40 rows. With 0 steps the route has no usable step.
  static StackMoveRecord northward(int steps) {
    StackMoveRecord move;
    move.units = {0, 1, -1, -1};
    move.movingUnits = {0, 1, -1, -1};
    move.startCol = 2;
    move.startRow = 36;
    for (int step = 0; step < steps; ++step) move.route[static_cast<size_t>(step)] = kNorthStep;
    move.routeStepsUsable = static_cast<uint8_t>(steps);
    return move;
  }

  // Held as a dig-in order holds it, the indicator's first showing left out.
  void holdDigInSnapshot() {
    // A snapshot of another kind is held first, so a test can tell whether the move replaced it,
    // dropped it or left it alone.
    holdUndoSnapshot(kUndoDigIn);
    panels.actionsShown.clear();
  }
};

// Each hex entered adds itself and three new neighbours; the start hex holds
// the stack and is not saved: 6 + 3 x steps.
TEST_F(StackMoveUndoTest, ThirtyOneStepsSaveNinetyNineHexesAndEveryMover) {
  buildLongMap();
  view.viewOrigin = {1, 20};
  unit(1).operationPoints = 9;
  takeStackMoveUndoSnapshot(northward(31));
  const UndoSnapshot& snapshot = undoSnapshot();
  EXPECT_EQ(snapshot.available, 1);
  EXPECT_EQ(snapshot.kind, kUndoStackMove);
  // 6 + 3 x 31 = 99, the longest straight route that stays within the hundred hexes a snapshot
  // holds.
  EXPECT_EQ(snapshot.hexCount, 99);
  EXPECT_EQ(snapshot.viewColumn, 1);
  EXPECT_EQ(snapshot.viewRow, 20);
  // The last mover goes into the main unit copy and the earlier ones into otherMovers, where index
  // -1 ends the list.
  EXPECT_EQ(snapshot.unitIndex, 1);
  EXPECT_EQ(snapshot.unitCopy.operationPoints, 9);
  EXPECT_EQ(snapshot.otherMovers[0].index, 0);
  EXPECT_EQ(snapshot.otherMovers[1].index, -1);
  EXPECT_EQ(panels.actionsShown, std::vector<int16_t>{kUndoStackMove});
}

TEST_F(StackMoveUndoTest, AMoveNeedingMoreThanAHundredHexesIsNotUndoableAtAll) {
  buildLongMap();
  holdDigInSnapshot();
  // 6 + 3 x 32 = 102. The snapshot is given up as a whole, because a partial one would give back
  // only some of the hexes. The dig-in held before is lost as well: its kind stays readable, but
  // it can no longer be undone.
  takeStackMoveUndoSnapshot(northward(32));  // 102 hexes
  EXPECT_EQ(isUndoAvailable(), 0);
  EXPECT_EQ(undoSnapshotKind(), kUndoDigIn);
  EXPECT_EQ(panels.actionsShown, std::vector<int16_t>{0});
}

TEST_F(StackMoveUndoTest, AMoveWithoutUsableStepsOrMoversTakesNothing) {
  buildLongMap();
  holdDigInSnapshot();
  StackMoveRecord noUsableStep = northward(3);
  noUsableStep.routeStepsUsable = 0;
  StackMoveRecord noMover = northward(3);
  noMover.movingUnits = {-1, -1, -1, -1};
  StackMoveRecord noStart = northward(3);
  noStart.startRow = 0;
  // Each of these is turned away before the held snapshot is touched, so the earlier dig-in can
  // still be undone and the indicator is not shown again.
  for (const StackMoveRecord& move : {noUsableStep, noMover, noStart, northward(0)}) {
    takeStackMoveUndoSnapshot(move);
    EXPECT_EQ(undoSnapshotKind(), kUndoDigIn);
    EXPECT_EQ(isUndoAvailable(), 1);
  }
  EXPECT_TRUE(panels.actionsShown.empty());
}

TEST_F(StackMoveUndoTest, AHexBesideAnEnemyStackIsLeftOutUnlessTheStackEntersIt) {
  buildLongMap({{.side = 2, .country = 2, .column = 4, .row = 36}});
  takeStackMoveUndoSnapshot(northward(1));
  // (3, 36) and (3, 37) lie beside the enemy; (2, 35) next to them is entered.
  const UndoSnapshot& snapshot = undoSnapshot();
  // One step would save 6 + 3 = 9 hexes; the two beside the enemy are left out, which gives 7.
  EXPECT_EQ(snapshot.hexCount, 7);
  for (size_t entry = 0; entry < snapshot.hexCount; ++entry) {
    const bool besideEnemy = snapshot.hexColumn[entry] == 3 && snapshot.hexRow[entry] >= 36;
    EXPECT_FALSE(besideEnemy) << int{snapshot.hexColumn[entry]} << ", " << int{snapshot.hexRow[entry]};
  }
}

}  // namespace
}  // namespace vostrel::test::stack_move_undo_test
