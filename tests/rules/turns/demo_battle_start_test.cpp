#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/map/demo_battle_fixture.h"
#include "rules/turns/start/scenario_start.h"
#include "rules/turns/turn_sequence.h"

namespace vostrel::test {
namespace {

// A side's turn start destroys each of its strong points whose linked
// position holds no unit fixed in it. The demo battle's strong points on
// the map must all come through the first turn start of both sides; the two
// still to be put down later have no garrison yet.
TEST_F(DemoBattleTest, EveryStrongPointKeepsItsGarrisonThroughBothFirstTurnStarts) {
  beginScenarioTurns(false);
  endPlayerTurn();

  int placed = 0;
  for (const StrongPointRecord& strongPoint : gameDatabase().strongPoints) {
    if (strongPoint.column == 0) continue;
    ++placed;
    EXPECT_EQ(strongPoint.destroyed, 0) << strongPoint.name;
    int fixedThere = 0;
    for (const UnitRecord& unit : gameDatabase().units) {
      fixedThere += unit.arrivalStatus == 1 && unit.side == strongPoint.side &&
                    unit.column == strongPoint.releaseColumn && unit.row == strongPoint.releaseRow;
    }
    EXPECT_EQ(fixedThere, 1) << strongPoint.name;
  }
  EXPECT_EQ(placed, 3);
}

}  // namespace
}  // namespace vostrel::test
