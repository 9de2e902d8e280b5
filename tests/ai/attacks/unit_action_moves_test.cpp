/*
 * Exercises how one step of a planned attack picks an attacker, sends it to its hex, and drops the
 * plan or gives the target up. A test lays out units with buildAttack, hands a hand-made matrix
 * entry to beginPlannedAttack and then calls stepAiUnitAction; after a step that returns 1,
 * walkTheMove plays the ordered move before positions are read. Two tests call
 * chooseAttackerToMove on the entry directly, without starting a plan. buildAttack has to come
 * first, because a plan names its attackers by their index in the list given there.
 */
#include <gtest/gtest.h>

#include "ai/ai_work_marks.h"
#include "ai/attacks/attacker_moves.h"
#include "ai/attacks/unit_action.h"
#include "ai/attacks/unit_action_fixture.h"
#include "ai/driver/computer_turn_driver.h"
#include "data/game_database.h"
#include "rules/map/marks/combat_hex_mark.h"

namespace vostrel::test {
namespace unit_action_moves_test {
namespace {

class UnitActionMovesTest : public UnitActionTest {
protected:
  // A plan without attackers, so that no attacker can move.
  static int16_t failOnce(int column, int row) {
    // The plan is begun afresh for each failure, so the count the tests rely on has to outlive a
    // single plan.
    beginPlannedAttack(plan({}, column, row), 0);
    return stepAiUnitAction(0);
  }

