/*
 * Checks planned attacks on strong points, plans that commit their whole list of attackers, and
 * the use of tactical shifts. The plan tests set flags on a hand-made entry before
 * beginPlannedAttack takes it, then step it and read marks and positions. The shift test needs no
 * plan: it sets up a battle directly and asks applyTacticalShift for the special attack flag.
 */
#include <gtest/gtest.h>

#include "ai/ai_work_marks.h"
#include "ai/attacks/attack_choice.h"
#include "ai/attacks/attack_decision.h"
#include "ai/attacks/unit_action.h"
#include "ai/attacks/unit_action_fixture.h"
#include "ai/phases/action_cycle.h"
#include "data/game_database.h"
#include "rules/battles/battle_setup.h"

namespace vostrel::test {
namespace unit_action_strong_point_test {
namespace {

// Given as both table odds, it asks for more than the odds can reach, so no battle starts and the
// handling of the attackers stays visible.
constexpr uint8_t kBeyondEveryColumn = 24;

class UnitActionStrongPointTest : public UnitActionTest {
protected:
  static void placeStrongPoint(uint8_t level = 0) {
    StrongPointRecord point;
    point.side = 2;
    point.column = kTargetColumn;
    point.row = kTargetRow;
    point.topStepIndex = level;
    // The list is replaced by this single record, so the hex has to refer to index 0; record and
    // hex must agree.
    gameDatabase().strongPoints = {point};
    setStrongPoint(cell(kTargetColumn, kTargetRow), 0);
  }

  // An operation of side 1 made current with the strong-point rule.
  static void makeOperationCurrent(uint8_t strongPointRule) {
    AiOperationRecord operation = defendOperation();
    operation.strongPointRule = strongPointRule;
    // The formation refers to the operation by number, so the operation is added first.
    const int number = addOperation(operation);
    makeFormationOperationCurrent(addFormation(number, 1, {0}));
  }
};

TEST_F(UnitActionStrongPointTest, WhileNoAttackerOfStepQualityIsNextToAStrongPointOnlyTheyMove) {
  // Unit 0 stands on its hex, unit 1 and the sapper, unit 2, are as far off.
  buildAttack({attacker(kTargetColumn, kNorthRow), attacker(kTargetColumn, 1), attacker(kTargetColumn, 7)});
  // No defender stands on the target hex: the strong point alone keeps it worth attacking.
  placeStrongPoint();
  // Distance cannot decide between units 1 and 2, so this value is what lets the sapper go while
  // unit 1 waits.
  unit(2).sapperShock = 2;
  setTableOdds(kBeyondEveryColumn, kBeyondEveryColumn);
  AttackMatrixEntry entry =
      plan({{0, kTargetColumn, kNorthRow}, {1, kTargetColumn, kNorthRow}, {2, kTargetColumn, kSouthRow}});
  entry.flags |= kEntryStrongPointTarget;
  beginPlannedAttack(entry, 0);

  ASSERT_EQ(stepAiUnitAction(0), 1);
  walkTheMove();
  EXPECT_EQ(aiUnitMarks(0).attackMoveMark, 1) << "the attacker in place goes first";
  ASSERT_EQ(stepAiUnitAction(0), 1);
  walkTheMove();
  EXPECT_EQ(aiUnitMarks(1).attackMoveMark, 0);
  EXPECT_EQ(aiUnitMarks(2).attackMoveMark, 1);
  EXPECT_EQ(unit(2).row, kSouthRow);
  EXPECT_EQ(unit(1).row, 1);
}

TEST_F(UnitActionStrongPointTest, APlanOnAFallenStrongPointIsDroppedWhenTheOperationReevaluates) {
  for (const uint8_t rule : {0, 1}) {
    SCOPED_TRACE(rule);
    // No strong point is placed, yet the entry below is flagged as aimed at one; that mismatch is
    // what makes it fallen. Rule 0 drops the plan and the unit stays in row 1, while rule 1 sends
    // it on to its hex.
    buildAttack({attacker(kTargetColumn, 1), defender()});
    makeOperationCurrent(rule);
    AttackMatrixEntry entry = plan({{0, kTargetColumn, kNorthRow}});
    entry.flags |= kEntryStrongPointTarget;
    beginPlannedAttack(entry, 0);
    EXPECT_EQ(stepAiUnitAction(0), rule == 0 ? 0 : 1);
    walkTheMove();
    EXPECT_EQ(unit(0).row, rule == 0 ? 1 : kNorthRow);
  }
}

TEST_F(UnitActionStrongPointTest, ACommitAllPlanCommitsEveryAttackerAndEndsWhenItCannotFight) {
  buildAttack({attacker(kTargetColumn, kNorthRow), attacker(kTargetColumn, 1), defender()});
  setTableOdds(kBeyondEveryColumn, kBeyondEveryColumn);
  AttackMatrixEntry entry = plan({{0, kTargetColumn, kNorthRow}, {1, kTargetColumn, kNorthRow}});
  entry.flags |= kEntryCommitAll;
  beginPlannedAttack(entry, 0);
  EXPECT_EQ(stepAiUnitAction(0), 0);
  EXPECT_EQ(unit(1).row, 1) << "nobody is moved";
  EXPECT_EQ(unit(0).battleCommitMark, 1);
  // Unit 1 is committed although it is still in row 1, away from its attack hex.
  EXPECT_EQ(unit(1).battleCommitMark, 1);
  EXPECT_EQ(isPlannedBattleFought(), 0);
}

struct ShiftCase {
  const char* name;
  // The cases treat 5 as unlimited and 2 as a limited number.
  uint8_t shiftsLeft;
  int16_t rule;
  // When 1, a limited shift is held back: with 2 left it is refused, with 5 it is used.
  int16_t onlyUnlimited;
  bool strongPoint;
  bool terrainForbids;
  bool shifted;
};

TEST_F(UnitActionStrongPointTest, ATacticalShiftIsUsedWhenTheOperationAsksAndTheTargetAllowsIt) {
  const ShiftCase cases[] = {
      {"unlimited, asked", 5, 1, 1, false, false, true},
      {"limited, asked, final", 2, 1, 0, false, false, true},
      {"limited, only unlimited", 2, 1, 1, false, false, false},
      {"none left", 0, 1, 0, false, false, false},
      {"not asked", 5, 0, 0, false, false, false},
      {"strong point, limited", 2, 1, 0, true, false, false},
      {"strong point, unlimited", 5, 1, 0, true, false, true},
      {"terrain forbids", 5, 1, 0, false, true, false},
  };
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(c.name);
    buildAttack({attacker(kTargetColumn, kNorthRow), defender()});
    if (c.strongPoint) placeStrongPoint();
    gameDatabase().countries[0].turnTable[1][11] = c.shiftsLeft;
    gameDatabase().terrainTypes[1].noSpecialAttacks = c.terrainForbids ? 1 : 0;
    setSpecialAttackUnitsRule(c.rule);
    // Country, terrain and rule are set before this call, which makes the battle record that the
    // shift then works on.
    setupComputerBattle(kTargetColumn, kTargetRow, 0);
    BattleRecord& battle = currentBattleRecord(0);
    applyTacticalShift(battle, c.onlyUnlimited);
    EXPECT_EQ(bitsOf(battle.stateFlags, kSpecialAttack) != 0, c.shifted);
  }
  // The last case leaves the rule at 1; it is put back so that later tests do not inherit it.
  setSpecialAttackUnitsRule(0);
}

}  // namespace
}  // namespace unit_action_strong_point_test
}  // namespace vostrel::test
