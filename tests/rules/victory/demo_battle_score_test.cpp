#include <gtest/gtest.h>

#include "kit/demo_battle/demo_battle_parts.h"
#include "rules/map/demo_battle_fixture.h"
#include "rules/map/control/hex_capture.h"
#include "rules/victory/objective_holding.h"
#include "rules/victory/score.h"
#include "rules/victory/score_text.h"

namespace vostrel::test {
namespace {

constexpr int kOstbruckColumn = 20;
constexpr int kOstbruckRow = 14;

int firstAxisUnit() {
  const auto& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    if (units[index].side == 1 && units[index].atSea == 0) return static_cast<int>(index);
  }
  return -1;
}

// An Axis unit crosses into Ostbruck (Allied-owned, worth a capture bonus of
// 15 and 3 points a turn to either side over the whole battle) during turn 1;
// the Axis side's turn-2 upkeep then counts its held objectives.
TEST_F(DemoBattleTest, CapturingOstbruckScoresItsBonusForTheAxis) {
  const int16_t ostbruck = kit::demo::kOstbruck;
  const ObjectiveRecord& record = gameDatabase().objectives[static_cast<size_t>(ostbruck)];
  ASSERT_EQ(record.column, kOstbruckColumn);
  ASSERT_EQ(record.owner, 2);
  const int16_t axisPointsBefore = [] {
    int16_t points = 0;
    for (const ObjectiveRecord& objective : gameDatabase().objectives) {
      const uint16_t control = hexField(*hexAt(gameDatabase().hexMap, objective.column, objective.row), kControl);
      if (control == kControlSide1) points = static_cast<int16_t>(points + objective.axisSchedule[2][0]);
    }
    return points;
  }();

  const int axisUnit = firstAxisUnit();
  ASSERT_GE(axisUnit, 0);
  captureHexForUnit(axisUnit, kOstbruckColumn, kOstbruckRow, false);
  gameState().turn = 2;
  updateObjectiveHolding(1, 2);

  EXPECT_EQ(record.captured, 1);
  EXPECT_EQ(record.captureTurn, 1);
  EXPECT_EQ(record.captureResult[0], 15);
  EXPECT_EQ(objectiveScoreForSide(ostbruck, 1, 2, false), 15 + 3);
  // The Axis side now projects Ostbruck over turns 3..14; the Allied side keeps nothing of it.
  EXPECT_EQ(objectiveScoreForSide(ostbruck, 1, 2, true), 15 + 3 + 3 * 12);
  EXPECT_EQ(objectiveScoreForSide(ostbruck, 2, 2, true), 0);

  const ScoreRecord& score = scoreRecord();
  EXPECT_EQ(score.objectivePointsActual[1], axisPointsBefore + 15 + 3);
  EXPECT_EQ(score.objectivePointsActual[2], 0);
  EXPECT_EQ(score.actualMargin, score.totalActual[2] - score.totalActual[1]);
  EXPECT_EQ(score.actualMargin, -(axisPointsBefore + 15 + 3));
  // Brenndorf, Kessel, Eisenfeld and Hill 312 at 2, 2, 1 and 1 a turn, and Ostbruck.
  EXPECT_EQ(formatScoreText(score.actualMargin, 2), "Score Axis  24");
}

}  // namespace
}  // namespace vostrel::test