  static bool abandoned(int column, int row) { return hexField(cell(column, row), kAiMark23) != 0; }
};

// Units 0 and 1 attack the target from the north and from the south.
struct MoveChoiceCase {
  const char* name;
  int firstRow;   // unit 0 in column 4, to attack from the north
  int secondRow;  // unit 1 in column 4, to attack from the south
  bool riverOnNorth;
  // Slots follow the order of the list given to plan(), so here slot 0 is unit 0 and slot 1 is
  // unit 1.
  int expectedSlot;
};

TEST_F(UnitActionMovesTest, TheAttackerToMoveIsTheOneInPlaceElseTheNearestWhoseArrivalMakesTheAttackLegal) {
  const MoveChoiceCase cases[] = {
      // 10000 for the attacker already on its hex, whatever the other's value.
      {"in place beats a nearer legal one", kNorthRow, 6, false, 0},
      {"in place beats an earlier legal one", 1, kSouthRow, false, 1},
      // 1000 - 100 d + 600: distance 2 gives 1400 against 1300 at distance 3.
      {"nearer wins", 2, 7, false, 0},
      // Across the river no +600: 800 against 1300.
      {"legal hexside outweighs a hex", 2, 7, true, 1},
  };
  for (const MoveChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SmallMapHexside> hexsides;
    // The river lies on the target's north hexside, which only unit 0 attacks across, so it lowers
    // the value of slot 0 alone.
    if (c.riverOnNorth) hexsides.push_back({kTargetColumn, kTargetRow, kDirectionNorth, SmallMapSide::kMajorRiver});
    buildAttack({attacker(kTargetColumn, c.firstRow), attacker(kTargetColumn, c.secondRow), defender()}, hexsides);
    const AttackMatrixEntry entry =
        plan({{0, kTargetColumn, kNorthRow}, {1, kTargetColumn, kSouthRow}});
    EXPECT_EQ(chooseAttackerToMove(entry, false), c.expectedSlot);
  }
}

TEST_F(UnitActionMovesTest, MovedAttackersAndWithRestrictionThoseWithoutStepQualityAreNotChosen) {
  buildAttack({attacker(kTargetColumn, kNorthRow), attacker(kTargetColumn, 7), defender()});
  const AttackMatrixEntry entry = plan({{0, kTargetColumn, kNorthRow}, {1, kTargetColumn, kSouthRow}});
  // Unit 0 stands on its hex and would win with 10000; that slot 1 is chosen shows the mark rules
  // a slot out whatever its value.
  aiUnitMarks(0).attackMoveMark = 1;
  EXPECT_EQ(chooseAttackerToMove(entry, false), 1);
  aiUnitMarks(1).attackMoveMark = 1;
  // With both marked the answer is -1, since 0 would name a valid slot.
  EXPECT_EQ(chooseAttackerToMove(entry, false), -1);
}

TEST_F(UnitActionMovesTest, TheChosenAttackerIsSentToItsHexAndLeftAloneByTheOtherActions) {
  buildAttack({attacker(kTargetColumn, 1), defender()});
  beginPlannedAttack(plan({{0, kTargetColumn, kNorthRow}}), 0);
  // A return of 1 means only that the move was ordered; the unit's row changes while walkTheMove
  // runs.
  EXPECT_EQ(stepAiUnitAction(0), 1);
  walkTheMove();
  EXPECT_EQ(unit(0).row, kNorthRow);
  EXPECT_EQ(aiUnitMarks(0).attackMoveMark, 1);
  EXPECT_EQ(aiUnitMarks(0).fAiLeave, 1);
  EXPECT_EQ(aiAttackState().moveIssued, 1);
}

TEST_F(UnitActionMovesTest, ATargetIsAbandonedAtTheSeventhFailureInARow) {
  buildAttack({defender()});
  // The step returns 0 at the sixth failure and at the seventh alike, so only the mark on the hex
  // tells them apart.
  for (int failure = 1; failure <= 6; ++failure) EXPECT_EQ(failOnce(kTargetColumn, kTargetRow), 0);
  EXPECT_FALSE(abandoned(kTargetColumn, kTargetRow));
  EXPECT_EQ(failOnce(kTargetColumn, kTargetRow), 0);
  EXPECT_TRUE(abandoned(kTargetColumn, kTargetRow));
}

TEST_F(UnitActionMovesTest, AFailureOnAnotherTargetRestartsTheCount) {
  buildAttack({defender(), defender(2, 2)});
  // The count runs 1 to 6, restarts at 1 on (2, 2), and runs 1 to 6 again: thirteen failures
  // without seven in a row. One more on the first target makes the seventh.
  for (int failure = 1; failure <= 6; ++failure) failOnce(kTargetColumn, kTargetRow);
  failOnce(2, 2);
  for (int failure = 1; failure <= 6; ++failure) failOnce(kTargetColumn, kTargetRow);
  EXPECT_FALSE(abandoned(kTargetColumn, kTargetRow));
  EXPECT_FALSE(abandoned(2, 2));
  failOnce(kTargetColumn, kTargetRow);
  EXPECT_TRUE(abandoned(kTargetColumn, kTargetRow));
}

TEST_F(UnitActionMovesTest, AnEmptiedTargetDropsThePlanWithoutCountingAFailure) {
  buildAttack({attacker(kTargetColumn, 1)});
  // Seven calls would be enough to abandon the target if an empty hex counted as a failure.
  for (int call = 1; call <= 7; ++call) {
    beginPlannedAttack(plan({{0, kTargetColumn, kNorthRow}}), 0);
    EXPECT_EQ(stepAiUnitAction(0), 0);
  }
  EXPECT_FALSE(abandoned(kTargetColumn, kTargetRow));
  EXPECT_EQ(unit(0).row, 1) << "nobody moves against an empty hex";
}

TEST_F(UnitActionMovesTest, ABridgeBlownDuringAMoveDropsThePlan) {
  buildAttack({attacker(kTargetColumn, 1), attacker(kTargetColumn, 7), defender()});
  beginPlannedAttack(plan({{0, kTargetColumn, kNorthRow}, {1, kTargetColumn, kSouthRow}}), 0);
  ASSERT_EQ(stepAiUnitAction(0), 1);
  walkTheMove();
  markCombatHex(kTargetColumn, kTargetRow, false);
  // The flag goes up after unit 0 has arrived and before unit 1 is sent, so the plan still has an
  // attacker to move when it is dropped.
  setBridgeBlownFlag(1);

  EXPECT_EQ(stepAiUnitAction(0), 0);
  EXPECT_EQ(unit(1).row, 7) << "the second attacker is not sent";
  EXPECT_EQ(aiAttackState().entry, AttackMatrixEntry{}) << "the plan is forgotten";
  EXPECT_EQ(hexField(cell(kTargetColumn, kTargetRow), kReplayCombatHexMark), 0);
  EXPECT_EQ(screen.controlRedraws, std::vector<bool>{true});
  EXPECT_EQ(battleState().battleChanged, 0);
}

}  // namespace
}  // namespace unit_action_moves_test
}  // namespace vostrel::test
