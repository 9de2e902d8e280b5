#include <gtest/gtest.h>

#include "rules/battles/battle_attackers.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/battle_participants.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/demo_battle_fixture.h"
#include "rules/dice.h"
#include "rules/map/movement/stack_move_order.h"
#include "rules/map/selection/stack_selection.h"

namespace vostrel::test {
namespace {

// The demo battle with every unit supplied and ready to act, country 0 current.
class DemoBattleSetupTest : public DemoBattleTest {
protected:
  void SetUp() override {
    DemoBattleTest::SetUp();
    gameState().currentCountry = 0;
    seedDice(77);
    for (UnitRecord& record : gameDatabase().units) {
      record.suppliedThisTurn = 1;
      record.canAct = 2;
    }
  }

  // Moves the unit's stack to (column, row) through order 201.
  static void moveTo(int unitIndex, int column, int row) {
    UnitRecord& mover = unit(unitIndex);
    mover.moveTargetColumn = static_cast<uint8_t>(column);
    mover.moveTargetRow = static_cast<uint8_t>(row);
    selectStackAt(mover.column, mover.row, static_cast<int16_t>(unitIndex));
    ASSERT_EQ(orderStackMove(true), 1);
    walkToTheEnd();
    ASSERT_EQ(mover.column, column);
    ASSERT_EQ(mover.row, row);
  }
};

constexpr int kGrenadiers = 4;  // 19th Grenadier Regt, (18, 13)
constexpr int kArmour = 9;      // 6th Armoured Regt, elite, (12, 13)

// The Varnian armour drives down the highway to Brenndorf's west bank
// (19, 14) and the 19th Grenadiers join it there; their stack attacks the
// Ostbruck Bunker across the river at (20, 14), a Westmark strong point that
// no unit holds.
TEST_F(DemoBattleSetupTest, AStackMovedToTheRiverSetsUpItsBattleAgainstTheBunker) {
  moveTo(kArmour, 19, 14);
  moveTo(kGrenadiers, 19, 14);
  selectBattleHex(20, 14, 0);
  ASSERT_EQ(setupBattleFromSelection(0), 1);
  setBattleParticipants(1);  // the panel's "commit all"
  const BattleRecord& record = recomputeBattle(0, 0);

  // The bunker's top step (slot 1 of {4, 6}) defends alone: defence 6. A
  // strong point's good-ground table is its own: table 2, "Close Terrain".
  EXPECT_EQ(record.strongPoint, 1);
  EXPECT_EQ(bitsOf(record.stateFlags, kStrongPointDefends), 1);
  EXPECT_EQ(record.defenceStrength, 6);
  EXPECT_EQ(record.crtNumber, 2);

  // Both attack across the major river from the north-west (hexside 5),
  // which halves them; each then gets half its top step's attack (rounded)
  // as its sub-formation's support: the armour 12 -> 6, + 6 = 12; the
  // grenadiers 7 -> 3, + 4 = 7.
  // The hex lists its units in unit order.
  ASSERT_EQ(record.attackers[0].unit, kGrenadiers);
  ASSERT_EQ(record.attackers[1].unit, kArmour);
  EXPECT_EQ(record.attackers[2].unit, -1);
  EXPECT_EQ(bitsOf(record.attackers[1].flags, kAttackerHexside), 5);
  EXPECT_EQ(record.attackers[0].halvedLoss, 4);
  EXPECT_EQ(record.attackers[0].hqSupport, 4);
  EXPECT_EQ(record.attackers[0].strength, 7);
  EXPECT_EQ(record.attackers[1].halvedLoss, 6);
  EXPECT_EQ(record.attackers[1].hqSupport, 6);
  EXPECT_EQ(record.attackers[1].strength, 12);
  EXPECT_EQ(sumCommittedAttackStrength(), 19);

  // 19 against 6 is "3 - 1" (7). No hexside is fully legal, so the tactical
  // shift is Varnia's for no hexside (0), less the table's 2; the elite
  // armour adds 1: shift -1 gives "2 - 1" (6), the table's column 5.
  EXPECT_EQ(oddsIndex(19, 6, 0), 7);
  EXPECT_EQ(signedBitsOf(record.shiftWord, kOddsShift), -1);
  EXPECT_EQ(bitsOf(record.stateFlags, kEliteAttacker), 1);
  EXPECT_EQ(oddsIndex(19, 6, -1), 6);
  EXPECT_EQ(bitsOf(record.oddsWord, kNoAttack), 0);
  EXPECT_EQ(bitsOf(record.oddsWord, kOddsLevel), 5);

  // Column 5's retreat number is 5. Against a strong point only sappers
  // shift the rows, and none attacks.
  EXPECT_EQ(record.retreatLikelihood, 5);
  EXPECT_EQ(record.columnBase, 1);
  EXPECT_NE(bitsOf(record.oddsWord, kDie1), 0);
}

}  // namespace
}  // namespace vostrel::test
