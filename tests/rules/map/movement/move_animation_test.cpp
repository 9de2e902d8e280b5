#include "rules/map/movement/move_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/game_state.h"
#include "rules/map/movement/stack_move_fixture.h"

namespace vostrel::test::move_animation_test {
namespace {

constexpr uint8_t kNorthStep = 1;
constexpr uint8_t kNorthEastStep = 2;
// A hidden step adds 200 to its direction, so 201 is a step north that the viewer does not see.
constexpr uint8_t kHiddenNorthStep = 201;

class MoveAnimationTest : public StackMoveTest {
protected:
  void SetUp() override {
    StackMoveTest::SetUp();
    // Units 0 and 1 share (4, 6), so a test can move one and check the other that stays.
    buildMap({{.column = 4, .row = 6}, {.column = 4, .row = 6}});
  }

  // The given units move from (4, 6) along the route, every step usable.
  static StackMoveRecord moveOf(std::vector<uint8_t> route, std::array<int16_t, 4> movers = {0, -1, -1, -1}) {
    StackMoveRecord record;
    record.units = {0, 1, -1, -1};
    record.movingUnits = movers;
    record.startCol = 4;
    record.startRow = 6;
    std::ranges::copy(route, record.route.begin());
    // The walk covers only this many steps, so the count has to match the copied route. With 0 the
    // animation does not start at all.
    record.routeStepsUsable = static_cast<uint8_t>(route.size());
    record.remainingOps = 12;
    return record;
  }

