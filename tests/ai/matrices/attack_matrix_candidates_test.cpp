/*
 * Checks which units become attackers of an entry, in what order, and which hexes count as targets
 * at all. Most tests run the full build, while one calls collectAttackCandidates directly to keep
 * marks that the full build would reset. Whole-side builds look at every enemy placed, whereas
 * operation builds are also bound by the area hexes, their class flags and the attack rule. The
 * order of units in place fixes the unit numbers in the expected lists.
 */
#include <gtest/gtest.h>

#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/attack_matrix_fixture.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/phase_state.h"

namespace vostrel::test {
namespace attack_matrix_candidates_test {
namespace {

using AttackMatrixCandidateTest = AttackMatrixTest;

// By attack strength alone, 3, 2 and 1, the order would be 0, 1, 2. Unit 0 is taken first and has
// group code 7, so unit 2 of the same group moves ahead of the stronger unit 1 of group 9, giving
// 0, 2, 1.
TEST_F(AttackMatrixCandidateTest, CandidatesComeInOrderOfPriorityFavouringTheGroupTakenLast) {
  place({attacker(4, 2), attacker(3, 3), attacker(5, 3), enemy(kAttackTargetColumn, kAttackTargetRow)});
  unit(0).stepAttack = {3, 0, 0, 0};
  unit(1).stepAttack = {2, 0, 0, 0};
  unit(2).stepAttack = {1, 0, 0, 0};
  for (int index = 0; index < 3; ++index) unit(index).subFormation = 1;
  unit(0).groupCode = 7;
  unit(1).groupCode = 9;
  unit(2).groupCode = 7;

  buildAttackMatrix(1, -1, 0, 0);

  ASSERT_NE(entryAimedAt(kAttackTargetColumn, kAttackTargetRow), nullptr);
  EXPECT_EQ(attackersOf(*entryAimedAt(kAttackTargetColumn, kAttackTargetRow)), (std::vector<int>{0, 2, 1}));
}

TEST_F(AttackMatrixCandidateTest, AUnitOfAnotherCountryThanTheCardsAttacksOnlyNextToIt) {
  place({attacker(4, 3), enemy(kAttackTargetColumn, kAttackTargetRow), enemy(4, 6)});

  // The second argument names the card's country. The attacker is of country 0, so with 1 it gets
  // the adjacent (4, 4) but not (4, 6), three hexes away; with 0 it gets the distant one too.
  buildAttackMatrix(1, 1, 0, 0);
  EXPECT_NE(entryAimedAt(kAttackTargetColumn, kAttackTargetRow), nullptr);
  EXPECT_EQ(entryAimedAt(4, 6), nullptr);

  buildAttackMatrix(1, 0, 0, 0);
  EXPECT_NE(entryAimedAt(4, 6), nullptr);
}

TEST_F(AttackMatrixCandidateTest, AUnitThatMayNotAttackOrIsNotReadyIsNoCandidate) {
  place({attacker(4, 2), attacker(3, 3), attacker(5, 3), enemy(kAttackTargetColumn, kAttackTargetRow)});
  // The matrix is reset by hand and the collecting step called alone, because buildAttackMatrix
  // would return every permission to 1 and make unit 0 a candidate again.
  resetAttackMatrix(0);
  aiUnitMarks(0).attackPermission = 2;
  aiUnitMarks(1).attackPermission = 1;
  // place leaves canAct at 2, which means ready, so 1 takes unit 1 out although its permission is
  // in order.
  unit(1).canAct = 1;
  aiUnitMarks(2).attackPermission = 1;

  collectAttackCandidates(1, -1, 0);

  ASSERT_NE(entryAimedAt(kAttackTargetColumn, kAttackTargetRow), nullptr);
  EXPECT_EQ(attackersOf(*entryAimedAt(kAttackTargetColumn, kAttackTargetRow)), std::vector<int>{2});
}

TEST_F(AttackMatrixCandidateTest, AttackersHeldToTheAreaMustStandInIt) {
  place({attacker(4, 2), attacker(3, 3), enemy(kAttackTargetColumn, kAttackTargetRow)});
  makeOperationCurrent(0, {{.column = 3, .row = 3}}, {});
  // Works on the area marked just before, here the single hex (3, 3), so unit 1 qualifies and unit
  // 0 at (4, 2) does not. The restriction also applies to a whole-side build and is cleared once
  // that build is done.
  restrictAttackersToRegion();

  buildAttackMatrix(1, -1, 0, 0);

  ASSERT_NE(entryAimedAt(kAttackTargetColumn, kAttackTargetRow), nullptr);
  EXPECT_EQ(attackersOf(*entryAimedAt(kAttackTargetColumn, kAttackTargetRow)), std::vector<int>{1});
  EXPECT_EQ(attackMatrixState().onlyRegionHexAttackers, 0);
}

// No enemy unit is placed, so any entry must come from a strong point. The three records differ in
// column, and the one entry left shows which of them was accepted.
TEST_F(AttackMatrixCandidateTest, StrongPointsAreTargetsUnlessAdvisedAgainstOrDestroyed) {
  place({attacker(4, 2)});
  StrongPointRecord strongPoint;
  strongPoint.side = 2;
  strongPoint.column = kAttackTargetColumn;
  strongPoint.row = kAttackTargetRow;
  StrongPointRecord advisedAgainst = strongPoint;
  advisedAgainst.column = 6;
  advisedAgainst.reserved3[6] = 4;  // "Do Not Attack"
  StrongPointRecord destroyed = strongPoint;
  destroyed.column = 2;
  destroyed.destroyed = 1;
  gameDatabase().strongPoints = {strongPoint, advisedAgainst, destroyed};

  buildAttackMatrix(1, -1, 0, 0);

  ASSERT_EQ(attackMatrix().size(), 1u);
  EXPECT_EQ(attackMatrix()[0].targetColumn, kAttackTargetColumn);
  EXPECT_EQ(attackMatrix()[0].targetRow, kAttackTargetRow);
}

struct RegionCase {
  const char* name;
  AiAreaHexFlags flags;  // of the target hex in the operation's area
  // 0 accepts any class, 1 tertiary and better, 2 secondary and better, 3 primary and better, 4
  // key hexes alone.
  uint8_t attackRule;
  bool target;
};

class AttackMatrixRegionTest : public AttackMatrixTest, public ::testing::WithParamInterface<RegionCase> {};

// Classes count downwards, 1 being primary and 3 tertiary, while 0 is unclassed. A hex of class 3
// therefore passes rule 1 but fails rule 2, and class 0 fails rule 1 although its number is the
// lowest. A no-go hex is refused even under rule 0.
TEST_P(AttackMatrixRegionTest, AnOperationAttacksOnlyTheAreaHexesItsAttackRuleNames) {
  place({attacker(4, 2), enemy(kAttackTargetColumn, kAttackTargetRow)});
  makeOperationCurrent(GetParam().attackRule, {{.flags = GetParam().flags, .column = 4, .row = 4}}, {0});

  buildAttackMatrix(0, -1, 0, 0);

  EXPECT_EQ(entryAimedAt(kAttackTargetColumn, kAttackTargetRow) != nullptr, GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AttackMatrixRegionTest,
    ::testing::Values(RegionCase{"AnyAreaHex", 0, 0, true}, RegionCase{"TertiaryForTertiaryUp", 3, 1, true},
                      RegionCase{"UnclassedForTertiaryUp", 0, 1, false},
                      RegionCase{"TertiaryForSecondaryUp", 3, 2, false},
                      RegionCase{"SecondaryForSecondaryUp", 2, 2, true},
                      RegionCase{"SecondaryForPrimaryUp", 2, 3, false}, RegionCase{"PrimaryForPrimaryUp", 1, 3, true},
                      RegionCase{"PrimaryForKeyOnly", 1, 4, false},
                      RegionCase{"KeyForKeyOnly", kKeyDefensiveHex, 4, true},
                      RegionCase{"NoGoArea", kHexClassPrimary | kNoGoArea, 0, false}),
    [](const ::testing::TestParamInfo<RegionCase>& info) { return std::string(info.param.name); });

TEST_F(AttackMatrixCandidateTest, AnOperationLeavesAloneHexesOutsideItsAreaOrUnderTheRangeOverlay) {
  place({attacker(4, 2), enemy(kAttackTargetColumn, kAttackTargetRow), enemy(2, 2)});
  makeOperationCurrent(0, {{.column = 4, .row = 4}}, {0});
  // The enemy at (2, 2) drops out for lying outside the area, and this mark removes the one inside
  // it. The whole-side build heeds neither limit and finds both.
  setHexField(cell(kAttackTargetColumn, kAttackTargetRow), kOverlayAttackMark, 1);

  buildAttackMatrix(0, -1, 0, 0);
  EXPECT_TRUE(attackMatrix().empty());

  buildAttackMatrix(1, -1, 0, 0);
  EXPECT_EQ(attackMatrix().size(), 2u);
}

}  // namespace
}  // namespace attack_matrix_candidates_test
}  // namespace vostrel::test
