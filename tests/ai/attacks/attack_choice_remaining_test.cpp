/*
 * Checks how an attack is chosen and started, both for units attacking on their own at the end of
 * a turn and for an acting operation. A chooser first decides who may attack, then builds the
 * matrix, picks an entry and starts it, returning 1 if an attack was planned and 0 if not. The
 * tests arrange the map, change one condition and read the result together with the matrix, the
 * unit marks and the planned attack that the call leaves behind. Repeated calls of `arrange` keep
 * one case from affecting the next.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ai/ai_work_marks.h"
#include "ai/attacks/attack_choice.h"
#include "ai/attacks/remaining_attack_fixture.h"
#include "ai/attacks/unit_action.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/phases/action_cycle.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace attack_choice_remaining_test {
namespace {

using namespace remaining_attack_fixture;

TEST_F(RemainingAttackTest, TheOperationsEndOfTurnRuleDecidesWhetherAUnitAttacks) {
  struct Case {
    uint8_t endRule;
    int attackerRow;
    int16_t started;
  };
  // From row 4 the attacker can strike without moving, from row 5 it has to move first. Rule 0
  // allows the first only, rule 1 allows both, and rule 2 allows neither.
  const Case cases[] = {{0, 4, 1}, {1, 4, 1}, {1, 5, 1}, {0, 5, 0}, {2, 4, 0}};
  for (const Case& test : cases) {
    arrange({.attackerRow = test.attackerRow, .endRule = test.endRule});
    EXPECT_EQ(chooseRemainingAttack(), test.started) << int{test.endRule} << " " << test.attackerRow;
    EXPECT_EQ(attackPlannedOnTarget(), test.started == 1);
  }
}

TEST_F(RemainingAttackTest, NoAttackRuleBuildsNothing) {
  arrange({.attackerRow = 4, .endRule = 2});
  // The entry put in beforehand shows that the old matrix is emptied even though no new one is
  // built, so no stale entry can be started later.
  attackMatrix() = {entryAt(6, 6, 8, {kAttacker})};
  EXPECT_EQ(chooseRemainingAttack(), 0);
  EXPECT_TRUE(attackMatrix().empty());
  EXPECT_EQ(aiUnitMarks(kAttacker).attackPermission, 2);
}

// The last arrangement, with nothing changed, does attack, which shows that each refusal comes
// from the one field altered before it.
TEST_F(RemainingAttackTest, AUnitThatMayNotActOrHasNoOperationDoesNotAttack) {
  unit(kAttacker).canAct = 1;
  EXPECT_EQ(chooseRemainingAttack(), 0);
  arrange({});
  gameDatabase().formations[0].aiOperationIndex = -1;
  EXPECT_EQ(chooseRemainingAttack(), 0);
  arrange({});
  gameDatabase().formations[0].aiOperationIndex = 7;  // names no operation
  EXPECT_EQ(chooseRemainingAttack(), 0);
  arrange({});
  EXPECT_EQ(chooseRemainingAttack(), 1);
}

// Alone or not, such a unit still attacks from its own hex.
TEST_F(RemainingAttackTest, AUnitStackedWithAHeadquartersOrGunAttacksOnlyFromWhereItStands) {
  for (const uint8_t type : {kUnitTypeHeadquarters, kUnitTypeArtillery}) {
    arrange({.attackerRow = 5, .stackedType = type});
    EXPECT_EQ(chooseRemainingAttack(), 0) << int{type};
    arrange({.attackerRow = 4, .stackedType = type});
    EXPECT_EQ(chooseRemainingAttack(), 1) << int{type};
    EXPECT_EQ(aiAttackState().entry.attackers[0], kAttacker);
    EXPECT_EQ(aiAttackState().entry.fromRow[0], 4);
  }
  // A support unit in the stack doesn't tie the attacker down, so it may still move up from row 5.
  arrange({.attackerRow = 5, .stackedType = kUnitTypeSupport});
  EXPECT_EQ(chooseRemainingAttack(), 1);
}

// Here the marked target is already kept out when the matrix is built, so there is nothing left to
// pick from.
TEST_F(RemainingAttackTest, AnAbandonedTargetLeavesTheMatrix) {
  setHexField(cell(kTargetColumn, kTargetRow), kAiMark23, 1);
  EXPECT_EQ(chooseRemainingAttack(), 0);
  EXPECT_TRUE(attackMatrix().empty());
}

TEST_F(RemainingAttackTest, AfterTheChoiceEveryUnitMayMoveAndAttackAgain) {
  arrange({.attackerRow = 4, .stackedType = kUnitTypeHeadquarters});
  EXPECT_EQ(chooseRemainingAttack(), 1);
  // The choice puts the permissions back to 1 after an attack is started. Under end rule 2 the
  // attacker instead keeps its permission of 2 after the call.
  EXPECT_EQ(aiUnitMarks(kAttacker).attackPermission, 1);
  EXPECT_EQ(aiUnitMarks(2).attackPermission, 1);
}

TEST_F(RemainingAttackTest, TheActingOperationAttacksUnlessItDefends) {
  arrange({.activityLevel = 2});
  // The entry put in beforehand is still there after the call, so an operation at activity level 2
  // is turned away before the matrix is touched.
  attackMatrix() = {entryAt(6, 6, 8, {kAttacker})};
  EXPECT_EQ(chooseOperationAttack(static_cast<int16_t>(operation)), 0);
  EXPECT_EQ(attackMatrix().size(), 1u);  // not even built

  arrange({.activityLevel = 1});
  EXPECT_EQ(chooseOperationAttack(static_cast<int16_t>(operation)), 1);
  EXPECT_TRUE(attackPlannedOnTarget());
  // These settings stay in force after the call. The operation's number is recorded for the region
  // even though the region's hex values are switched off.
  EXPECT_EQ(attackActivityLevel(), 1);
  EXPECT_EQ(specialAttackUnitsRule(), 3);
  EXPECT_EQ(attackMatrixState().regionStructured, 0);
  EXPECT_EQ(attackMatrixState().regionOperation, operation);
  EXPECT_EQ(aiUnitMarks(kAttacker).attackPermission, 1);

  EXPECT_EQ(chooseOperationAttack(42), 0) << "a number naming no operation";
}

TEST_F(RemainingAttackTest, AnEntryWithoutAttackIsNotStarted) {
  AttackMatrixEntry entry = entryAt(kTargetColumn, kTargetRow, 8, {kAttacker});
  entry.flags = kEntryNoAttack;
  attackMatrix() = {entry};
  // Index 0 is flagged, 1 is past the end, and -1 is what the pick returns when it finds nothing,
  // so its result can be passed on unchecked.
  EXPECT_EQ(startAttackMatrixEntry(0), 0);
  EXPECT_EQ(startAttackMatrixEntry(1), 0);
  EXPECT_EQ(startAttackMatrixEntry(-1), 0);
  EXPECT_FALSE(attackPlannedOnTarget());
  attackMatrix()[0].flags = 0;
  EXPECT_EQ(startAttackMatrixEntry(0), 1);
  EXPECT_TRUE(attackPlannedOnTarget());
  EXPECT_EQ(chooseInitialAttackMode(), 0);
}

}  // namespace
}  // namespace attack_choice_remaining_test
}  // namespace vostrel::test