  // The number of the call on which the stack entered the next hex.
  static int callEnteringNextHex() {
    // The reference follows the running animation, while the column and row are copied so that a
    // change can be noticed.
    const MoveAnimation& anim = moveAnimation();
    const int16_t column = anim.column;
    const int16_t row = anim.row;
    // The limit keeps a stalled animation from looping forever. The result is then 0, which no
    // entering call can equal.
    for (int call = 1; call <= 20; ++call) {
      stepMoveAnimation();
      if (anim.column != column || anim.row != row) return call;
    }
    return 0;
  }
};

// The call number counts from the first step after the start. The offsets are those of the first
// picture step, and the column and row name the hex entered from (4, 6).
struct FirstHexCase {
  const char* name;
  uint8_t step;
  int enteringCall;
  int16_t firstDx;
  int16_t firstDy;
  int16_t column;
  int16_t row;
};

class MoveAnimationPaceTest : public MoveAnimationTest, public ::testing::WithParamInterface<FirstHexCase> {};

TEST_P(MoveAnimationPaceTest, EntersTheNextHexAfterItsPictureSteps) {
  const FirstHexCase& test = GetParam();
  // Two steps in the same direction make the second hex begin with the same offsets as the first,
  // so one pair of expected values serves both.
  startMoveAnimation(moveOf({test.step, test.step}), kAnimShown);
  EXPECT_EQ(stepMoveAnimation(), kAnimStepShown);
  EXPECT_EQ(moveAnimation().dx, test.firstDx);
  EXPECT_EQ(moveAnimation().dy, test.firstDy);
  // One call was already made above, so the helper's count is one short: a step north gives 11 + 1
  // = 12.
  EXPECT_EQ(callEnteringNextHex() + 1, test.enteringCall);
  EXPECT_EQ(moveAnimation().column, test.column);
  EXPECT_EQ(moveAnimation().row, test.row);
  // The first offset of the new hex is drawn on two calls in a row.
  EXPECT_EQ(moveAnimation().dx, test.firstDx);
  EXPECT_EQ(moveAnimation().dy, test.firstDy);
  stepMoveAnimation();
  EXPECT_EQ(moveAnimation().dx, test.firstDx);
  EXPECT_EQ(moveAnimation().dy, test.firstDy);
  EXPECT_EQ(moveAnimation().animStepsLeft, 1);
}

INSTANTIATE_TEST_SUITE_P(Directions, MoveAnimationPaceTest,
                         ::testing::Values(FirstHexCase{"North", kNorthStep, 12, 0, -2, 4, 5},
                                           FirstHexCase{"NorthEast", kNorthEastStep, 11, 3, -2, 5, 6}),
                         [](const ::testing::TestParamInfo<FirstHexCase>& info) { return std::string(info.param.name); });

TEST_F(MoveAnimationTest, TheFirstCallLiftsTheMoversOffTheMap) {
  startMoveAnimation(moveOf({kNorthStep}), kAnimShown);
  // Starting alone leaves the mover on the map; the first step call lifts it.
  EXPECT_EQ(unit(0).onMap, 1);
  stepMoveAnimation();
  EXPECT_EQ(unit(0).onMap, 0);
  EXPECT_EQ(unit(0).graphicSuppressed, 1);
  EXPECT_EQ(unit(0).column, 0);
  EXPECT_EQ(topUnit(cell(4, 6)), 1);  // the unit that stays
  // The unit that stays is also struck from the animation's own record, so it does not travel with
  // the picture.
  EXPECT_EQ(moveAnimation().record.units[1], -1);
  EXPECT_EQ(view.selectedHexes, (std::vector<RecordingMapView::Hex>{{0, 0}}));
  EXPECT_EQ(panels.panelStackMoves, std::vector<bool>{true});
  // With the call above this makes 12, the number a step north needs to enter its hex.
  EXPECT_EQ(walkToTheEnd(), 11);
  EXPECT_EQ(unit(0).onMap, 1);
  EXPECT_EQ(unit(0).graphicSuppressed, 0);
  EXPECT_EQ(unit(0).row, 5);
  EXPECT_EQ(stepMoveAnimation(), kAnimIdle);
}

TEST_F(MoveAnimationTest, ARouteWithoutUsableStepsIsNotWalked) {
  StackMoveRecord record = moveOf({kNorthStep});
  record.routeStepsUsable = 0;
  startMoveAnimation(record, kAnimShown);
  EXPECT_EQ(isMoveAnimationRunning(), 0);
  EXPECT_EQ(stepMoveAnimation(), kAnimIdle);
  // A refused start must come before any side effect: no sound is begun and the mover is not
  // lifted.
  EXPECT_TRUE(sound.moveSounds.empty());
  EXPECT_EQ(unit(0).onMap, 1);
}

TEST_F(MoveAnimationTest, HiddenStepsOfAReplayPassAtOnce) {
  replayState().replayActive = 1;
  // Each hidden step uses up one call and one hex, from row 6 to 5 and then 4. The view is asked
  // to show a hex only for the third step, which starts at (4, 4) and is walked at the normal
  // pace.
  startMoveAnimation(moveOf({kHiddenNorthStep, kHiddenNorthStep, kNorthStep}), kAnimPartlyHidden);
  EXPECT_EQ(stepMoveAnimation(), kAnimStepHidden);
  EXPECT_EQ(moveAnimation().row, 5);
  EXPECT_EQ(stepMoveAnimation(), kAnimStepHidden);
  EXPECT_EQ(moveAnimation().row, 4);
  EXPECT_TRUE(view.madeVisible.empty());
  EXPECT_EQ(stepMoveAnimation(), kAnimStepShown);
  EXPECT_EQ(view.madeVisible, (std::vector<RecordingMapView::Hex>{{4, 4}}));
  EXPECT_EQ(walkToTheEnd(), 11);
  EXPECT_EQ(unit(0).row, 3);
  EXPECT_EQ(selectedUnitCount(), 0);  // a replay does not select the stack
}

TEST_F(MoveAnimationTest, HiddenStepsAreShownWhenTheSideIsAlwaysSeen) {
  replayState().replayActive = 1;
  gameState().sideOptions[1][kOptionAlwaysVisible] = 1;
  startMoveAnimation(moveOf({kHiddenNorthStep}), kAnimPartlyHidden);
  EXPECT_EQ(stepMoveAnimation(), kAnimStepShown);
  // The step is now walked in picture steps, so one call does not yet leave row 6. A hidden step
  // would already stand on row 5.
  EXPECT_EQ(moveAnimation().row, 6);
}

TEST_F(MoveAnimationTest, AWholeHiddenMoveJumpsOneHexACallWithoutSound) {
  unit(0).moveClass = kMoveClassTrack;
  // The route steps are plain ones here; the mode alone makes the stack jump. The calls still
  // answer kAnimStepShown, so that result does not prove that a picture was drawn.
  startMoveAnimation(moveOf({kNorthStep, kNorthStep}), kAnimAllHidden);
  EXPECT_EQ(stepMoveAnimation(), kAnimStepShown);
  EXPECT_EQ(moveAnimation().row, 5);
  EXPECT_EQ(stepMoveAnimation(), kAnimStepShown);
  EXPECT_EQ(isMoveAnimationRunning(), 0);
  EXPECT_EQ(unit(0).row, 4);
  EXPECT_TRUE(sound.moveSounds.empty());
}

// The movers' looping sound: the highest any mover asks for.
struct MoveSoundCase {
  const char* name;
  uint8_t firstClass;
  uint8_t secondTransport;
  uint8_t secondAtSea;
  uint8_t secondOnNavalLane;
  int16_t sound;
};

class MoveSoundTest : public MoveAnimationTest, public ::testing::WithParamInterface<MoveSoundCase> {};

TEST_P(MoveSoundTest, TheLoudestMoverChoosesTheSound) {
  const MoveSoundCase& test = GetParam();
  unit(0).moveClass = test.firstClass;
  // The second unit is always on foot, so that only its transport, sea and lane fields can raise
  // the sound. In the last case the lane's 23 wins over the 21 that tracks and a train give.
  unit(1).moveClass = kMoveClassLeg;
  unit(1).transportMode = test.secondTransport;
  unit(1).atSea = test.secondAtSea;
  unit(1).onNavalLane = test.secondOnNavalLane;
  startMoveAnimation(moveOf({kNorthStep}, {0, 1, -1, -1}), kAnimShown);
  // The sound is chosen once, at the start and before any step, from the units that move. It must
  // also be stopped exactly once at the end.
  EXPECT_EQ(sound.moveSounds, std::vector<int16_t>{test.sound});
  walkToTheEnd();
  EXPECT_EQ(sound.moveSoundStops, 1);
}

INSTANTIATE_TEST_SUITE_P(Stacks, MoveSoundTest,
                         ::testing::Values(MoveSoundCase{"LegAndLeg", kMoveClassLeg, 0, 0, 0, 18},
                                           MoveSoundCase{"HorseAndLeg", kMoveClassHorse, 0, 0, 0, 18},
                                           MoveSoundCase{"TracksAndTrucks", kMoveClassTrack, 1, 0, 0, 20},
                                           MoveSoundCase{"TracksAndTrain", kMoveClassTrack, 2, 0, 0, 21},
                                           MoveSoundCase{"LandingCraft", kMoveClassLeg, 0, 1, 0, 22},
                                           MoveSoundCase{"Warship", kMoveClassTrack, 2, 1, 1, 23}),
                         [](const ::testing::TestParamInfo<MoveSoundCase>& info) { return std::string(info.param.name); });

TEST_F(MoveAnimationTest, TheArmedAttackGoesOnOnlyWhenTheStackEndsOnItsHex) {
  // Two steps north from (4, 6) end on the armed hex (4, 4), so the attack is entered.
  setAttackAfterMove(true, 4, 4);
  startMoveAnimation(moveOf({kNorthStep, kNorthStep}), kAnimAllHidden);
  walkToTheEnd();
  EXPECT_EQ(computer.attackEntries, std::vector<int16_t>{0});

  setAttackAfterMove(true, 4, 4);
  // One step ends on (4, 5), short of the armed hex. The list keeps its single entry from the
  // first walk, and the arming is dropped rather than kept for a later move. The walk begins at
  // the record's start, although unit 0 was left on (4, 4).
  startMoveAnimation(moveOf({kNorthStep}), kAnimAllHidden);
  walkToTheEnd();
  EXPECT_EQ(unit(0).row, 5);
  EXPECT_EQ(computer.attackEntries, std::vector<int16_t>{0});
  EXPECT_FALSE(moveAnimation().attackArmed);
}

TEST_F(MoveAnimationTest, TheStackEndsOnTheFinalHexSelectedAgain) {
  // The stack goes north to (4, 5), then north-east to (5, 5); from an even column a step
  // north-east keeps the row number.
  startMoveAnimation(moveOf({kNorthStep, kNorthEastStep}), kAnimAllHidden);
  walkToTheEnd();
  EXPECT_EQ(unit(0).column, 5);
  EXPECT_EQ(unit(0).row, 5);
  EXPECT_EQ(unit(0).movedThisTurn, 1);
  EXPECT_EQ(topUnit(cell(5, 5)), 0);
  EXPECT_EQ(selectedUnitCount(), 1);
  EXPECT_EQ(selectedStack().startCol, 5);
  EXPECT_EQ(panels.refitButtonStaleMarks, 1);
  EXPECT_EQ(panels.unitFinderRefreshes, 1);
  EXPECT_EQ(session.turnEndSaves, 1);
}

TEST_F(MoveAnimationTest, ABridgeBlownInFrontEndsTheMoveBeforeIt) {
  SmallMapLayout layout;
  layout.columns = 9;
  layout.rows = 9;
  layout.playArea = {0, 9, 0, 9};
  layout.hexsides = {{4, 5, kDirectionNorth, SmallMapSide::kMajorRiver}, {4, 5, kDirectionNorth, SmallMapSide::kBridge}};
  layout.units = {{.column = 4, .row = 7}};
  buildSmallMap(layout);
  gameState().sideToMove = 1;
  BridgeRecord bridge;
  // A bridge is recorded from both ends: north out of (4, 5) and south out of (4, 4). It belongs
  // to side 2 while side 1 moves, and the stack reaches its near end after two of the three steps.
  bridge.hexside = kDirectionNorth;
  bridge.hexside2 = kDirectionSouth;
  bridge.endColumn = 4;
  bridge.endRow = 5;
  bridge.endColumn2 = 4;
  bridge.endRow2 = 4;
  bridge.onCapture = 6;
  bridge.ownerSide = 2;
  gameDatabase().bridges.push_back(bridge);
  StackMoveRecord record = moveOf({kNorthStep, kNorthStep, kNorthStep});
  // moveOf starts on row 6, but the unit of this map stands on row 7.
  record.startRow = 7;
  // Any value other than -1 will do: the blown bridge makes the last search out of date, which the
  // reset to -1 shows.
  moveSearchParams().lastStartCol = 4;
  replayState().replayActive = 1;  // so that no new selection searches again

  startMoveAnimation(record, kAnimAllHidden);
  walkToTheEnd();
  EXPECT_EQ(unit(0).row, 5);
  EXPECT_EQ(moveAnimation().animStepsLeft, 1);
  EXPECT_EQ(moveSearchParams().lastStartCol, -1);
}

}  // namespace
}  // namespace vostrel::test::move_animation_test
