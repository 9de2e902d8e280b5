#include <gtest/gtest.h>

#include <string_view>

#include "data/records/game_state.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/battles/battle_attackers.h"
#include "rules/battles/battle_commit.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/battle_setup.h"
#include "rules/dice.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/movement/stack_move_fixture.h"

namespace vostrel::test {
namespace {

// The Westmark 12th Infantry Regiment, three steps strong, has come over the
// river at Brenndorf and holds (19, 13), next to the Varnian 19th Grenadiers
// at (18, 13); the Varnian 6th Armoured Regiment has closed up at (18, 12).
// It is the Axis turn on good ground and all three are supplied. Every table
// reads one step lost by the defender per die, none by the attacker, no
// overrun, an automatic retreat and automatic residue.
class DemoBattleResultTest : public StackMoveTest {
protected:
  static constexpr int kTargetCol = 19;
  static constexpr int kTargetRow = 13;

  void SetUp() override {
    StackMoveTest::SetUp();
    kit::buildDemoBattle();
    setGroundCondition(gameState(), kConditionGood);
    gameState().turn = 1;
    gameState().sideToMove = 1;
    // The dice would take their first seed from the clock.
    diceGenerator().diceNeedsSeed = false;
    seedDice(2024);
    for (CrtRecord& table : gameDatabase().crts) {
      for (auto& column : table.defenderResults) column.fill(1);
      for (auto& column : table.attackerResults) column.fill(0);
      table.overrunThreshold.fill(0);
      table.retreatLikelihood.fill(1);
      table.residueStandard = 1;
    }
    defender = unitNamed("12th Infantry Regt");
    grenadiers = unitNamed("19th Grenadier Regt");
    armour = unitNamed("6th Armoured Regt");
    placeUnit(defender, kTargetCol, kTargetRow);
    placeUnit(armour, 18, 12);
    setControl(kTargetCol, kTargetRow, kControlSide2);
    rebuildHexStacks(false, false, false);
    for (int attacker : {grenadiers, armour}) unit(attacker).canAct = 2;
    for (int fighter : {grenadiers, armour, defender}) unit(fighter).suppliedThisTurn = 1;
  }

  void TearDown() override {
    resetDice();
    StackMoveTest::TearDown();
  }

  static int unitNamed(std::string_view name) {
    const std::vector<UnitRecord>& units = gameDatabase().units;
    for (size_t index = 0; index < units.size(); ++index) {
      if (units[index].name == name) return static_cast<int>(index);
    }
    ADD_FAILURE() << name;
    return 0;
  }

  static void placeUnit(int index, int column, int row) {
    unit(index).column = static_cast<uint8_t>(column);
    unit(index).row = static_cast<uint8_t>(row);
  }

  int defender = 0;
  int grenadiers = 0;
  int armour = 0;
};

TEST_F(DemoBattleResultTest, ACommittedBattleCostsTheDefenderStepsDrivesItBackAndTakesItsHex) {
  BattleState& state = battleState();
  state.selectedBattleCol = kTargetCol;
  state.selectedBattleRow = kTargetRow;
  state.selectedAttackerCountry = unit(grenadiers).country;
  ASSERT_EQ(setupBattleFromSelection(unit(grenadiers).country), 1);
  setBattleParticipants(1);
  recomputeBattle(0, 0);
  const BattleRecord& prepared = state.currentBattle;
  ASSERT_EQ(prepared.attackers[0].unit, grenadiers);
  ASSERT_EQ(prepared.attackers[1].unit, armour);
  ASSERT_EQ(prepared.defenders[0].unit, defender);
  ASSERT_EQ(unit(defender).topStepIndex, 2);

  resolveBattle(1);

  // The table takes one step off the regiment; its defensive fire hit
  // takes one off the grenadiers. Both attackers have spent their attack.
  EXPECT_EQ(unit(defender).topStepIndex, 1);
  EXPECT_EQ(unit(grenadiers).topStepIndex, 2);
  EXPECT_EQ(unit(armour).topStepIndex, 3);
  for (int attacker : {grenadiers, armour}) EXPECT_EQ(unit(attacker).canAct, 0);
  // The regiment falls back over the river to (20, 13), still Allied; with
  // its two steps left there, the Varnians' seven around the emptied hex take it
  // this turn.
  EXPECT_EQ(state.currentBattle.defenders[0].retreatHexside, kDirectionSouthEast);
  EXPECT_EQ(unit(defender).column, 20);
  EXPECT_EQ(unit(defender).row, 13);
  EXPECT_EQ(topUnit(cell(20, 13)), defender);
  EXPECT_EQ(hexField(cell(20, 13), kControl), kControlSide2);
  EXPECT_EQ(topUnit(cell(kTargetCol, kTargetRow)), -1);
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow), kControl), kControlTakenBySide1);
  EXPECT_EQ(hexField(cell(kTargetCol, kTargetRow), kBattleFoughtMark), 1);
  // Residue on the hex and its neighbours this side of the river.
  EXPECT_EQ(countHexes([](const HexCell& hex) { return hexField(hex, kLightResidueMark) != 0; }), 5);
  EXPECT_EQ(hexField(cell(20, 12), kLightResidueMark), 0);
  EXPECT_EQ(hexField(cell(20, 13), kLightResidueMark), 0);
  EXPECT_EQ(session.turnEndSaves, 1);
}

}  // namespace
}  // namespace vostrel::test
