/*
 * Runs a total loss of steps on the demo battle to check the whole path from applyUnitStepLosses
 * to a withdrawn unit. The battle, the move grid and the search settings are shared state, so the
 * fixture builds them before the test and resets the game and the search settings after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/game_database.h"
#include "data/movement_cost_grid.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/units/steps/unit_step_losses.h"

namespace vostrel::test {
namespace {

// The demo battle in the Axis part of turn 2.
class DemoBattleEliminationTest : public ::testing::Test {
protected:
  void SetUp() override {
    kit::buildDemoBattle();
    // The grid has to match the demo map's size, and marking it stale keeps costs from an earlier
    // map from being used.
    resizeMoveGrid(kit::kDemoMapColumns, kit::kDemoMapRows);
    setMoveGridStale();
    gameState().turn = 2;
    gameState().sideToMove = kSideAxis;
  }
  void TearDown() override {
    moveSearchParams() = MoveSearchParams{};
    resetGameGlobals();
  }
};

// The Varnian armour at (12, 13) loses every step and is lost for good.
TEST_F(DemoBattleEliminationTest, AUnitThatLosesAllItsStepsIsWithdrawnAndLogged) {
  constexpr int kArmour = 9;
  UnitRecord& armour = gameDatabase().units[kArmour];
  ASSERT_EQ(armour.column, 12);
  ASSERT_EQ(armour.row, 13);
  // With 0 the unit has no rebuild left, so it is withdrawn.
  armour.kiaStatus = 0;
  // This is a copy, as the log grows during the call and is compared with its earlier size.
  const HistoryLog before = gameDatabase().history;

  EXPECT_TRUE(applyUnitStepLosses(kArmour, 4, false, false));

  EXPECT_EQ(armour.withdrawn, 1);
  EXPECT_EQ(armour.removalTurn, 2);
  EXPECT_EQ(armour.onMap, 0);
  const HistoryLog& log = gameDatabase().history;
  ASSERT_EQ(log.events.size(), before.events.size() + 1);
  const HistoryEvent expected{2, kSideAxis, 1, 12, 13, kArmour};
  EXPECT_EQ(log.events.back(), expected);
  EXPECT_EQ(log.unitEventCount, before.unitEventCount + 1);
  EXPECT_EQ(sharedTextBuffer(), "Unit [" + armour.name + "]");
  const HexCell& hex = *hexAt(gameDatabase().hexMap, 12, 13);
  for (int slot = 0; slot < kUnitSlotCount; ++slot) EXPECT_NE(unitSlot(hex, slot), kArmour);
}

}  // namespace
}  // namespace vostrel::test
