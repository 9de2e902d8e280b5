/*
 * Checks what a side's upkeep does with the objectives it holds: it counts held turns, records a
 * first capture with its bonus and effects, and ends air defences whose hex was lost.
 * updateObjectiveHolding is given the turn now beginning and credits the one before it, so a call
 * for turn 5 counts turn 4. The tests set the control of the hexes first, run the upkeep, then
 * read the objective record and the score, which the upkeep brings up to date. Capture rules,
 * detail records and remaining points are also queried directly.
 */
#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/victory/objective_holding.h"
#include "rules/victory/score.h"
#include "rules/victory/score_fixture.h"

namespace vostrel::test {
namespace {

// Axis-owned objective at (2, 2), its hex now held by the Allied side. The
// Allied schedule has two periods: turns 1..3 and 4..9. Capturing in the
// second grants a bonus of 12 and sends 6 points to the Axis side's OMA or
// collapse, with 9 capture points to country 2.
class CaptureTest : public ScoreTest {
protected:
  void SetUp() override {
    ScoreTest::SetUp();
    index = addObjective(2, 2, 1, kControlSide2);
    ObjectiveRecord& record = objective(index);
    // The three rows are the first turns, the last turns and the points per turn, with one column
    // for each period. The third column starts at 0 and is therefore no period.
    record.alliedSchedule[0] = {1, 4, 0};
    record.alliedSchedule[1] = {3, 9, 0};
    record.alliedSchedule[2] = {1, 3, 0};
    record.capturePoints = {5, 12, 0};
    record.sendToUnits = {1, 6, 0};
    record.replacementPoints = {2, 9, 0};
    record.replacementCountry = {kNoCountry, 2, kNoCountry};
    record.sendToSide = 1;
    gameDatabase().sideRules.axisRules.pointsForAllUnits = 100;
  }
  int16_t index = 0;
};

// Both ends of a period belong to it: turn 3 still gives the first column and turn 4 the second.
// Turns 0 and 10 lie outside both, and a missing objective or a side of 0 also yields an empty
// rule.
TEST_F(CaptureTest, CaptureRuleIsThatOfTheFirstPeriodContainingTheTurn) {
  objective(index).sendToOma = {3, 13, 0};
  EXPECT_EQ(captureRuleFor(index, 2, 3), (CaptureRule{1, 5, 1, 3, 2, kNoCountry}));
  EXPECT_EQ(captureRuleFor(index, 2, 4), (CaptureRule{3, 12, 6, 13, 9, 2}));
  EXPECT_EQ(captureRuleFor(index, 2, 10), CaptureRule{});
  // The Axis side has its own schedule, at 2 points a turn, but shares the bonus and effect
  // columns with the Allied side.
  EXPECT_EQ(captureRuleFor(index, 1, 3), (CaptureRule{2, 5, 1, 3, 2, kNoCountry}));
  EXPECT_EQ(captureRuleFor(index, 2, 0), CaptureRule{});
  EXPECT_EQ(captureRuleFor(7, 2, 4), CaptureRule{});
  EXPECT_EQ(captureRuleFor(index, 0, 4), CaptureRule{});
}

struct CaptureEffectCase {
  uint8_t effectKind;
  uint8_t omaPoints;       // the Axis OMA record 2 (effect kind 3)
  uint8_t collapsePoints;  // the Axis side's deactivation points
};

class CaptureEffectTest : public CaptureTest, public ::testing::WithParamInterface<CaptureEffectCase> {};

TEST_P(CaptureEffectTest, FirstCaptureKeepsTheBonusAndFiresItsEffectsOnce) {
  // Slot 1 belongs to the second period, which contains turn 4, the turn credited by the first
  // upkeep.
  objective(index).sendToOma[1] = GetParam().effectKind;
  // The second upkeep finds the objective already captured. It adds a held turn but must not
  // repeat the bonus, the 6 points sent or the 9 country points.
  for (int16_t turn : {5, 6}) updateObjectiveHolding(2, turn);

  const ObjectiveRecord& record = objective(index);
  EXPECT_EQ(record.captured, 1);
  EXPECT_EQ(record.captureTurn, 4);
  EXPECT_EQ(record.captureResult, (std::array<uint8_t, 3>{12, 6, 9}));
  EXPECT_EQ(record.turnsHeldAllied, 2);
  EXPECT_EQ(record.alliedPeriodTurns, (std::array<uint8_t, 3>{0, 2, 0}));
  EXPECT_EQ(gameDatabase().countries[2].capturePointsAccumulated, 9);
  EXPECT_EQ(gameDatabase().omas[1][2].omaWord, GetParam().omaPoints);
  EXPECT_EQ(gameDatabase().sideRules.weather.axisDeactivationPoints, GetParam().collapsePoints);
  // The bonus counts once and the two held turns bring 3 points each: 12 + 6 = 18.
  EXPECT_EQ(scoreRecord().objectivePointsActual[2], 12 + 3 * 2);
}

// Kind 3 sends the 6 points to the OMA record and kind 13 to the deactivation points, while kind 0
// sends them nowhere. The country points arrive in all three cases.
INSTANTIATE_TEST_SUITE_P(EffectKinds, CaptureEffectTest,
                         ::testing::Values(CaptureEffectCase{0, 0, 0}, CaptureEffectCase{3, 6, 0},
                                           CaptureEffectCase{13, 0, 6}));

TEST_F(CaptureTest, ACaptureOutsideEveryPeriodKeepsNoBonus) {
  // The credited turn is 10, one past the end of the second period. The capture itself is still
  // recorded, but with no rule to take a bonus or an effect from.
  updateObjectiveHolding(2, 11);
  const ObjectiveRecord& record = objective(index);
  EXPECT_EQ(record.captured, 1);
  EXPECT_EQ(record.captureTurn, 10);
  EXPECT_EQ(record.captureResult, (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(record.alliedPeriodTurns, (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(gameDatabase().countries[2].capturePointsAccumulated, 0);
  EXPECT_EQ(objectivePointsForSide(index, 2), ObjectivePoints{});
}

TEST_F(CaptureTest, RetakenObjectiveStaysCapturedAndItsCapturerKeepsTheBonus) {
  // Turn 4 is credited: the capture keeps 12 and the held turn adds 3, which is the 15 still due
  // to the Allied side after the hex is lost.
  updateObjectiveHolding(2, 5);
  setControl(2, 2, kControlSide1);
  updateObjectiveHolding(2, 6);  // no longer held: nothing counts
  // The Axis side is the initial owner, so regaining the hex brings it one held turn at 2 points
  // and no bonus.
  updateObjectiveHolding(1, 6);

  const ObjectiveRecord& record = objective(index);
  EXPECT_EQ(record.captured, 1);
  EXPECT_EQ(record.turnsHeldAllied, 1);
  EXPECT_EQ(record.turnsHeldAxis, 1);
  EXPECT_EQ(record.captureResult[0], 12);
  EXPECT_EQ(objectiveScoreForSide(index, 2, 6, false), 12 + 3);
  EXPECT_EQ(objectiveScoreForSide(index, 1, 6, false), 2);

  // Taken again by the Allied side: no second bonus, no second effect.
  setControl(2, 2, kControlSide2);
  updateObjectiveHolding(2, 7);
  EXPECT_EQ(record.captureTurn, 4);
  EXPECT_EQ(gameDatabase().countries[2].capturePointsAccumulated, 9);
  EXPECT_EQ(objectiveScoreForSide(index, 2, 7, false), 12 + 3 * 2);
}

TEST_F(CaptureTest, DetailRecordShowsTheKeptBonusWithItsPeriodsEffects) {
  objective(index).sendToOma[1] = 3;
  updateObjectiveHolding(2, 5);
  EXPECT_EQ(objectivePointsForSide(index, 2), (ObjectivePoints{12 + 3, CaptureRule{3, 12, 6, 3, 9, 2}}));
  // The initial owner never has a capture in its detail.
  objective(index).axisPeriodTurns = {4, 0, 0};
  EXPECT_EQ(objectivePointsForSide(index, 1), (ObjectivePoints{8, CaptureRule{}}));
  EXPECT_EQ(objectivePointsForSide(-1, 2), ObjectivePoints{});
}

// The counters are single bytes. The first upkeep brings them from 254 to 255, and without the
// stop the next two would wrap them to 0 and 1.
TEST_F(ScoreTest, HeldCountersStopAt255) {
  const int16_t index = addObjective(1, 1, 1, kControlSide1);
  objective(index).turnsHeldAxis = 254;
  objective(index).axisPeriodTurns = {254, 0, 0};
  for (int16_t turn : {2, 3, 4}) updateObjectiveHolding(1, turn);
  EXPECT_EQ(objective(index).turnsHeldAxis, 255);
  EXPECT_EQ(objective(index).axisPeriodTurns[0], 255);
  EXPECT_EQ(objective(index).captured, 0);
}

TEST_F(ScoreTest, OnlyTheSideToMoveCountsAndATakenHexCountsForItsTaker) {
  const int16_t axisHeld = addObjective(1, 1, 1, kControlTakenBySide1);
  const int16_t alliedHeld = addObjective(2, 2, 2, kControlSide2);
  const int16_t nobodys = addObjective(3, 3, 2, kControlNone);
  // Only the Axis side has its upkeep here, so the Allied objective gains no turn although its
  // holder is in place. The Axis total is one turn at 2 points.
  updateObjectiveHolding(1, 2);
  EXPECT_EQ(objective(axisHeld).axisPeriodTurns[0], 1);
  EXPECT_EQ(objective(alliedHeld).alliedPeriodTurns[0], 0);
  EXPECT_EQ(objective(nobodys).captured, 0);
  EXPECT_EQ(objective(nobodys).turnsHeldAllied, 0);
  EXPECT_EQ(scoreRecord().objectivePointsActual[1], 2);
}

struct AirDefenceCase {
  uint8_t defenceSide;
  uint16_t control;
  uint8_t stillActive;
};

class AirDefenceTest : public ScoreTest, public ::testing::WithParamInterface<AirDefenceCase> {};

// The upkeep runs for side 2 in every case, yet it also settles the defence of side 1. Only a hex
// held by the opposing side ends the defence; one held by nobody leaves it active.
TEST_P(AirDefenceTest, LastsWhileItsSideHoldsTheHex) {
  const int16_t index = addObjective(1, 1, 1, GetParam().control);
  objective(index).aaActive = 1;
  objective(index).aaDefenseSide = GetParam().defenceSide;
  updateObjectiveHolding(2, 3);
  EXPECT_EQ(objective(index).aaActive, GetParam().stillActive);
}

INSTANTIATE_TEST_SUITE_P(Holders, AirDefenceTest,
                         ::testing::Values(AirDefenceCase{1, kControlSide1, 1}, AirDefenceCase{1, kControlSide2, 0},
                                           AirDefenceCase{2, kControlTakenBySide2, 1},
                                           AirDefenceCase{1, kControlNone, 1}));

TEST_F(ScoreTest, RemainingPointsCountTheTurnsLeftAndAnUntakenBonus) {
  // Axis-owned, turns 1..10 at 2 points for both sides; bonus 5 for a capture.
  const int16_t index = addObjective(1, 1, 1, kControlSide1);
  objective(index).capturePoints = {5, 0, 0};
  gameState().turn = 7;
  // The current turn is included, so turns 7 to 10 make four. Both sides' schedules count, 8
  // points each, and the open bonus brings the sum to 21; once captured, 16 remain.
  EXPECT_EQ(objectiveRemainingPoints(index), 2 * 4 + 2 * 4 + 5);
  objective(index).captured = 1;
  EXPECT_EQ(objectiveRemainingPoints(index), 2 * 4 * 2);
  gameState().turn = 11;
  EXPECT_EQ(objectiveRemainingPoints(index), 0);
  EXPECT_EQ(objectiveRemainingPoints(-1), 0);
}

}  // namespace
}  // namespace vostrel::test
