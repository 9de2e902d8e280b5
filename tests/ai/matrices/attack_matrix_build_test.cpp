/*
 * Runs whole attack matrix builds on small maps and checks which targets get an entry, who attacks
 * them and what state the build leaves behind. Each test places units, adjusts their records or
 * marks, calls buildAttackMatrix and reads the entries back. The first argument chooses between a
 * build for the whole side (1) and one for the current operation (0). Units, marks and matrix are
 * global, so place must come before any change to them.
 */
#include <gtest/gtest.h>

#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/attack_matrix_fixture.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/phase_state.h"
#include "rules/battles/battle_setup.h"

namespace vostrel::test {
namespace attack_matrix_build_test {
namespace {

using AttackMatrixBuildTest = AttackMatrixTest;

// Units are numbered in the order they are placed: the attackers are 0 and 1, the enemies 2 and 3.
// Two enemies in one hex could bring in each attacker twice, which the sorted list {0, 1} rules
// out.
TEST_F(AttackMatrixBuildTest, SeveralEnemiesInAHexMakeOneEntryWithEachAttackerOnce) {
  place({attacker(4, 2), attacker(2, 4), enemy(4, 4), enemy(4, 4)});
  // Strong enough for odds on the table, so that the entry is found.
  unit(0).stepAttack = {9, 9, 9, 9};
  unit(1).stepAttack = {9, 9, 9, 9};

  EXPECT_EQ(buildAttackMatrix(1, -1, 0, 0), 1);

  ASSERT_EQ(attackMatrix().size(), 1u);
  const AttackMatrixEntry& entry = attackMatrix()[0];
  EXPECT_EQ(entry.targetColumn, 4);
  EXPECT_EQ(entry.targetRow, 4);
  EXPECT_EQ(entry.attackingCountry, 0);
  std::vector<int> attackers = attackersOf(entry);
  std::sort(attackers.begin(), attackers.end());
  EXPECT_EQ(attackers, (std::vector<int>{0, 1}));
  // Comparing addresses shows that the lookup returns the matrix's own element and not a copy. The
  // index lookup answers -1 for a hex without an entry.
  EXPECT_EQ(findAttackMatrixEntry(4, 4), &entry);
  EXPECT_EQ(findAttackMatrixEntryIndex(4, 4), 0);
  EXPECT_EQ(findAttackMatrixEntryIndex(3, 3), -1);
}

struct HiddenTargetCase {
  // 2 hides the enemy from a whole-side build, 0 does not.
  uint8_t sighting;
  int16_t wholeSide;
  bool target;
};

class AttackMatrixHiddenTargetTest : public AttackMatrixTest, public ::testing::WithParamInterface<HiddenTargetCase> {};

TEST_P(AttackMatrixHiddenTargetTest, HiddenEnemiesAreTargetsOnlyOfAnOperation) {
  place({attacker(4, 2), enemy(4, 4)});
  unit(1).sighting = GetParam().sighting;
  // The operation is current in all four cases, so the first argument of the build, not the
  // presence of an operation, decides whether a hidden enemy counts.
  makeOperationCurrent(0, {{.flags = kHexClassPrimary, .column = 4, .row = 4}}, {0});

  buildAttackMatrix(GetParam().wholeSide, -1, 0, 0);

  const AttackMatrixEntry* entry = entryAimedAt(4, 4);
  EXPECT_EQ(entry != nullptr, GetParam().target);
  if (entry != nullptr) {
    EXPECT_EQ(attackersOf(*entry), std::vector<int>{0});
  }
}

INSTANTIATE_TEST_SUITE_P(Sightings, AttackMatrixHiddenTargetTest,
                         ::testing::Values(HiddenTargetCase{0, 1, true}, HiddenTargetCase{2, 1, false},
                                           HiddenTargetCase{0, 0, true}, HiddenTargetCase{2, 0, true}));

TEST_F(AttackMatrixBuildTest, AnOperationBuildWithoutACurrentOperationBuildsNothing) {
  place({attacker(4, 2), enemy(4, 4)});

  // The build returns 1 here although it adds no entry, so the result does not tell whether
  // targets were found.
  EXPECT_EQ(buildAttackMatrix(0, -1, 0, 0), 1);

  EXPECT_TRUE(attackMatrix().empty());
  EXPECT_EQ(attackMatrixState().matrixCountry, -1);
}

TEST_F(AttackMatrixBuildTest, SoftTargetsLeaveOutEveryHexWithAnEnemyCombatUnit) {
  // (4, 4) holds a supply unit and a combat unit; (2, 4) a supply unit alone.
  place({attacker(3, 2), enemy(4, 4, kUnitTypeSupply), enemy(4, 4), enemy(2, 4, kUnitTypeSupply)});

  // The last argument set to 1 asks for soft targets alone. The same map built with 0 then yields
  // both hexes, so nothing but that argument kept (4, 4) out.
  buildAttackMatrix(1, -1, 0, 1);
  EXPECT_EQ(entryAimedAt(4, 4), nullptr);
  EXPECT_NE(entryAimedAt(2, 4), nullptr);

  buildAttackMatrix(1, -1, 0, 0);
  EXPECT_NE(entryAimedAt(4, 4), nullptr);
  EXPECT_NE(entryAimedAt(2, 4), nullptr);
}

TEST_F(AttackMatrixBuildTest, AUnitOfPriorityZeroNeverAttacks) {
  place({attacker(4, 2), attacker(2, 4), enemy(4, 4)});
  unit(1).stepAttack = {0, 0, 0, 0};

  buildAttackMatrix(1, -1, 0, 0);

  ASSERT_NE(entryAimedAt(4, 4), nullptr);
  EXPECT_EQ(attackersOf(*entryAimedAt(4, 4)), std::vector<int>{0});
  // The unit is passed over as an attacker without receiving the leave mark.
  EXPECT_EQ(aiUnitMarks(1).fAiLeave, 0);
}

TEST_F(AttackMatrixBuildTest, AfterwardsTheStacksStandAsBeforeAndTheBattleIsTheLastEntrys) {
  place({attacker(4, 1), enemy(4, 4), enemy(6, 4)});
  // Enough points for the one attacker to get beside both targets from (4, 1).
  unit(0).operationPoints = 20;

  buildAttackMatrix(1, -1, 0, 0);

  ASSERT_EQ(attackMatrix().size(), 2u);
  const AttackMatrixEntry& last = attackMatrix()[1];
  EXPECT_EQ(last.targetColumn, 6);
  EXPECT_EQ(last.targetRow, 4);
  const BattleRecord& battle = currentBattleRecord(0);
  EXPECT_EQ(battle.targetCol, 6);
  EXPECT_EQ(battle.targetRow, 4);
  EXPECT_EQ(unit(0).column, 4);
  EXPECT_EQ(unit(0).row, 1);
  EXPECT_EQ(unit(0).aiAttackMark, 0);
  EXPECT_EQ(topUnit(cell(4, 1)), 0);
  // The entry remembers a hex other than the unit's own to attack from, yet that hex must be empty
  // afterwards: the build may not leave the unit standing there.
  const auto [fromColumn, fromRow] = fromHexOf(last, 0);
  EXPECT_NE(std::pair(fromColumn, fromRow), std::pair(4, 1));
  EXPECT_EQ(topUnit(cell(fromColumn, fromRow)), -1);
}

TEST_F(AttackMatrixBuildTest, AUnitHeldNearTheAreaFindsNoTargetFarFromItAndIsFreedAfterTheBuild) {
  place({attacker(4, 2), enemy(4, 4)});
  aiUnitMarks(0).nearAreaOnly = 1;

  buildAttackMatrix(1, -1, 0, 0);
  EXPECT_EQ(entryAimedAt(4, 4), nullptr);
  // The hold lasts for one build, which is why the identical second call finds the target.
  EXPECT_EQ(aiUnitMarks(0).nearAreaOnly, 0);

  buildAttackMatrix(1, -1, 0, 0);
  EXPECT_NE(entryAimedAt(4, 4), nullptr);
}

TEST_F(AttackMatrixBuildTest, EveryBuildLetsTheSidesUnitsAttackAgain) {
  place({attacker(4, 2), enemy(4, 4)});
  // A permission of 2 bars a unit when candidates are collected directly. The full build sets it
  // back to 1 first, so marks left from earlier do not keep the unit out.
  aiUnitMarks(0).attackPermission = 2;
  aiUnitMarks(0).fAiLeave = 1;

  buildAttackMatrix(1, -1, 0, 0);

  EXPECT_NE(entryAimedAt(4, 4), nullptr);
  EXPECT_EQ(aiUnitMarks(0).attackPermission, 1);
}

}  // namespace
}  // namespace attack_matrix_build_test
}  // namespace vostrel::test
