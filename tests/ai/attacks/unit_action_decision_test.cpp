/*
 * Tests when the computer fights a planned battle, waits for more attackers or gives the attack
 * up. decide sets a plan's battle up and asks decideAiAttack once, while stepUntilOver runs the
 * whole unit action step to see what it does with that answer. A 0 alone is ambiguous: with giveUp
 * 0 the attack waits, with giveUp 1 it is dropped. The cases steer the choice through attacker
 * steps, defence values and the odds of the combat tables, whose optimum a card's operation can
 * replace.
 */
#include <gtest/gtest.h>

#include "ai/attacks/attack_decision.h"
#include "ai/attacks/unit_action.h"
#include "ai/attacks/unit_action_fixture.h"
#include "ai/matrices/attack_matrix.h"
#include "data/game_database.h"
#include "rules/battles/battle_participants.h"
#include "rules/battles/battle_setup.h"

namespace vostrel::test {
namespace unit_action_decision_test {
namespace {

// The odds index of the lowest and of the highest column of the kit's tables.
constexpr uint8_t kLowestColumnOdds = 2;
constexpr uint8_t kBeyondEveryColumn = 24;

class UnitActionDecisionTest : public UnitActionTest {
protected:
  // Loads the plan and sets its battle up as the unit action step does.
  static int16_t decide(const AttackMatrixEntry& entry, int16_t& giveUp) {
    // The order is fixed: the battle is set up from the loaded plan, and the decision reads the
    // battle set up. giveUp is an output, so callers start it at a value they do not expect back.
    beginPlannedAttack(entry, 0);
    setupComputerBattle(kTargetColumn, kTargetRow, 0);
    return decideAiAttack(currentBattleRecord(0), giveUp);
  }

