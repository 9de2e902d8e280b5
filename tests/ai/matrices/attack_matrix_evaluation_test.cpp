/*
 * Checks what evaluating an entry writes into it: odds, table, surrender chance, country and
 * flags, compared with the battle record that the evaluation leaves behind. That comparison relies
 * on a single entry, since the current battle is the one evaluated last. The overrun die is tested
 * apart, as a plain calculation that needs no map.
 */
#include <gtest/gtest.h>

#include "ai/matrices/attack_evaluation.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/attack_matrix_fixture.h"
#include "rules/battles/battle_setup.h"

namespace vostrel::test {
namespace attack_matrix_evaluation_test {
namespace {

struct OverrunCase {
  int threshold;
  int columnBase;
  int die;
};

class AttackMatrixOverrunTest : public ::testing::TestWithParam<OverrunCase> {};

// The die is the threshold less the column base, raised to 1 if lower, and 0 if no die can
// overrun. Threshold 3 with base 1 gives 2, and 2 with base 3 gives -1, raised to 1. Threshold 8
// with base 1 gives 7, more than a die shows, so 0. A threshold of 0 also gives 0.
TEST_P(AttackMatrixOverrunTest, TheLowestDieThatOverrunsIsTheThresholdLessTheShiftAtLeastOne) {
  EXPECT_EQ(attackOverrunDie(GetParam().threshold, GetParam().columnBase), GetParam().die);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, AttackMatrixOverrunTest,
                         ::testing::Values(OverrunCase{0, 1, 0}, OverrunCase{1, 1, 1}, OverrunCase{3, 1, 2},
                                           OverrunCase{7, 1, 6}, OverrunCase{8, 1, 0}, OverrunCase{2, 3, 1},
                                           OverrunCase{9, 3, 6}, OverrunCase{10, 3, 0}, OverrunCase{4, 0, 4},
                                           OverrunCase{6, 0, 6}, OverrunCase{7, 0, 0}));

using AttackMatrixEvaluationTest = AttackMatrixTest;

TEST_F(AttackMatrixEvaluationTest, AnEvaluatedEntryKeepsWhatItsBattleCameTo) {
  place({attacker(4, 3, 4), attacker(3, 4, 4), enemy(kAttackTargetColumn, kAttackTargetRow)});

  buildAttackMatrix(1, -1, 0, 0);

  ASSERT_EQ(attackMatrix().size(), 1u);
  const AttackMatrixEntry& entry = attackMatrix()[0];
  const BattleRecord& battle = currentBattleRecord(0);
  EXPECT_EQ(entry.oddsLevel, bitsOf(battle.oddsWord, kOddsLevel));
  // Tables are numbered from 1 in the battle but from 0 in the entry, so table 1 is stored as 0.
  EXPECT_EQ(entry.tableIndex, battle.crtNumber - 1);
  EXPECT_EQ(entry.chanceValue, battle.surrenderChance);
  EXPECT_EQ((entry.flags & kEntryNoAttack) != 0, bitsOf(battle.oddsWord, kNoAttack) != 0);
  EXPECT_EQ(battle.crtNumber, 1);
  // Both attackers were placed with four steps, so the single-step flag must stay clear.
  EXPECT_EQ(entry.flags & kEntrySingleStepAttackers, 0);
  EXPECT_EQ(entry.flags & kEntryStrongPointTarget, 0);
  // Both attackers fought in the evaluated battle.
  int committed = 0;
  for (const BattleAttackerEntry& slot : battle.attackers) committed += slot.unit == 0 || slot.unit == 1 ? 1 : 0;
  EXPECT_EQ(committed, 2);
}

TEST_F(AttackMatrixEvaluationTest, AnEntryThatKeptNoAttackerHasNoAttackAndIsNotFound) {
  place({attacker(4, 3), enemy(kAttackTargetColumn, kAttackTargetRow)});
  resetAttackMatrix(0);
  // Adds the entry by hand without collecting candidates, which leaves it with no attacker when it
  // is evaluated.
  findOrAddAttackMatrixEntry(kAttackTargetColumn, kAttackTargetRow);

  evaluateAttackMatrix(1);

  ASSERT_EQ(attackMatrix().size(), 1u);
  EXPECT_NE(attackMatrix()[0].flags & kEntryNoAttack, 0);
  // The entry stays in the matrix, as the size of 1 shows, but both lookups pass over entries
  // flagged as having no attack. Code that needs such an entry has to walk the matrix itself.
  EXPECT_EQ(findAttackMatrixEntry(kAttackTargetColumn, kAttackTargetRow), nullptr);
  EXPECT_EQ(findAttackMatrixEntryIndex(kAttackTargetColumn, kAttackTargetRow), -1);
}

TEST_F(AttackMatrixEvaluationTest, TheEntryTakesTheCountryOfItsAttackers) {
  place({attacker(4, 3, 1, 1), attacker(3, 4, 1, 1), enemy(kAttackTargetColumn, kAttackTargetRow)});
  // Country 0 plans, but only units of country 1 attack; a country of the
  // side that stacks with others lets them be candidates.
  gameDatabase().countries[4].side = 1;
  setCountryMixesStacks(4);

  buildAttackMatrix(1, -1, 0, 0);

  ASSERT_EQ(attackMatrix().size(), 1u);
  // The current country is 0, so a 1 here can come from the attackers alone. The battle record
  // must name the same country.
  EXPECT_EQ(attackMatrix()[0].attackingCountry, 1);
  EXPECT_EQ(bitsOf(currentBattleRecord(0).sidesWord, kAttackerCountry), 1);
}

TEST_F(AttackMatrixEvaluationTest, AStrongPointInTheTargetMarksTheEntry) {
  place({attacker(4, 3, 4), enemy(kAttackTargetColumn, kAttackTargetRow, kUnitTypeSupply)});
  StrongPointRecord strongPoint;
  strongPoint.side = 2;
  strongPoint.country = 2;
  strongPoint.column = kAttackTargetColumn;
  strongPoint.row = kAttackTargetRow;
  strongPoint.stepDefence = {1, 0, 0, 0};
  strongPoint.stepStates = {1, 0, 0, 0};
  gameDatabase().strongPoints = {strongPoint};
  // The hex refers to the strong point by its index in the database list, where 0 is the first
  // record.
  setStrongPoint(cell(kAttackTargetColumn, kAttackTargetRow), 0);

  buildAttackMatrix(1, -1, 0, 0);

  ASSERT_EQ(attackMatrix().size(), 1u);
  EXPECT_NE(attackMatrix()[0].flags & kEntryStrongPointTarget, 0);
}

}  // namespace
}  // namespace attack_matrix_evaluation_test
}  // namespace vostrel::test
