/*
 * These tests cover how dice become losses and who takes them. The first group puts results into
 * rows of a combat table, sets the dice in the shared record and reads the losses of both sides,
 * including surrender, special attacks and column shifts. The overrun tests compare the dice with
 * a threshold of the table. The last group asks the pickers which slot loses the next step; a
 * picker just names the slot, and the test books the loss itself before asking again.
 */
#include "rules/battles/resolution/battle_losses.h"

#include <gtest/gtest.h>

#include "rules/battles/resolution_fixture.h"

namespace vostrel::test {
namespace {

// A special attack needs both the effects on the attacking country's record and the flag in the
// battle record.
class BattleLossesTest : public ResolutionTest {
protected:
  // A special attack by the attacking country with these effects.
  static void makeSpecialAttack(uint8_t attackerEffect, uint8_t defenderEffect, uint8_t overrunEffect) {
    CountryRecord& country = gameDatabase().countries[kAttackingCountry];
    country.specialAttackerEffect = attackerEffect;
    country.specialDefenderEffect = defenderEffect;
    country.specialOverrunEffect = overrunEffect;
    setBits(battle().stateFlags, kSpecialAttack, 1);
  }
};

// Rows 1 and 2 cost the defenders 1 + 2 = 3. The special effect adds 1 for each die, which makes
// 5, and missing supply adds 1 once for the whole battle, which makes 6. A total above 4 is no
// surrender; that takes a 4 in the table itself.
TEST_F(BattleLossesTest, TwoDiceAddTheSpecialBonusPerDieAndOneForUnsuppliedDefenders) {
  setResults(1, 0, 1);
  setResults(2, 0, 2);
  setDice(1, 2);
  makeSpecialAttack(0, 1, 0);
  EXPECT_EQ(defenderLosses(battle(), -1), 5);
  setBits(battle().stateFlags, kDefendersUnsupplied, 1);
  EXPECT_EQ(defenderLosses(battle(), -1), 6);
  EXPECT_EQ(bitsOf(battle().shiftWord, kSurrenderResult), 0);
}

// A table result of 4 is a surrender and counts as 20, whichever die reads it. With the other die
// on row 2 the total is 20 + 3 = 23.
TEST_F(BattleLossesTest, ASurrenderOnEitherDieCountsTwentyPlusTheOtherDie) {
  setResults(2, 0, 3);
  setResults(4, 0, 4);
  struct Case {
    int die1, die2, losses;
  };
  for (const Case& c : {Case{4, 0, 20}, Case{4, 2, 23}, Case{2, 4, 23}, Case{2, 0, 3}}) {
    SCOPED_TRACE(testing::Message() << c.die1 << " " << c.die2);
    // Cleared in each pass so that the bit checked below comes from this pass.
    setBits(battle().shiftWord, kSurrenderResult, 0);
    setDice(c.die1, c.die2);
    EXPECT_EQ(defenderLosses(battle(), -1), c.losses);
    EXPECT_EQ(bitsOf(battle().shiftWord, kSurrenderResult), c.losses >= 20 ? 1 : 0);
  }
}

TEST_F(BattleLossesTest, AFirstDieWithoutSurrenderClearsAnEarlierSurrenderResult) {
  setResults(2, 0, 1);
  setDice(2);
  setBits(battle().shiftWord, kSurrenderResult, 1);
  EXPECT_EQ(defenderLosses(battle(), -1), 1);
  EXPECT_EQ(bitsOf(battle().shiftWord, kSurrenderResult), 0);
}

TEST_F(BattleLossesTest, EstimatesWithoutARecordCountASurrenderAsFour) {
  setResults(3, 0, 4);
  EXPECT_EQ(defenderLossesForDice(nullptr, 3, -1, 1, 1, 0, 0, 0, -1, 0), 4);
}

// The fixed row 5 reads table row 4, once, and the dice are left out. With -1 the dice are used:
// both read row 1, so each side loses 1 + 1 = 2.
TEST_F(BattleLossesTest, AFixedRowReadsThatRowLessOneAndIgnoresTheSecondDie) {
  setResults(1, 1, 1);
  setResults(4, 2, 3);
  setDice(1, 1);
  EXPECT_EQ(defenderLosses(battle(), 5), 3);
  EXPECT_EQ(attackerLosses(battle(), 5), 2);
  EXPECT_EQ(defenderLosses(battle(), -1), 2);
  EXPECT_EQ(attackerLosses(battle(), -1), 2);
}

TEST_F(BattleLossesTest, TheShowingCountLeavesTheRecordAlone) {
  setResults(1, 0, 4);
  // defenderLosses would set the surrender bit for this result. The whole record is compared, so a
  // change to another field would show as well.
  const BattleRecord before = battle();
  EXPECT_EQ(defenderLossesAt(battle(), -1), 20);
  EXPECT_EQ(battle(), before);
}

TEST_F(BattleLossesTest, TheColumnShiftMovesTheRow) {
  setResults(3, 2, 1);
  setDice(1);
  // The row is die + column base - 1, here 1 + 3 - 1 = 3. A column base of 1 therefore means no
  // shift.
  battle().columnBase = 3;  // a shift of 2: die 1 reads row 3
  EXPECT_EQ(attackerLosses(battle(), -1), 2);
  EXPECT_EQ(defenderLosses(battle(), -1), 1);
}

// Without an effect two dice cost 1 + 1 = 2. Effects 1 and 2 bring each die to 0, effect 3 makes
// it 2 and effect 4 makes it 3, while the unknown effect 9 changes nothing.
TEST_F(BattleLossesTest, SpecialAttackerEffectsChangeEachDieAndNeverGoBelowZero) {
  setResults(1, 1, 0);
  setDice(1, 1);
  struct Case {
    uint8_t effect;
    int losses;
  };
  for (const Case& c : {Case{0, 2}, Case{1, 0}, Case{2, 0}, Case{3, 4}, Case{4, 6}, Case{9, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.effect));
    makeSpecialAttack(c.effect, 0, 0);
    EXPECT_EQ(attackerLosses(battle(), -1), c.losses);
  }
  setResults(1, 0, 0);
  makeSpecialAttack(2, 0, 0);
  EXPECT_EQ(attackerLosses(battle(), -1), 0);
}

// checkOverrun returns the threshold after the special effect and reports the overrun through the
// pointer. An overrun needs die + column base to reach that threshold: 6 + 1 reaches 7 but not 8.
// A threshold of 1 is automatic. A table value of 0 means no overrun, unless a special attack with
// an effect starts it from 11.
TEST_F(BattleLossesTest, OverrunThresholds) {
  struct Case {
    uint8_t threshold;
    bool special;
    uint8_t overrunEffect;
    int die1;
    int effective;
    int overrun;
  };
  const Case cases[] = {
      {1, false, 0, 1, 1, 1},  // automatic
      {0, false, 0, 6, 0, 0},  // never
      {0, true, 2, 6, 9, 0},   // 11 - 2
      {0, true, 5, 1, 1, 1},   // 11 - 10
      {6, true, 2, 4, 4, 1},
      {3, true, 4, 1, 1, 1},   // the effect reaches the threshold: automatic
      {7, false, 0, 6, 7, 1},  // die 6 + column base 1
      {8, false, 0, 6, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.threshold) << " " << c.special << " " << c.die1);
    // The battle is prepared anew because a special attack flag from the case before would change
    // the next threshold.
    prepareBattle();
    table().overrunThreshold[0] = c.threshold;
    setDice(c.die1);
    if (c.special) makeSpecialAttack(0, 0, c.overrunEffect);
    int16_t overrun = -1;
    EXPECT_EQ(checkOverrun(battle(), &overrun, -1), c.effective);
    EXPECT_EQ(overrun, c.overrun);
  }
}

TEST_F(BattleLossesTest, TheSecondDieAlsoOverrunsAndNoAttackNeverAsks) {
  table().overrunThreshold[0] = 6;
  // With column base 1 the first die gives 2 and misses the threshold of 6, and the second gives
  // exactly 6.
  setDice(1, 5);
  int16_t overrun = 0;
  EXPECT_EQ(checkOverrun(battle(), &overrun, -1), 6);
  EXPECT_EQ(overrun, 1);
  setBits(battle().oddsWord, kNoAttack, 1);
  overrun = -1;
  EXPECT_EQ(checkOverrun(battle(), &overrun, -1), 0);
  // When the attack is not allowed the output is not written, so a caller has to give it a value
  // beforehand.
  EXPECT_EQ(overrun, -1);
  // Naming the odds level directly, instead of passing -1, gives the threshold even though the
  // record forbids the attack.
  EXPECT_EQ(checkOverrun(battle(), &overrun, 0), 6);
}

TEST_F(BattleLossesTest, TablesColumnsAndRowsThatDoNotExistReadNoLoss) {
  setResults(1, 3, 3);
  // Each column gets a threshold, so a 0 from checkOverrun below means that the table or column
  // was not found.
  table().overrunThreshold.fill(5);
  struct Case {
    int crt, level, die, columnBase;
  };
  // The last two cases have a valid table and column but a row outside the table: 15 + 4 - 1 = 18
  // and 1 + 0 - 1 = 0. Losses read 0 there, while the overrun threshold, which needs no row, is
  // still 5.
  for (const Case& c : {Case{0, 0, 1, 1}, Case{3, 0, 1, 1}, Case{1, 13, 1, 1}, Case{1, 15, 1, 1}, Case{1, 0, 15, 4},
                        Case{1, 0, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.crt << " " << c.level << " " << c.die << " " << c.columnBase);
    EXPECT_EQ(defenderLossesForDice(nullptr, static_cast<int16_t>(c.die), 15, static_cast<int16_t>(c.columnBase),
                                    static_cast<int16_t>(c.crt), static_cast<int16_t>(c.level), 0, 0, -1, 1),
              0);
    BattleRecord record = battle();
    record.crtNumber = static_cast<uint8_t>(c.crt);
    setBits(record.oddsWord, kOddsLevel, static_cast<uint16_t>(c.level));
    setBits(record.oddsWord, kDie1, static_cast<uint16_t>(c.die));
    record.columnBase = static_cast<uint8_t>(c.columnBase);
    EXPECT_EQ(attackerLosses(record, -1), 0);
    int16_t overrun = 0;
    EXPECT_EQ(checkOverrun(record, &overrun, static_cast<int16_t>(c.level)), c.crt == 1 && c.level == 0 ? 5 : 0);
  }
}

// Each step lost lowers a score by 30, so the strong unit in slot 0 takes two losses before slot
// 1, at 53, stands above it.
TEST_F(BattleLossesTest, DefenderLossesGoToTheHighestScoreOneAtATime) {
  buildBattleMap({{.side = 2, .country = kDefendingCountry, .column = kTargetCol, .row = kTargetRow, .steps = 3},
                  {.side = 2, .country = kDefendingCountry, .column = kTargetCol, .row = kTargetRow, .steps = 1}});
  setDefence(5, 6);
  setDefence(6, 2);
  setDefenders({5, 6});
  // Scores 109 against 53, then 79 against 53, then 49 against 53.
  const int expected[] = {0, 0, 1};
  for (int slot : expected) {
    const int16_t picked = pickDefenderForLoss(battle(), 0);
    ASSERT_EQ(picked, slot);
    battle().defenders[static_cast<size_t>(picked)].stepLosses += 1;
  }
  // Slot 1 has lost its single step and drops out, so slot 0 is picked again although its score of
  // 49 is lower.
  EXPECT_EQ(pickDefenderForLoss(battle(), 0), 0);
  battle().defenders[0].stepLosses = 3;
  EXPECT_EQ(pickDefenderForLoss(battle(), 0), kNoDefenderForLoss);
}

// A headquarters is a last resort for ordinary losses: slot 0 is picked once slot 1 has no steps
// left. Direct hits, asked for with 1, pass over both the headquarters and the entrenched unit, so
// nobody is left to take one.
TEST_F(BattleLossesTest, DefenderChoiceSparesHeadquartersAndDirectHitsSpareEntrenchedUnits) {
  unit(kFirstDefender).unitType = kUnitTypeHeadquarters;
  EXPECT_EQ(pickDefenderForLoss(battle(), 0), 1);
  EXPECT_EQ(pickDefenderForLoss(battle(), 1), 1);
  unit(kFirstDefender + 1).entrenchClass = 1;
  EXPECT_EQ(pickDefenderForLoss(battle(), 0), 1);
  EXPECT_EQ(pickDefenderForLoss(battle(), 1), kNoDefenderForLoss);
  battle().defenders[1].stepLosses = 2;
  EXPECT_EQ(pickDefenderForLoss(battle(), 0), 0);
}

// Defenders resolve a tie towards the lower slot, the opposite of the attackers.
TEST_F(BattleLossesTest, EqualDefendersLoseFromTheLowerSlot) {
  setDefence(kFirstDefender + 1, 3);
  EXPECT_EQ(pickDefenderForLoss(battle(), 0), 0);
}

TEST_F(BattleLossesTest, AttackerLossesGoToTheWeakestOfTheMostStepsAndTheLaterSlotOnATie) {
  // Attacks 4, 3, 2 with two steps each: scores 86, 87, 88.
  EXPECT_EQ(pickAttackerForLoss(battle()), 2);
  // Slots 1 and 2 now both score 87, and the later one is picked.
  setAttack(kFirstAttacker + 2, 3);
  EXPECT_EQ(pickAttackerForLoss(battle()), 2);
  // An attacker that is not committed takes no losses, so slot 1 follows. As a headquarters it
  // then gives way to slot 0 and is picked again once slot 0 has lost both its steps.
  setBits(battle().attackers[2].flags, kAttackerCommitted, 0);
  EXPECT_EQ(pickAttackerForLoss(battle()), 1);
  unit(kFirstAttacker + 1).unitType = kUnitTypeHeadquarters;
  EXPECT_EQ(pickAttackerForLoss(battle()), 0);
  setBits(battle().attackers[0].flags, kAttackerStepLosses, 2);
  EXPECT_EQ(pickAttackerForLoss(battle()), 1);
  setBits(battle().attackers[1].flags, kAttackerStepLosses, 2);
  EXPECT_EQ(pickAttackerForLoss(battle()), -1);
}

// Besides the empty mark -1, the entries hold other negative indexes and indexes past the end of
// the unit list. The pickers must skip these before reading a unit, and answer as if the slots
// were empty.
TEST_F(BattleLossesTest, PickersPassOverIndexesThatNameNoUnit) {
  battle().attackers[0].unit = 999;
  battle().attackers[1].unit = -7;
  battle().attackers[2].unit = -1;
  EXPECT_EQ(pickAttackerForLoss(battle()), -1);
  battle().defenders[0].unit = 4000;
  battle().defenders[1].unit = -2;
  EXPECT_EQ(pickDefenderForLoss(battle(), 0), kNoDefenderForLoss);
}

}  // namespace
}  // namespace vostrel::test
