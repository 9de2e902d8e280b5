#include <gtest/gtest.h>

#include "game/battle/battle_setup_state.h"
#include "game/panels/panel_refresh_state.h"
#include "pointer_fixture.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"

namespace vostrel::test {
namespace {

class BattleSetUpPointerTest : public PointerTest {
protected:
  void TearDown() override {
    resetBattleState();
    setPanelStackMove(nullptr);
    PointerTest::TearDown();
  }
};

// While a battle is set up, a click on an own stack shows the battle's
// attackers standing there instead of selecting the stack.
TEST_F(BattleSetUpPointerTest, AReleaseOnAnOwnStackShowsTheAttackersStandingThere) {
  int16_t column = 12;
  int16_t row = 13;
  ASSERT_NE(stepHex(column, row, 1, 0), 0);  // the target north-east of the armour
  BattleState& battle = battleState();
  battle.selectedBattleCol = column;
  battle.selectedBattleRow = row;
  battle.battlePanelOpen = 1;
  battle.currentBattle.targetCol = column;
  battle.currentBattle.targetRow = row;
  BattleAttackerEntry& attacker = battle.currentBattle.attackers[0];
  attacker.unit = unitIndex(kArmour);
  attacker.col = 12;
  attacker.row = 13;
  ASSERT_EQ(kindAt(12, 13), 2);

  send(kEventLeftDown, 12, 13, 0, 1);
  EXPECT_EQ(selectedStack().selected, 0) << "the press does nothing";
  send(kEventLeftUp, 12, 13);
  EXPECT_EQ(selectedStack().units[0], unitIndex(kArmour));
  EXPECT_EQ(selectedStack().startCol, 12);
  EXPECT_EQ(selectedStack().startRow, 13);
  EXPECT_EQ(panelRefreshState().stack.shown.units[0], unitIndex(kArmour));
  EXPECT_EQ(lastShownNeighbour(battle.currentBattle), 4) << "the armour stands south-west of the target";

  // A second click shows the same stack again instead of deselecting it.
  send(kEventMove, 13, 13);
  click(12, 13);
  EXPECT_EQ(selectedStack().selected, 1);
}

}  // namespace
}  // namespace vostrel::test
