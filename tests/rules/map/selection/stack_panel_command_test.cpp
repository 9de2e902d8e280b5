#include "rules/map/selection/stack_panel_command.h"

#include <gtest/gtest.h>

#include "rules/battles/battle_attackers.h"
#include "rules/battles/battle_fixture.h"
#include "rules/battles/battle_participants.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/selection/stack_selection.h"

using namespace vostrel;
using vostrel::test::BattleTest;

namespace {

class StackPanelCommandTest : public BattleTest {
protected:
  // The player's battle at the fixture's target with its panel open.
  void openBattle() {
    giveClearGroundATable();
    // The battle is set up from the chosen target, so the choice has to come first. The panel flag
    // is set by hand last.
    chooseTarget();
    setupBattleFromSelection(kAttackingCountry);
    battleState().battlePanelOpen = 1;
  }
};

TEST_F(StackPanelCommandTest, AClickOnTheBattleLayoutTogglesTheUnitAndRecomputes) {
  openBattle();
  // The two layouts name different units, so the entry that changes shows which one was read.
  panels.battleUnitUnderPointer = kFirstAttacker + 1;
  panels.unitUnderPointer = kFirstAttacker;

  handleStackPanelCommand(10, 40);
  EXPECT_EQ(battleEntryOfUnit(kFirstAttacker + 1), 1);
  EXPECT_EQ(battleEntryOfUnit(kFirstAttacker), 0) << "the battle layout is read";
  EXPECT_NE(bitsOf(battle().oddsWord, kDie1), 0) << "the battle was recomputed with the unit";
  EXPECT_EQ(panels.battlePanelDraws, 1);
  EXPECT_EQ(selectedUnitCount(), 0);

  handleStackPanelCommand(10, 40);
  EXPECT_EQ(battleEntryOfUnit(kFirstAttacker + 1), 0);
  EXPECT_EQ(panels.battlePanelDraws, 2);
}

TEST_F(StackPanelCommandTest, AfterTheBattleIsResolvedAClickSelectsTheUnitsStack) {
  openBattle();
  setBits(battle().stateFlags, kResolved, 1);
  panels.battleUnitUnderPointer = kFirstAttacker + 2;

  handleStackPanelCommand(10, 40);
  EXPECT_EQ(battleEntryOfUnit(kFirstAttacker + 2), 0);
  EXPECT_EQ(selectedStack().units[0], kFirstAttacker + 2);
  EXPECT_EQ(panels.battlePanelDraws, 0);
}

TEST_F(StackPanelCommandTest, WithoutTheBattlePanelAClickLeadsTheStackWithTheUnitAndBreaksItsGroups) {
  // Grouped before selecting, so the units would move together; the click must reset their groups
  // as well as change the lead.
  for (int index = kFirstAttacker; index < kAttackerCount; ++index) unit(index).stackGroup = 4;
  selectStackAt(kAttackCol, kAttackRow, kFirstAttacker);
  panels.unitUnderPointer = kFirstAttacker + 1;
  panels.battleUnitUnderPointer = kFirstAttacker + 2;

  handleStackPanelCommand(10, 40);
  const StackMoveRecord& stack = selectedStack();
  EXPECT_EQ(stack.units[0], kFirstAttacker + 1);
  EXPECT_EQ(stack.movingUnits[0], kFirstAttacker + 1);
  EXPECT_EQ(stack.movingUnits[1], -1) << "the group no longer moves together";
  for (int index = kFirstAttacker; index < kAttackerCount; ++index) EXPECT_EQ(unit(index).stackGroup, 0) << index;
}

TEST_F(StackPanelCommandTest, AClickBesideTheUnitsDoesNothing) {
  selectStackAt(kAttackCol, kAttackRow, kFirstAttacker);
  // Both -1 and a number past the units have to leave the selection as it was.
  for (int16_t nothing : {int16_t{-1}, int16_t{999}}) {
    panels.unitUnderPointer = nothing;
    handleStackPanelCommand(10, 40);
    EXPECT_EQ(selectedStack().units[0], kFirstAttacker);
  }
}

}  // namespace
