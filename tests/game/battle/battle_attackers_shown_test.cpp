/*
 * Drives the attacker column of the battle screen and checks what it shows and commits. Most tests
 * enter attackers on neighbouring hexes, send a button id through battleScreenEvent or call the
 * showing function directly, then read the results from shared state: the battle record, the
 * selected stack, the panel's own shown stack, the last shown neighbour index and the redraw
 * requests. Button presses work on the hex shown before them, so tests that depend on it show a
 * hex first. Screen changes are read from the list of screens the fixture records.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "battle_setup_fixture.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "game/panels/panel_refresh_state.h"
#include "rules/battles/battle_participants.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"

namespace vostrel::test {
namespace {

using Units = std::array<int16_t, 4>;

class BattleAttackersShownTest : public BattleSetupTest {
protected:
  // Reads the panel's copy of the stack, which is separate from selectedStack(); the tests check
  // both because one could be updated without the other.
  static Units shownUnits() { return panelRefreshState().stack.shown.units; }
  // Scans column by column and returns the first existing cell with no top unit. If none is found
  // the result is a default NeighbourHex, which the caller recognises by its column of -1.
  static NeighbourHex hexWithoutUnits() {
    for (int column = 1; column < 40; ++column) {
      for (int row = 1; row < 30; ++row) {
        const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
        if (cell != nullptr && topUnit(*cell) == kNoIndex) return {column, row};
      }
    }
    return {};
  }
};

TEST_F(BattleAttackersShownTest, TheNextAttackingHexCyclesFromNorthClockwiseAndWraps) {
  // Attackers north, south-east and north-west; the hexes south-west and
  // north-east hold some too but are no part of the battle's ground.
  enterAttacker(0, 0, 5);
  enterAttacker(1, 1, 2);
  enterAttacker(2, 2, 0);
  enterAttacker(3, 3, 4);
  enterAttacker(4, 4, 1);
  // Either change alone takes a hex out of the cycle: neighbour 4 loses its terrain, neighbour 1
  // its control. Their attacker entries stay in the battle, so skipping them cannot be put down to
  // missing attackers.
  setHexField(neighbourCell(4), kTerrain, 0);
  setHexField(neighbourCell(1), kControl, 0);
  lastShownNeighbour(battle()) = 0;
  // Starting from 0, the first press passes 1 (no control) and stops at 2; the next passes 3 (no
  // attackers) and 4 (no terrain) to 5; the third wraps to 0, and the fourth repeats 2.
  for (const int expected : {2, 5, 0, 2}) {
    SCOPED_TRACE(expected);
    panelRefreshState().requests.fill(0);
    EXPECT_EQ(battleScreenEvent(273, 0), 2);
    EXPECT_EQ(selectedStack().startCol, neighbour(expected).column);
    EXPECT_EQ(selectedStack().startRow, neighbour(expected).row);
    EXPECT_EQ(lastShownNeighbour(battle()), expected);
    EXPECT_EQ(pendingRedrawRequest(12), 1);
    int16_t column = 0;
    int16_t row = 0;
    getSelectedHex(column, row);
    EXPECT_EQ(column, neighbour(expected).column);
    EXPECT_EQ(row, neighbour(expected).row);
  }
}

TEST_F(BattleAttackersShownTest, TheStackShowsTheHexsAttackersInEntryOrderThenItsOtherUnits) {
  struct StackCase {
    const char* name;
    std::vector<int16_t> attackersThere;  // entered in this order, other entries elsewhere
    Units hexSlots;
    Units shown;
  };
  // In the first case 5 and 3 come first, then the slots are read backwards: 8 is added, 11 is
  // skipped as an attacker entered elsewhere, and 7 fills the fourth place. In the second, only 6
  // still fits after three attackers. In the third, 11 and the empty slot are passed over, leaving
  // 10 and 9.
  const std::vector<StackCase> cases = {
      {"attackers, then the rest from the last slot", {5, 3}, {3, 7, 11, 8}, {5, 3, 8, 7}},
      {"no more than four", {1, 2, 3}, {4, 5, -1, 6}, {1, 2, 3, 6}},
      {"no attacker there", {}, {9, -1, 10, 11}, {10, 9, -1, -1}},
  };
  for (const StackCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Without this reset the last case, which has no attackers in the hex, would inherit entries
    // from the case before it.
    battle().attackers.fill(BattleAttackerEntry{});
    enterAttacker(0, 11, 0);  // an attacker elsewhere is not shown here again
    size_t entry = 1;
    for (const int16_t unit : test.attackersThere) enterAttacker(entry++, unit, 3);
    HexCell& cell = neighbourCell(3);
    for (int slot = 0; slot < 4; ++slot) setUnitSlot(cell, slot, test.hexSlots[static_cast<size_t>(slot)]);
    lastShownNeighbour(battle()) = 1;
    showBattleAttackersInHex(static_cast<int16_t>(neighbour(3).column), static_cast<int16_t>(neighbour(3).row));
    EXPECT_EQ(selectedStack().units, test.shown);
    EXPECT_EQ(selectedStack().movingUnits, (Units{-1, -1, -1, -1}));
    EXPECT_EQ(selectedStack().selected, 1);
    EXPECT_EQ(shownUnits(), test.shown);
    EXPECT_EQ(lastShownNeighbour(battle()), 3);
  }
}

TEST_F(BattleAttackersShownTest, AHexThatIsNoNeighbourKeepsTheLastShownIndex) {
  // The battle's target hex is not its own neighbour, so the index has nothing to change to, yet
  // the selection still moves there.
  lastShownNeighbour(battle()) = 4;
  showBattleAttackersInHex(targetColumn_, targetRow_);
  EXPECT_EQ(lastShownNeighbour(battle()), 4);
  EXPECT_EQ(selectedStack().startCol, targetColumn_);
  EXPECT_EQ(selectedStack().startRow, targetRow_);
}

// With no neighbour holding attackers there is no hex to show: the column
// shows no stack rather than whatever the selection held.
TEST_F(BattleAttackersShownTest, WithNoAttackingNeighbourTheColumnShowsTheEmptyStack) {
  // A stale stack is placed in the panel and a hex selected, so the empty result below has to come
  // from the event clearing them.
  StackMoveRecord before;
  before.units = {1, 2, -1, -1};
  before.startCol = 3;
  setPanelStackMove(&before);
  selectStackAt(neighbour(0).column, neighbour(0).row, -1);
  lastShownNeighbour(battle()) = 2;
  EXPECT_EQ(battleScreenEvent(273, 0), 2);
  EXPECT_EQ(panelRefreshState().stack.shown, StackMoveRecord{});
  EXPECT_EQ(selectedStack().selected, 0);
  EXPECT_EQ(pendingRedrawRequest(12), 1);
  EXPECT_EQ(lastShownNeighbour(battle()), 2);
}

TEST_F(BattleAttackersShownTest, ASlotButtonCommitsOrWithdrawsTheShownUnit) {
  enterAttacker(0, 6, 2);
  enterAttacker(1, 7, 2);
  showBattleAttackersInHex(static_cast<int16_t>(neighbour(2).column), static_cast<int16_t>(neighbour(2).row));
  // Button 245 acts on the second shown place, so unit 7 must stand there for the checks on
  // attacker entry 1 to mean anything.
  ASSERT_EQ(shownUnits()[1], 7);
  // The same button toggles: the first press commits the unit, the second withdraws it, and entry
  // 0 stays uncommitted throughout.
  for (const bool committed : {true, false}) {
    panelRefreshState().requests.fill(0);
    EXPECT_EQ(battleScreenEvent(245, 0), 2);
    EXPECT_EQ(isAttackerCommitted(battle().attackers[1]), committed);
    EXPECT_FALSE(isAttackerCommitted(battle().attackers[0]));
    EXPECT_EQ(pendingRedrawRequest(12), 1);
    EXPECT_EQ(pendingRedrawRequest(15), 1);
  }
}

TEST_F(BattleAttackersShownTest, CommitAllCommitsEveryEligibleAttacker) {
  enterAttacker(0, 6, 2);
  // The trailing false arguments make this entry the ineligible one, which commit-all must pass
  // over while still reaching entry 2 behind it.
  enterAttacker(1, 7, 0, false, false);
  enterAttacker(2, 8, 5);
  EXPECT_EQ(battleScreenEvent(276, 0), 2);
  EXPECT_TRUE(isAttackerCommitted(battle().attackers[0]));
  EXPECT_FALSE(isAttackerCommitted(battle().attackers[1]));
  EXPECT_TRUE(isAttackerCommitted(battle().attackers[2]));
  EXPECT_EQ(pendingRedrawRequest(12), 1);
  EXPECT_EQ(pendingRedrawRequest(15), 1);
}

TEST_F(BattleAttackersShownTest, TheSpaceKeyCommitsTheShownStack) {
  enterAttacker(0, 6, 2);
  enterAttacker(1, 7, 2);
  showBattleAttackersInHex(static_cast<int16_t>(neighbour(2).column), static_cast<int16_t>(neighbour(2).row));
  // Cleared after the hex is shown, so the requests checked below can only come from the toggle.
  panelRefreshState().requests.fill(0);
  toggleSelectedStackInBattle();
  EXPECT_TRUE(isAttackerCommitted(battle().attackers[0]));
  EXPECT_TRUE(isAttackerCommitted(battle().attackers[1]));
  EXPECT_EQ(pendingRedrawRequest(12), 1);
  EXPECT_EQ(pendingRedrawRequest(15), 1);
}

// The combat is conducted, and the column shows again what is left of the
// attackers in the hex it showed.
TEST_F(BattleAttackersShownTest, ConductingTheCombatResolvesItAndShowsTheSameHexAgain) {
  enterAttacker(0, 6, 0, true);
  enterAttacker(1, 7, 2, true);
  showBattleAttackersInHex(static_cast<int16_t>(neighbour(2).column), static_cast<int16_t>(neighbour(2).row));
  // Moves the selected hex away first, so finding neighbour 2 selected afterwards shows that the
  // event put it back.
  selectHex(1, 1);
  EXPECT_EQ(battleScreenEvent(277, 0), 2);
  EXPECT_NE(bitsOf(battle().stateFlags, kResolved), 0);
  int16_t column = 0;
  int16_t row = 0;
  getSelectedHex(column, row);
  EXPECT_EQ(column, neighbour(2).column);
  EXPECT_EQ(row, neighbour(2).row);
  EXPECT_EQ(selectedStack().startCol, neighbour(2).column);
  EXPECT_EQ(lastShownNeighbour(battle()), 2);
}

TEST_F(BattleAttackersShownTest, TheSpecialAttackButtonSwitchesTheChoice) {
  // The flag must start clear, since the first press is expected to set it and the second to clear
  // it. Unlike the commit buttons, this one returns 0.
  for (const uint16_t chosen : {1, 0}) {
    EXPECT_EQ(battleScreenEvent(278, 0), 0);
    EXPECT_EQ(bitsOf(battle().stateFlags, kSpecialAttack), chosen);
  }
}

TEST_F(BattleAttackersShownTest, TheReturnButtonsGoBackToTheMainScreen) {
  for (const int16_t id : {274, 275}) {
    SCOPED_TRACE(id);
    screen_.requestedScreens.clear();
    EXPECT_EQ(battleScreenEvent(id, 0), 9);
    EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{106});
  }
  EXPECT_EQ(battleScreenEvent(3, 0), 0);
  EXPECT_EQ(battleScreenEvent(286, 0), 0);
}

// Back on the main screen the selection is taken afresh from its hex, or
// dropped when no unit stands there.
TEST_F(BattleAttackersShownTest, ClosingSelectsTheStackOfTheSelectedHexAgain) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  int16_t placed = -1;
  // Takes the first unit whose column is not 0, as the test needs one with a hex to select.
  for (size_t index = 0; index < units.size() && placed == -1; ++index) {
    if (units[index].column != 0) placed = static_cast<int16_t>(index);
  }
  ASSERT_NE(placed, -1);
  const UnitRecord& unit = units[static_cast<size_t>(placed)];
  gameState().sideToMove = unit.side;
  selectStackAt(unit.column, unit.row, placed);
  ASSERT_NE(selectedUnitCount(), 0);
  EXPECT_EQ(closeBattlePanel(), 9);
  EXPECT_NE(selectedUnitCount(), 0);
  EXPECT_EQ(selectedStack().startCol, unit.column);
  EXPECT_EQ(selectedStack().startRow, unit.row);

  // A selection whose hex holds no unit any more is dropped.
  const NeighbourHex empty = hexWithoutUnits();
  ASSERT_NE(empty.column, -1);
  // Only the start hex is changed; the selection still lists its units, so the count reaches 0
  // only if closing looks at the hex again.
  selectedStack().startCol = static_cast<int16_t>(empty.column);
  selectedStack().startRow = static_cast<int16_t>(empty.row);
  EXPECT_EQ(closeBattlePanel(), 9);
  EXPECT_EQ(selectedUnitCount(), 0);
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{106, 106}));
}

}  // namespace
}  // namespace vostrel::test
