#pragma once

#include "data/game_database.h"
#include "data/movement_cost_grid.h"
#include "data/records/game_state.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/dice.h"
#include "rules/map/movement/stack_move_fixture.h"

namespace vostrel::test {

// The demo battle on good ground at the start of the Axis turn, every unit
// with its full operation points, the order road and every seam recorded.
// The dice take no seed from the clock.
class DemoBattleTest : public StackMoveTest {
protected:
  void SetUp() override {
    StackMoveTest::SetUp();
    kit::buildDemoBattle();
    resizeMoveGrid(kit::kDemoMapColumns, kit::kDemoMapRows);
    setMoveGridStale();
    setGroundCondition(gameState(), kConditionGood);
    gameState().turn = 1;
    gameState().sideToMove = 1;
    for (UnitRecord& record : gameDatabase().units) record.operationPoints = record.unitOps;
    diceGenerator().diceNeedsSeed = false;
  }
};

}  // namespace vostrel::test
