#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/victory/score.h"
#include "rules/victory/score_text.h"
#include "rules/victory/score_fixture.h"

namespace vostrel::test {
namespace {

// An active exit-only OMA of `side` through which `steps` left at each entry,
// each step worth `points`.
void addExitOma(int side, uint8_t steps, uint8_t points) {
  OmaRecord& oma = gameDatabase().omas[static_cast<size_t>(side)][0];
  oma.active = 1;
  oma.omaType = 3;
  oma.omaBytes2 = {steps, steps, steps};
  oma.schedulePoints = {points, points, points};
}

TEST_F(ScoreTest, LossesStrongPointsAndExitsCountForTheOtherSide) {
  auto addUnit = [](uint8_t side, uint8_t points, uint8_t eliminated) {
    UnitRecord unit;
    unit.side = side;
    unit.victoryPoints = points;
    unit.eliminationCount = eliminated;
    gameDatabase().units.push_back(unit);
  };
  addUnit(1, 3, 1);
  addUnit(0, 2, 1);  // no side of its own: counted with the Axis
  addUnit(2, 5, 2);
  addUnit(2, 9, 0);  // still in play
  StrongPointRecord bunker;
  bunker.side = 1;
  bunker.victoryPoints = 4;
  bunker.destroyed = 1;
  gameDatabase().strongPoints = {bunker, StrongPointRecord{}};
  addExitOma(2, 1, 10);
  gameDatabase().omas[1][1] = gameDatabase().omas[2][0];
  gameDatabase().omas[1][1].omaType = 2;  // an entry OMA scores no exits

  const ScoreRecord& score = computeScore();
  EXPECT_EQ(score.axisUnitsLost, 2);
  EXPECT_EQ(score.axisLossPoints, 5);
  EXPECT_EQ(score.alliedUnitsLost, 1);
  EXPECT_EQ(score.alliedLossPoints, 5);
  EXPECT_EQ(score.strongPointPoints[1], 4);
  EXPECT_EQ(score.strongPointsLost[1], 1);
  EXPECT_EQ(score.exitSteps[2], 3);
  EXPECT_EQ(score.exitPoints[2], 30);
  EXPECT_EQ(score.exitPoints[1], 0);
  EXPECT_EQ(score.totalActual[2], 30 + 4 + 5);
  EXPECT_EQ(score.totalActual[1], 5);
  EXPECT_EQ(score.totalProjected[2], 39);
  EXPECT_EQ(score.actualMargin, 34);
  EXPECT_EQ(&scoreRecord(), &score);
}

TEST_F(ScoreTest, MarginBeyondTheCapIsStoredAtItAndShownAsOver) {
  addExitOma(2, 200, 100);
  gameDatabase().omas[2][0].omaBytes2[2] = 0;  // 40000 points
  const ScoreRecord& score = computeScore();
  EXPECT_EQ(score.actualMargin, 31000);
  EXPECT_EQ(score.projectedMargin, 31000);
  EXPECT_EQ(formatScoreText(score.actualMargin, 0), "Allied currently winning by over 31000 points");

  gameDatabase().omas[1][0] = gameDatabase().omas[2][0];
  gameDatabase().omas[2][0].active = 0;
  EXPECT_EQ(computeScore().actualMargin, -31000);
}

TEST_F(ScoreTest, PartialSumsStopAt61000) {
  addExitOma(2, 255, 80);  // 61200 points
  const int16_t objective = addObjective(1, 1, 2, kControlSide2, 255);
  this->objective(objective).alliedPeriodTurns = {255, 0, 0};  // 65025 points
  const ScoreRecord& score = computeScore();
  EXPECT_EQ(score.exitPoints[2], 61000);
  EXPECT_EQ(score.objectivePointsActual[2], 61000);
  EXPECT_EQ(score.totalActual[2], 61000);
  EXPECT_EQ(score.totalProjected[2], 61000);
  EXPECT_EQ(score.actualMargin, 31000);
}

struct HandicapCase {
  int16_t choice;
  int16_t points;
};

class HandicapTest : public ScoreTest, public ::testing::WithParamInterface<HandicapCase> {};

TEST_P(HandicapTest, AddsTheTablePointsToBothTotalsOfItsSide) {
  gameState().sideOptions[1][7] = GetParam().choice;
  const ScoreRecord& axis = computeScore();
  EXPECT_EQ(axis.totalActual[1], GetParam().points);
  EXPECT_EQ(axis.totalProjected[1], GetParam().points);
  EXPECT_EQ(axis.totalActual[2], 0);
  EXPECT_EQ(axis.actualMargin, -GetParam().points);

  gameState().sideOptions[1][7] = 0;
  gameState().sideOptions[2][7] = GetParam().choice;
  EXPECT_EQ(computeScore().projectedMargin, GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Choices, HandicapTest,
                         ::testing::Values(HandicapCase{0, 0}, HandicapCase{1, 50}, HandicapCase{2, 100},
                                           HandicapCase{3, 200}, HandicapCase{4, 300}, HandicapCase{5, 400},
                                           HandicapCase{6, 500}, HandicapCase{7, 600}, HandicapCase{8, 750},
                                           HandicapCase{9, 1000}, HandicapCase{10, 0}, HandicapCase{-1, 0}));

TEST_F(ScoreTest, ObjectivesCountOnlyWhileSomebodyHoldsThem) {
  const int16_t held = addObjective(1, 1, 1, kControlTakenBySide1);  // taken this turn: Axis
  const int16_t lost = addObjective(2, 2, 2, kControlNone);
  const int16_t unplaced = addObjective(0, 0, 2, kControlSide2);
  for (int16_t index : {held, lost, unplaced}) objective(index).axisPeriodTurns = {3, 0, 0};
  objective(lost).alliedPeriodTurns = {4, 0, 0};

  const ScoreRecord& score = computeScore();
  EXPECT_EQ(score.objectivesHeld[1], 1);
  EXPECT_EQ(score.objectivesHeld[2], 0);
  EXPECT_EQ(score.objectivePointsActual[1], 6);
  EXPECT_EQ(score.objectivePointsActual[2], 0);
  // The Axis holder projects turns 3..10 of its period.
  EXPECT_EQ(score.objectivePointsProjected[1], 6 + 2 * 8);
  EXPECT_EQ(score.objectivePointsProjected[2], 0);
}

struct ProjectionCase {
  int16_t side;
  int16_t turn;
  bool projected;
  int32_t points;
};

// Allied-held, Axis-owned; the Allied side took it with a kept bonus of 7 and
// has held one turn of its first period (turns 3..6 at 2 points); its second
// period runs over turns 8..10 at 5 points. The Axis side held it two turns
// of its period (turns 1..10 at 1 point) before.
class ProjectionTest : public ScoreTest, public ::testing::WithParamInterface<ProjectionCase> {
protected:
  void SetUp() override {
    ScoreTest::SetUp();
    index = addObjective(3, 3, 1, kControlSide2, 1);
    ObjectiveRecord& record = objective(index);
    record.alliedSchedule[0] = {3, 8, 0};
    record.alliedSchedule[1] = {6, 10, 9};
    record.alliedSchedule[2] = {2, 5, 4};  // the third period has no start: it scores nothing
    record.alliedPeriodTurns = {1, 0, 0};
    record.axisPeriodTurns = {2, 0, 0};
    record.captured = 1;
    record.captureResult = {7, 0, 0};
  }
  int16_t index = 0;
};

TEST_P(ProjectionTest, PointsForSide) {
  const ProjectionCase& c = GetParam();
  EXPECT_EQ(objectiveScoreForSide(index, c.side, c.turn, c.projected), c.points);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, ProjectionTest,
    ::testing::Values(ProjectionCase{2, 4, false, 7 + 2},
                      // in the first period: its turns after this one, and all of the second
                      ProjectionCase{2, 4, true, 7 + 2 + 2 * 2 + 5 * 3},
                      // last turn of the first period: nothing more from it
                      ProjectionCase{2, 6, true, 7 + 2 + 5 * 3},
                      // the second period not yet begun counts whole
                      ProjectionCase{2, 7, true, 7 + 2 + 5 * 3},
                      ProjectionCase{2, 10, true, 7 + 2}, ProjectionCase{2, 11, true, 7 + 2},
                      // the initial owner keeps no bonus and projects nothing while not holding
                      ProjectionCase{1, 4, false, 2}, ProjectionCase{1, 4, true, 2},
                      ProjectionCase{0, 4, true, 0}, ProjectionCase{3, 4, true, 0}));

TEST_F(ScoreTest, ObjectiveScoreOfAMissingObjectiveIsZero) {
  addObjective(1, 1, 1, kControlSide1);
  objective(0).axisPeriodTurns = {5, 0, 0};
  EXPECT_EQ(objectiveScoreForSide(1, 1, 2, false), 0);
  EXPECT_EQ(objectiveScoreForSide(-1, 1, 2, true), 0);
}

TEST_F(ScoreTest, AHexHeldByNobodyProjectsForTheAlliedSide) {
  const int16_t index = addObjective(1, 1, 1, kControlNone);
  EXPECT_EQ(objectiveScoreForSide(index, 2, 2, true), 2 * 8);
  EXPECT_EQ(objectiveScoreForSide(index, 1, 2, true), 0);
}

}  // namespace
}  // namespace vostrel::test
