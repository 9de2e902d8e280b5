#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/map/demo_battle_fixture.h"
#include "rules/turns/scenario_start.h"
#include "rules/turns/turn_sequence.h"

namespace vostrel::test {
namespace {

// A side's turn start destroys each of its strong points whose linked
// position holds no unit fixed in it. The demo battle's strong points must
// all come through the first turn start of both sides.
TEST_F(DemoBattleTest, EveryStrongPointKeepsItsGarrisonThroughBothFirstTurnStarts) {
  beginScenarioTurns(false);
  endPlayerTurn();

  ASSERT_EQ(gameDatabase().strongPoints.size(), 3u);
  for (const StrongPointRecord& strongPoint : gameDatabase().strongPoints) {
    EXPECT_EQ(strongPoint.destroyed, 0) << strongPoint.name;
    int fixedThere = 0;
    for (const UnitRecord& unit : gameDatabase().units) {
      fixedThere += unit.arrivalStatus == 1 && unit.side == strongPoint.side &&
                    unit.column == strongPoint.releaseColumn && unit.row == strongPoint.releaseRow;
    }
    EXPECT_EQ(fixedThere, 1) << strongPoint.name;
  }
}

}  // namespace
}  // namespace vostrel::test
