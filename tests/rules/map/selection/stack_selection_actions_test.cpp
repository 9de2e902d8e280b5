#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/selected_stack_fixture.h"
#include "rules/map/movement/stack_move_fixture.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/stack_selection_actions.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {
namespace {

class ClickStackHexTest : public SelectedStackTest {
protected:
  void SetUp() override {
    SelectedStackTest::SetUp();
    // The pointer's place is counted from the view's origin, so it is fixed here for the pixel
    // values the tests expect.
    view.viewOrigin = {1, 1};
  }
  RecordingMapView view;
  RecordingScreen screen;
  RecordingGamePanels panels;
};

TEST_F(ClickStackHexTest, AHexWithoutUnitsIsIgnored) {
  clickStackHex(3, 3, true);
  EXPECT_EQ(selectedUnitCount(), 0);
  EXPECT_TRUE(screen.cursorPositions.empty());
}

TEST_F(ClickStackHexTest, AnotherHexSelectsItsStackAndTakesThePointer) {
  clickStackHex(2, 2, true);
  EXPECT_EQ(selectedUnitCount(), 1);
  EXPECT_EQ(selectedStack().startCol, 2);
  EXPECT_EQ(view.selectedHexes.back(), (RecordingMapView::Hex{2, 2}));
  // (2 - 1) x 30 + 19; (2 - 1 + 1) x 32, half a hex lower on an even column.
  EXPECT_EQ(screen.cursorPositions, (std::vector<RecordingScreen::Position>{{49, 80}}));
}

TEST_F(ClickStackHexTest, ThePointerOnAnOddColumnAndOnlyWhenAsked) {
  // Moving a unit by hand takes three changes that must agree: its record, its slot in the new and
  // old hexes, and the top unit of both. Unit 1 becomes the top of (2, 2), since unit 0 has left.
  unit(0).column = 3;
  unit(0).row = 4;
  setUnitSlot(hex(3, 4), 0, 0);
  setTopUnit(hex(3, 4), 0);
  setUnitSlot(hex(2, 2), 0, kNoIndex);
  setTopUnit(hex(2, 2), 1);
  clickStackHex(3, 4, false);
  EXPECT_TRUE(screen.cursorPositions.empty());
  EXPECT_EQ(selectedStack().startCol, 3);
  clickStackHex(2, 2, false);
  EXPECT_EQ(selectedStack().startCol, 2);
  clickStackHex(3, 4, true);
  // (3 - 1) x 30 + 19 = 79 and (4 - 1 + 1) x 32 = 128; an odd column gets no half hex added.
  EXPECT_EQ(screen.cursorPositions, (std::vector<RecordingScreen::Position>{{79, 128}}));
}

TEST_F(ClickStackHexTest, TheSelectedStacksOwnHexDeselects) {
  clickStackHex(2, 2, false);
  view.requests.clear();
  // The second click lands on the start hex of the stack already selected, so it clears the
  // selection instead of picking the stack again.
  clickStackHex(2, 2, false);
  EXPECT_EQ(selectedUnitCount(), 0);
  EXPECT_EQ(selectedStack().units[0], -1);
  EXPECT_EQ(view.requests.back(), (RecordingMapView::Request{13, 2}));
  clickStackHex(2, 2, false);  // and the next click selects again
  EXPECT_EQ(selectedUnitCount(), 1);
}

TEST_F(ClickStackHexTest, AfterABombardmentAHexWithinTheFirstMoversOpsDeselects) {
  struct Case {
    const char* name;
    int operationPoints;
    int extraOperationPoints;
    int row;
    bool staysSelected;
  };
  // Reach cost from (2, 2): 2 a hex south.
  const Case cases[] = {
      {"well within", 12, 0, 5, false},
      {"exactly the ops", 6, 0, 5, false},
      {"with extra ops", 4, 2, 5, false},
      {"beyond the ops", 5, 0, 5, true},
      {"the start hex", 0, 0, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before each case, as the case that stays selected would otherwise leave its stack
    // behind.
    clearSelection(false, true);
    unit(1).operationPoints = static_cast<uint8_t>(c.operationPoints);
    unit(1).extraOperationPoints = static_cast<uint8_t>(c.extraOperationPoints);
    unit(1).pickedMark = 0;
    StackMoveRecord bombarding;
    // The empty first slot makes unit 1 the first mover, so its points decide and not those of
    // unit 0, which also moves.
    bombarding.movingUnits = {-1, 1, 0, -1};
    stackMoveCostTo(bombarding, 2, c.row);
    EXPECT_EQ(unit(1).pickedMark, 1);  // its stack was selected with it as lead
    EXPECT_EQ(selectedUnitCount(), c.staysSelected ? 1 : 0);
    if (c.staysSelected) {
      EXPECT_EQ(selectedStack().units[0], 1);
    }
  }
}

TEST_F(ClickStackHexTest, AfterABombardmentAnUnreachedHexKeepsTheSelection) {
  // The map gives costs for terrain type 1 alone, so this hex is not reached. It must not pass for
  // one within the points, or the stack would be deselected.
  setHexField(hex(5, 5), kTerrain, 0);
  StackMoveRecord bombarding;
  bombarding.movingUnits = {0, -1, -1, -1};
  stackMoveCostTo(bombarding, 5, 5);
  EXPECT_EQ(selectedUnitCount(), 1);
}

TEST_F(ClickStackHexTest, AfterABombardmentWithoutMoverNothingIsSelected) {
  stackMoveCostTo(StackMoveRecord{}, 2, 5);
  EXPECT_EQ(selectedUnitCount(), 0);
  EXPECT_TRUE(view.selectedHexes.empty());
}

// Units 0 and 1 of country 0 on (4, 6), three operation points a hex.
class SelectUnitForMoveTest : public StackMoveTest {
protected:
  void SetUp() override {
    StackMoveTest::SetUp();
    buildMap({{.column = 4, .row = 6}, {.column = 4, .row = 6}});
    // Differs from the units' country 0, so a test can see the order switch the current country to
    // that of the unit.
    gameState().currentCountry = 1;
  }
};

TEST_F(SelectUnitForMoveTest, TheComputerMovesTheUnitsStackAtOnce) {
  selectUnitForMove(1, 4, 4);
  EXPECT_TRUE(moveModeActive());
  EXPECT_EQ(selectedStack().units[0], 1);
  EXPECT_EQ(selectedStack().movingUnits, (std::array<int16_t, 4>{1, -1, -1, -1}));
  EXPECT_EQ(gameState().currentCountry, 0);
  EXPECT_EQ(unit(1).moveTargetRow, 4);
  EXPECT_TRUE(view.madeVisible.empty());  // picked quietly
  EXPECT_EQ(isMoveAnimationRunning(), 1);
  walkToTheEnd();
  EXPECT_EQ(unit(1).row, 4);
  // Unit 0 shares the hex but not a group, so it stays behind.
  EXPECT_EQ(unit(0).row, 6);
}

TEST_F(SelectUnitForMoveTest, ARouteTracedBeforeToTheSameTargetIsTracedAgain) {
  unit(1).moveTargetColumn = 4;
  unit(1).moveTargetRow = 4;
  // This first selection already traces the unit's stored route to (4, 4). The order that follows
  // names the same target and must still trace and start the move.
  selectStackAt(4, 6, 1);
  ASSERT_EQ(selectedStack().tracedTargetRow, 4);
  selectUnitForMove(1, 4, 4);
  EXPECT_EQ(selectedStack().route[1] % 100, 1);  // two steps north
  walkToTheEnd();
  EXPECT_EQ(unit(1).row, 4);
}

TEST_F(SelectUnitForMoveTest, KeepsTheSeaByteOfTheUnit) {
  // Starts at the opposite of the unit's value, so the expected 1 can only come from the
  // selection. The second half checks the way back to 0.
  selectedAtSea() = 0;
  unit(1).atSea = 1;
  selectUnitForMove(1, 4, 6);  // to its own hex: nothing to move
  EXPECT_EQ(selectedUnitAtSea(), 1);
  EXPECT_EQ(isMoveAnimationRunning(), 0);
  unit(1).atSea = 0;
  selectUnitForMove(1, 4, 6);
  EXPECT_EQ(selectedUnitAtSea(), 0);
}

TEST_F(SelectUnitForMoveTest, ANumberThatNamesNoUnitDoesNothing) {
  // The map holds units 0 and 1, so 7 is past the end; the order must stop before it selects
  // anything or turns move mode on.
  selectUnitForMove(7, 4, 4);
  EXPECT_EQ(selectedUnitCount(), 0);
  EXPECT_FALSE(moveModeActive());
}

}  // namespace
}  // namespace vostrel::test