  static int committedAttackers() {
    int count = 0;
    for (const BattleAttackerEntry& entry : battleState().currentBattle.attackers) {
      count += entry.unit != -1 && isAttackerCommitted(entry) ? 1 : 0;
    }
    return count;
  }
};

struct EarlyFightCase {
  const char* name;
  int northSteps;
  int southSteps;
  uint8_t optimum;
  int16_t expected;
};

// Two attackers stand next to the target and a third is still on its way.
TEST_F(UnitActionDecisionTest, MoreThanThreeCommittedStepsAtTheOptimumFightBeforeEveryAttackerArrives) {
  // The steps next to the target add up: 2 + 2 = 4 is more than three and fights, 2 + 1 = 3 waits.
  // The last row has four steps too, but its optimum of 24 is not reached. Waiting leaves giveUp
  // at 0.
  const EarlyFightCase cases[] = {
      {"four steps at the optimum", 2, 2, kLowestColumnOdds, 1},
      {"three steps are not enough", 2, 1, kLowestColumnOdds, 0},
      {"four steps below the optimum wait", 2, 2, kBeyondEveryColumn, 0},
  };
  for (const EarlyFightCase& c : cases) {
    SCOPED_TRACE(c.name);
    buildAttack({attacker(kTargetColumn, kNorthRow, c.northSteps), attacker(kTargetColumn, kSouthRow, c.southSteps),
                 attacker(kTargetColumn, 0, 2), defender()});
    setTableOdds(kLowestColumnOdds, c.optimum);
    int16_t giveUp = -1;
    EXPECT_EQ(decide(plan({{0, kTargetColumn, kNorthRow}, {1, kTargetColumn, kSouthRow}, {2, kTargetColumn, kNorthRow}}),
                     giveUp),
              c.expected);
    EXPECT_EQ(giveUp, 0);
  }
}

TEST_F(UnitActionDecisionTest, WithEveryAttackerAdjacentABattleOnTheTableIsFoughtBelowTheMinimum) {
  buildAttack({attacker(kTargetColumn, kNorthRow), attacker(kTargetColumn, kSouthRow), defender()});
  // Minimum and optimum both lie out of reach, yet nobody is left to wait for, so odds that still
  // fall on the table are enough.
  setTableOdds(kBeyondEveryColumn, kBeyondEveryColumn);
  int16_t giveUp = -1;
  EXPECT_EQ(decide(plan({{0, kTargetColumn, kNorthRow}, {1, kTargetColumn, kSouthRow}}), giveUp), 1);
  EXPECT_EQ(giveUp, 0);
  EXPECT_EQ(committedAttackers(), 2);
  EXPECT_EQ(bitsOf(battleState().currentBattle.oddsWord, kNoAttack), 0);
}

TEST_F(UnitActionDecisionTest, WithEveryAttackerAdjacentABattleBelowTheTableIsGivenUp) {
  buildAttack({attacker(kTargetColumn, kNorthRow), attacker(kTargetColumn, kSouthRow), defender()});
  // A defence of 60 pushes the odds off the low end of the table, so even a minimum of 2 does not
  // help.
  setDefence(2, 60);
  setTableOdds(kLowestColumnOdds, kBeyondEveryColumn);
  int16_t giveUp = 0;
  EXPECT_EQ(decide(plan({{0, kTargetColumn, kNorthRow}, {1, kTargetColumn, kSouthRow}}), giveUp), 0);
  EXPECT_EQ(giveUp, 1);

  // The step drops such a plan.
  beginPlannedAttack(plan({{0, kTargetColumn, kNorthRow}, {1, kTargetColumn, kSouthRow}}), 0);
  EXPECT_EQ(stepUntilOver(), 2) << "one attacker is moved into place, then the evaluation gives up";
  EXPECT_EQ(isPlannedBattleFought(), 0);
  EXPECT_FALSE(battleResolved());
}

// Each new choice of the attack rebuilds the matrix, which frees the attackers
// to move again: a battle given up every time must still end the attacks on
// that target, or the combat phase chooses it forever.
TEST_F(UnitActionDecisionTest, ABattleGivenUpAgainAndAgainAbandonsItsTarget) {
  buildAttack({attacker(kTargetColumn, kNorthRow), attacker(kTargetColumn, kSouthRow), defender()});
  setDefence(2, 60);
  setTableOdds(kLowestColumnOdds, kBeyondEveryColumn);
  const HexCell& target = cell(kTargetColumn, kTargetRow);
  // Six give-ups leave the mark at 0 and the seventh sets it, so the count has to outlast both the
  // matrix reset and the start of a new plan.
  for (int attempt = 1; attempt <= 6; ++attempt) {
    resetAttackMatrix(0);
    beginPlannedAttack(plan({{0, kTargetColumn, kNorthRow}, {1, kTargetColumn, kSouthRow}}), 0);
    EXPECT_EQ(stepUntilOver(), 2);
  }
  EXPECT_EQ(hexField(target, kAiMark23), 0);
  resetAttackMatrix(0);
  beginPlannedAttack(plan({{0, kTargetColumn, kNorthRow}, {1, kTargetColumn, kSouthRow}}), 0);
  EXPECT_EQ(stepUntilOver(), 2);
  EXPECT_NE(hexField(target, kAiMark23), 0) << "the seventh give-up in a row abandons the target";
  EXPECT_FALSE(battleResolved());
}

TEST_F(UnitActionDecisionTest, ACardsOwnOddsReplaceTheTablesAdviceWhereItSetsThem) {
  struct CardCase {
    uint8_t cardOptimum;
    int16_t expected;
  };
  // A third attacker is still on its way, so only the optimum can start the battle.
  for (const CardCase& c : {CardCase{kLowestColumnOdds, 1}, CardCase{0, 0}}) {
    SCOPED_TRACE(c.cardOptimum);
    buildAttack({attacker(kTargetColumn, kNorthRow), attacker(kTargetColumn, kSouthRow), attacker(kTargetColumn, 0),
                 defender()});
    setTableOdds(kLowestColumnOdds, kBeyondEveryColumn);
    AiOperationRecord card;
    card.formationIndex = kOpportunityCardFormation;
    // The four committed steps meet the step rule in both cases. A card optimum of 2 replaces the
    // table's 24 and the battle starts; with 0 the card sets none, so 24 holds and the attack
    // waits.
    card.optimumAttackOdds = c.cardOptimum;
    aiPhaseState().currentOperation = static_cast<int16_t>(addOperation(card));
    int16_t giveUp = -1;
    EXPECT_EQ(decide(plan({{0, kTargetColumn, kNorthRow}, {1, kTargetColumn, kSouthRow}, {2, kTargetColumn, kNorthRow}}),
                     giveUp),
              c.expected);
  }
}

TEST_F(UnitActionDecisionTest, FewAttackingStepsDoNotAttackAStrongerDefenceYet) {
  buildAttack({attacker(kTargetColumn, kNorthRow, 1), attacker(kTargetColumn, kSouthRow, 1), defender(kTargetColumn,
                                                                                                    kTargetRow, 3)});
  setTableOdds(kLowestColumnOdds, kLowestColumnOdds);
  int16_t giveUp = -1;
  // One step each makes two against the defender's three. The low optimum does not help: the
  // attack waits, and no attacker stays committed.
  EXPECT_EQ(decide(plan({{0, kTargetColumn, kNorthRow}, {1, kTargetColumn, kSouthRow}}), giveUp), 0);
  EXPECT_EQ(giveUp, 0);
  EXPECT_EQ(committedAttackers(), 0);
}

}  // namespace
}  // namespace unit_action_decision_test
}  // namespace vostrel::test
