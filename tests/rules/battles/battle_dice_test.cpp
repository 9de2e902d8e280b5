/*
 * These tests cover the dice of a battle: the support die that may grant a second battle die, the
 * battle dice, direct attacks, defensive fire and surrender. SetUp writes a record by hand with
 * two defenders of two steps each and combat table 1. Some tests restart the generator from a
 * known seed and expect exact faces, which depends on the number and order of the draws. Others
 * roll many times and check the bounds. The last one uses no dice and adds up a table column.
 */
#include "rules/battles/resolution/battle_dice.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle_fixture.h"
#include "rules/battles/attack_legality.h"
#include "rules/battles/battle_odds.h"

using namespace vostrel;
using vostrel::test::BattleTest;

namespace {

// Enough rolls for each face of a die to turn up: the chance that a given face is missing is (5/6)
// to the power of 200. The fixture seeds the generator, so a run gives the same faces as the run
// before.
constexpr int kManyRolls = 200;

class BattleDiceTest : public BattleTest {
protected:
  void SetUp() override {
    BattleTest::SetUp();
    BattleRecord& record = battle();
    clearBattleRecord(record);
    record.targetCol = kTargetCol;
    record.targetRow = kTargetRow;
    // Table numbers start at 1, so this names crts[0], the record that table() returns. A 0 stands
    // for no table.
    record.crtNumber = 1;
    setBits(record.sidesWord, kAttackerCountry, kAttackingCountry);
    record.defenders[0].unit = kFirstDefender;
    record.defenders[1].unit = kFirstDefender + 1;
  }

  // The generator after its first use has seeded it, then set to `seed`.
  static void restartDice(uint32_t seed) {
    rollDice(0, 6, 0);
    seedDice(seed);
  }
  static CrtRecord& table() { return gameDatabase().crts[0]; }
  static uint16_t oddsBits(WordBits field) { return bitsOf(battle().oddsWord, field); }
  static uint16_t defenceBits(WordBits field) { return bitsOf(battle().defenceWord, field); }
  // The draws of one recompute up to the battle dice: the support die of the
  // odds computation, the support die again, then the battle dice.
  static void rollAsARecompute() {
    rollSupportDie(battle());
    // The second support roll decides afresh whether there is a second die, and its draw moves the
    // generator on. Without it the battle die would read an earlier number of the sequence.
    rollSupportDie(battle());
    rollBattleDie(battle(), 0);
    if (oddsBits(kSecondDie) != 0) rollBattleDie(battle(), 1);
  }
};

TEST_F(BattleDiceTest, WithoutATwoDiceThresholdOneDieIsRolled) {
  table().twoDiceSteps = 0;
  restartDice(0);
  rollAsARecompute();
  EXPECT_EQ(oddsBits(kSecondDie), 0);
  EXPECT_EQ(defenceBits(kSecondDieTier), 0);
  EXPECT_EQ(oddsBits(kDie1), 3);
  EXPECT_EQ(oddsBits(kDie2), 0);
  // The retreat die has its own field. It equals the battle die here, but with the same seed and
  // two dice it is 6 while the dice show 3 and 2.
  EXPECT_EQ(battle().retreatDie, 3);
}

TEST_F(BattleDiceTest, DicePlusTwoRaisesTheSameDraw) {
  table().twoDiceSteps = 0;
  // The option is read for side 1, the attacking side. The same seed gave 3 without the bonus and
  // gives 4 here, not 5: the bonus narrows the faces from below and is not added to the die.
  gameState().sideOptions[1][kOptionDiceBonus] = 2;
  restartDice(0);
  rollAsARecompute();
  EXPECT_EQ(oddsBits(kDie1), 4);
}

TEST_F(BattleDiceTest, FourDefenderStepsAgainstSixRollTheSecondDie) {
  table().twoDiceSteps = 6;
  restartDice(0);
  rollAsARecompute();
  EXPECT_EQ(oddsBits(kSecondDie), 1);
  EXPECT_EQ(defenceBits(kTwoDiceStepsCopy), 6);
  // Two of the support die's faces give a second die: 4 steps + 4 - 6 = 2. The first die is still
  // 3 as in the one-die test, since the support rolls use up the same draws whatever the threshold
  // is.
  EXPECT_EQ(defenceBits(kSecondDieTier), 2);
  EXPECT_EQ(oddsBits(kDie1), 3);
  EXPECT_EQ(oddsBits(kDie2), 2);
  EXPECT_EQ(battle().retreatDie, 6);
}

TEST_F(BattleDiceTest, ARecomputeDrawsTheDiceInTheSameOrder) {
  table().twoDiceSteps = 0;
  gameDatabase().terrainTypes[1].crtGood = 1;  // the target's clear ground
  BattleAttackerEntry& entry = battle().attackers[0];
  entry.unit = kFirstAttacker;
  // A strength of 20 against 5 gives odds at which the attack is allowed. If it were not, no
  // battle dice would be rolled, which the assertion below rules out first.
  entry.strength = 20;
  setBits(entry.flags, kAttackerCommitted, 1);
  battle().defenceStrength = 5;
  restartDice(0);
  recomputeBattle(0, 0);
  ASSERT_EQ(oddsBits(kNoAttack), 0);
  EXPECT_EQ(oddsBits(kDie1), 3);
  EXPECT_EQ(battle().retreatDie, 3);
}

// The expected tiers follow 4 steps + 4 - threshold, held between 0 and 4: a threshold of 5 gives
// 3, 7 gives 1, and 15 falls below zero and gives 0. A threshold of 0 switches the second die off
// instead of granting it every time.
TEST_F(BattleDiceTest, TheTierCountsTheSupportDieFacesThatGiveASecondDie) {
  struct Case {
    uint8_t threshold;
    uint16_t tier;
  };
  // The defenders have 4 steps.
  const std::vector<Case> cases = {{0, 0}, {1, 4}, {4, 4}, {5, 3}, {7, 1}, {8, 0}, {15, 0}};
  for (const Case& c : cases) {
    table().twoDiceSteps = c.threshold;
    int secondDice = 0;
    for (int roll = 0; roll < kManyRolls; ++roll) {
      rollSupportDie(battle());
      secondDice += oddsBits(kSecondDie);
    }
    EXPECT_EQ(defenceBits(kSecondDieTier), c.tier) << int{c.threshold};
    if (c.tier == 0) {
      EXPECT_EQ(secondDice, 0) << int{c.threshold};
    }
    if (c.tier == 4) {
      EXPECT_EQ(secondDice, kManyRolls) << int{c.threshold};
    }
  }
}

TEST_F(BattleDiceTest, ABattleWithoutATableNeverGetsASecondDie) {
  // With table 1 this threshold would grant the second die on every roll, so the zeros below come
  // from the missing table.
  table().twoDiceSteps = 1;
  for (const uint8_t crt : {uint8_t{0}, uint8_t{3}}) {
    battle().crtNumber = crt;
    rollSupportDie(battle());
    EXPECT_EQ(oddsBits(kSecondDie), 0);
    EXPECT_EQ(defenceBits(kTwoDiceStepsCopy), 0);
  }
}

// The lowest face is 1 + bonus and the highest stays 6: a bonus of 2 leaves the faces 3 to 6. The
// retreat die keeps to 2 to 6 under each bonus.
TEST_F(BattleDiceTest, TheDiceBonusBoundsTheBattleDie) {
  struct Case {
    int16_t bonus;
    uint16_t lowest;
  };
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}}) {
    gameState().sideOptions[1][kOptionDiceBonus] = c.bonus;
    uint16_t lowest = 6;
    for (int roll = 0; roll < kManyRolls; ++roll) {
      rollBattleDie(battle(), 0);
      lowest = std::min(lowest, oddsBits(kDie1));
      EXPECT_LE(oddsBits(kDie1), 6);
      EXPECT_GE(battle().retreatDie, 2);
      EXPECT_LE(battle().retreatDie, 6);
    }
    EXPECT_EQ(lowest, c.lowest) << c.bonus;
  }
}

// The number is the lowest face that hits, and a hit is stored as 100 + face. Number 1 gives 101
// to 106; number 6 gives 106 or a miss of 1 to 5. Hexside 1 has a number but code 1, and hexside 3
// has code 2 but number 0, so neither rolls.
TEST_F(BattleDiceTest, DirectAttacksRollOnlyForCommittedAttackers) {
  battle().directAttackNumber = {1, 1, 6, 0, 0, 0};
  battle().directAttackCode = {2, 1, 2, 2, 0, 0};
  // The nines show that hexsides without a roll are set to 0 and not just skipped.
  battle().directAttackDie = {9, 9, 9, 9, 9, 9};
  bool missed = false;
  for (int roll = 0; roll < kManyRolls; ++roll) {
    rollBattleExtras(battle());
    const uint8_t sure = battle().directAttackDie[0];
    EXPECT_GE(sure, 101);
    EXPECT_LE(sure, 106);
    const uint8_t six = battle().directAttackDie[2];
    EXPECT_TRUE(six == 106 || (six >= 1 && six <= 5)) << int{six};
    missed = missed || six < 100;
    for (const size_t hexside : {1u, 3u, 4u, 5u}) EXPECT_EQ(battle().directAttackDie[hexside], 0);
  }
  EXPECT_TRUE(missed);
}

TEST_F(BattleDiceTest, OnlySuppliedDefendersRollDefensiveFire) {
  unit(kFirstDefender).dfDefense = 1;  // always hits
  unit(kFirstDefender + 1).dfDefense = 1;
  // Both defenders would hit with certainty, so supply is the one thing that separates them.
  unit(kFirstDefender + 1).suppliedThisTurn = 0;
  rollBattleExtras(battle());
  EXPECT_GE(battle().defenders[0].defensiveFireDie, 1);
  EXPECT_EQ(battle().defenders[1].defensiveFireDie, 0);
  EXPECT_EQ(defenceBits(kDefensiveFireHits), 1) << "slot 0 only";
}

TEST_F(BattleDiceTest, TheStrongPointFiresWithItsOwnDie) {
  StrongPointRecord fort;
  fort.side = 2;
  fort.dfDefense = 1;
  gameDatabase().strongPoints.push_back(fort);
  // The record holds an index into the list of strong points, counted from 0.
  battle().strongPoint = 0;
  rollBattleExtras(battle());
  EXPECT_GE(battle().strongPointDie, 1);
  EXPECT_EQ(bitsOf(battle().sidesWord, kStrongPointDieHit), 1);
  // The first roll left a die and a hit in the record. An index outside the list must clear both,
  // or the old hit would count again.
  battle().strongPoint = 5;  // names no strong point
  rollBattleExtras(battle());
  EXPECT_EQ(battle().strongPointDie, 0);
  EXPECT_EQ(bitsOf(battle().sidesWord, kStrongPointDieHit), 0);
}

TEST_F(BattleDiceTest, ASurrenderChanceOfTenAlwaysSurrenders) {
  // The preparation takes the table number from the target's terrain, so the number written in
  // SetUp is not enough.
  gameDatabase().terrainTypes[1].crtGood = 1;  // the target's clear ground
  battle().surrenderChance = 10;
  for (int roll = 0; roll < kManyRolls; ++roll) {
    prepareBattleResolution();
    ASSERT_EQ(battle().crtNumber, 1);
    EXPECT_EQ(bitsOf(battle().stateFlags, kSurrendered), 1);
    // The battle dice are rolled even when the defenders surrender.
    EXPECT_GE(oddsBits(kDie1), 1);
  }
  battle().surrenderChance = 0;
  prepareBattleResolution();
  EXPECT_EQ(bitsOf(battle().stateFlags, kSurrendered), 0);
}

// The first pass has a table but forbids the attack, the second allows it but has no table.
// Surrender and defensive fire are set to certain success, so the zeros prove that neither was
// rolled.
TEST_F(BattleDiceTest, NoAttackOrNoTableRollsNoBattleDice) {
  unit(kFirstDefender).dfDefense = 1;
  battle().surrenderChance = 10;
  for (const bool noAttack : {true, false}) {
    gameDatabase().terrainTypes[1].crtGood = noAttack ? 1 : 7;  // 7 names no table
    setBits(battle().oddsWord, kNoAttack, noAttack ? 1 : 0);
    prepareBattleResolution();
    EXPECT_EQ(oddsBits(kDie1), 0);
    EXPECT_EQ(battle().retreatDie, 0);
    EXPECT_EQ(battle().defenders[0].defensiveFireDie, 0);
    EXPECT_EQ(bitsOf(battle().stateFlags, kSurrendered), 0);
  }
}

TEST_F(BattleDiceTest, TheExpectedResultSumsTheColumnOverTheSixFaces) {
  CrtRecord& crt = gameDatabase().crts[1];
  // Rows 1..6 are read with no column shift.
  crt.attackerResults[2] = {9, 1, 0, 2, 0, 1, 3, 9, 9, 9};
  crt.defenderResults[2] = {9, 0, 1, 0, 4, 2, 0, 9, 9, 9};
  struct Case {
    int16_t autoRetreat;
    int16_t attackers;
    int16_t defenders;
    int16_t faces;
  };
  // Attackers lose 1+0+2+0+1+3 = 7 and defenders 0+1+0+4+2+0 = 7, with three faces hurting the
  // defenders. The automatic retreat adds 1 to each face, making 13 over six faces. The nines
  // around rows 1 to 6 would spoil the sums if they were read.
  for (const Case c : {Case{0, 7, 7, 3}, Case{1, 7, 13, 6}}) {
    int16_t attackers = -1;
    int16_t defenders = -1;
    int16_t faces = -1;
    EXPECT_EQ(expectedTableResult(2, 2, c.autoRetreat, &attackers, &defenders, &faces, 1), c.defenders);
    EXPECT_EQ(attackers, c.attackers);
    EXPECT_EQ(defenders, c.defenders);
    EXPECT_EQ(faces, c.faces);
  }
  // Each of the output pointers may be null; the return value is the defenders' sum.
  EXPECT_EQ(expectedTableResult(2, 2, 0, nullptr, nullptr, nullptr, 1), 7);
  int16_t attackers = -1;
  // Table 9 does not exist. The result is 0, and the output is still written, replacing the -1.
  EXPECT_EQ(expectedTableResult(9, 2, 0, &attackers, nullptr, nullptr, 1), 0);
  EXPECT_EQ(attackers, 0);
}

}  // namespace
