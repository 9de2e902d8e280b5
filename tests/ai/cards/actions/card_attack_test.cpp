// The attacks of the attack cards: which target their area offers, when the
// odds let them attack, how often they attack and when they give up.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai/attacks/attack_choice_fixture.h"
#include "ai/attacks/unit_action.h"
#include "ai/cards/card_actions.h"
#include "ai/cards/card_attack.h"
#include "ai/cards/card_state.h"
#include "ai/cards/choice/card_choice_fixture.h"
#include "ai/matrices/attack_matrix.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace card_attack_test {
namespace {

// Unit indices, given by the order of the units in the map built by arrange().
constexpr int kEnemy = 0;
constexpr int kAttacker = 1;
constexpr int kTargetColumn = 4;
constexpr int kTargetRow = 3;

// An enemy step on its own hex (4, 3) and a four-step attacker of side 1
// two hexes south of it, which attacks it at high odds.
class CardAttackTest : public AttackChoiceTest {
protected:
  // The whole arrangement sits in arrange() so that a test can call it again at the head of each
  // case and start from the same position.
  void SetUp() override { arrange(); }
  void TearDown() override {
    // The card state outlives a test, so it is cleared here before the base fixture cleans up.
    aiCardState() = AiCardState{};
    AttackChoiceTest::TearDown();
  }

  static void arrange() {
    buildChoiceMap({.units = {{.side = 2, .country = 2, .column = kTargetColumn, .row = kTargetRow},
                              {.column = kTargetColumn, .row = kTargetRow + 2, .steps = 4}}});
    prepareCardGame();
    gameDatabase().terrainTypes[1].crtGood = 1;
    gameState().currentCountry = 0;
    for (UnitRecord& record : gameDatabase().units) record.canAct = 2;
    unit(kAttacker).stepAttack.fill(4);
    unit(kAttacker).suppliedThisTurn = 1;
    setCardHexControl(kTargetColumn, kTargetRow, 2);
  }

  // An attack card on the enemy's hex, started.
  static int startAttackCard(uint8_t operationType, uint8_t minimumOdds,
                             std::vector<AiAreaHex> area = {{.column = kTargetColumn, .row = kTargetRow}}) {
    AiOperationRecord record = testCard({.operationType = operationType, .area = std::move(area)});
    // A minimum of 0 leaves the decision to the odds table's own minimum; any other value takes
    // its place.
    record.minimumAttackOdds = minimumOdds;
    const int index = addOperation(record);
    startTestCard(index, operationType);
    return index;
  }

  static bool attackUnderWay() {
    const AiAttackState& state = aiAttackState();
    // The stage alone would also accept an attack on some other hex, so the entry must aim at the
    // enemy's hex too.
    return state.attackStage == kAttackUnderWay && state.entry.targetColumn == kTargetColumn &&
           state.entry.targetRow == kTargetRow;
  }

  // The planned attack finds its target gone and is dropped; the enemy then
  // stands there again for the next attack.
  static void stepAttackWhileTheTargetIsAway() {
    HexCell& target = cell(kTargetColumn, kTargetRow);
    // Only the hex's reference to its top unit is taken away. The unit record stays as it is, so
    // writing the index back restores the position.
    setTopUnit(target, kNoIndex);
    actOutNextPhaseAction();
    setTopUnit(target, static_cast<int16_t>(kEnemy));
  }
};

TEST_F(CardAttackTest, ACardWithLeastOddsMakesOneAttackAndThenOccupiesWhileOneWithoutAttacksAgain) {
  struct Case {
    uint8_t minimumOdds;
    int16_t phase;
    int16_t attacks;
  };
  // Both cards run alike for three steps: to the calculation, to the attack, and back to the
  // calculation when the target is gone. The fourth step parts them: with a minimum of 1 the card
  // goes on to act with its count at 1, with 0 it attacks again and counts 2.
  for (const Case test : {Case{1, PHASE_ACT, 1}, Case{0, PHASE_COMBAT_MOVE, 2}}) {
    arrange();
    startAttackCard(1, test.minimumOdds);
    actOutNextPhaseAction();
    EXPECT_EQ(aiCardState().cardPhase, PHASE_COMBAT_CALC);
    actOutNextPhaseAction();
    ASSERT_EQ(aiCardState().cardPhase, PHASE_COMBAT_MOVE) << int{test.minimumOdds};
    EXPECT_TRUE(attackUnderWay());
    EXPECT_EQ(aiCardState().cardAttackCount, 1);
    stepAttackWhileTheTargetIsAway();
    EXPECT_EQ(aiCardState().cardPhase, PHASE_COMBAT_CALC) << "the attack is over";
    actOutNextPhaseAction();
    EXPECT_EQ(aiCardState().cardPhase, test.phase) << int{test.minimumOdds};
    EXPECT_EQ(aiCardState().cardAttackCount, test.attacks) << int{test.minimumOdds};
    EXPECT_EQ(attackUnderWay(), test.attacks == 2) << int{test.minimumOdds};
  }
}

TEST_F(CardAttackTest, AUnitAnEarlierCardTookStaysOutOfTheCardsMatrixThroughEveryBuild) {
  struct Case {
    const char* name;
    uint8_t committed;
    bool attacks;
  };
  for (const Case& test : {Case{"free", 0, true}, Case{"taken by another card", 1, false}}) {
    SCOPED_TRACE(test.name);
    arrange();
    // Set before the card starts, as an earlier card would have left it.
    aiUnitMarks(kAttacker).cardCommitted = test.committed;
    startAttackCard(1, 0);
    actOutNextPhaseAction();
    actOutNextPhaseAction();
    // The card's units are marked at its start; the matrix built for its
    // attack must not free the unit it left out.
    EXPECT_EQ(findAttackMatrixEntry(kTargetColumn, kTargetRow) != nullptr, test.attacks);
    EXPECT_EQ(attackUnderWay(), test.attacks);
    // The mark is 1 in both cases, so it cannot tell a unit used by this card from one taken
    // earlier; cardCommitted makes that difference.
    EXPECT_EQ(aiUnitMarks(kAttacker).fAiLeave, 1);
    if (!test.attacks) continue;
    // A second attack builds the matrix again: the last build's own marks
    // do not keep the attacker out.
    stepAttackWhileTheTargetIsAway();
    actOutNextPhaseAction();
    // A count of 2 proves that the attacker entered the rebuilt matrix in spite of its mark.
    EXPECT_EQ(aiCardState().cardAttackCount, 2);
  }
}

TEST_F(CardAttackTest, AnAttackBelowTheCardsLeastOddsOrElseTheTablesIsNotStartedAndTheCardMovesOn) {
  struct Case {
    uint8_t cardMinimum;
    uint8_t tableMinimum;
    bool attacks;
  };
  // The attack comes out at odds level 7, which stands for odds index 8.
  const Case cases[] = {{8, 6, true}, {9, 6, false}, {0, 8, true}, {0, 9, false}, {8, 9, true}};
  // The index 8 is compared with the card's minimum, or with the table's when the card's is 0. So
  // 8 attacks and 9 does not, and in the last case the card's 8 lets the attack start although the
  // table asks for 9.
  for (const Case& test : cases) {
    arrange();
    gameDatabase().crts[0].minimumOdds = test.tableMinimum;
    startAttackCard(1, test.cardMinimum);
    actOutNextPhaseAction();
    actOutNextPhaseAction();
    const AttackMatrixEntry* entry = findAttackMatrixEntry(kTargetColumn, kTargetRow);
    // The entry exists in the refused cases too, which shows that the odds stop the attack and not
    // a missing entry.
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->oddsLevel, 7);
    const int16_t phase = test.attacks ? PHASE_COMBAT_MOVE : PHASE_ACT;
    EXPECT_EQ(aiCardState().cardPhase, phase) << int{test.cardMinimum} << " " << int{test.tableMinimum};
    EXPECT_EQ(attackUnderWay(), test.attacks) << int{test.cardMinimum} << " " << int{test.tableMinimum};
  }
}

TEST_F(CardAttackTest, AnAttackWithoutFortsEndsAtItsFirstStepFacingAnEnemyStrongPointInItsArea) {
  StrongPointRecord strongPoint;
  strongPoint.side = 2;
  strongPoint.column = kTargetColumn;
  strongPoint.row = kTargetRow;
  struct Case {
    uint8_t operationType;
    bool goesOn;
  };
  for (const Case test : {Case{6, false}, Case{1, true}}) {
    arrange();
    gameDatabase().strongPoints = {strongPoint};
    // The hex refers to the record by its index in the list just set, so both are needed for the
    // strong point to be found.
    setStrongPoint(cell(kTargetColumn, kTargetRow), 0);
    startAttackCard(test.operationType, 0);
    // A value that preparation would replace with -1. Type 6 leaves it at 3, so that card ends
    // before it prepares anything.
    aiCardState().cardCountry = 3;
    actOutNextPhaseAction();
    EXPECT_EQ(aiCardState().cardActive, test.goesOn ? 1 : 0) << int{test.operationType};
    EXPECT_EQ(aiCardState().cardCountry, test.goesOn ? -1 : 3) << "prepared only when it goes on";
  }
}

TEST_F(CardAttackTest, AClearingCardAlsoAttacksNextToAnAreaHexThatBordersItsArea) {
  struct Case {
    const char* what;
    // With 1 the search also takes targets beside an area hex, provided that hex has a neighbour
    // in the area; with 0 only targets inside the area count.
    int16_t lookAround;
    std::vector<AiAreaHex> area;
    bool abandoned;
    bool attacks;
  };
  // (4, 4) lies between the target and the attacker; (3, 4) is its neighbour.
  const std::vector<AiAreaHex> bordering{{.column = 4, .row = 4}, {.column = 3, .row = 4}};
  const Case cases[] = {
      {"the target outside the area", 0, bordering, false, false},
      {"next to an area hex bordering the area", 1, bordering, false, true},
      {"next to a lone area hex", 1, {{.column = 4, .row = 4}}, false, false},
      {"the target given up", 1, bordering, true, false},
      {"the target in the area", 0, {{.column = kTargetColumn, .row = kTargetRow}}, false, true},
      {"the area hex given up", 0, {{.column = kTargetColumn, .row = kTargetRow}}, true, false},
  };
  for (const Case& test : cases) {
    arrange();
    startAttackCard(2, 0, test.area);
    // The mark goes on the target itself, so it rules the hex out both as a neighbour and as an
    // area hex.
    if (test.abandoned) setHexField(cell(kTargetColumn, kTargetRow), kAiMark23, 1);
    // Called directly, without the card's phases, so the result shows the search alone. The attack
    // count rises only when an attack starts.
    EXPECT_EQ(attackFromCardArea(test.lookAround, 0), test.attacks ? 1 : 0) << test.what;
    EXPECT_EQ(attackUnderWay(), test.attacks) << test.what;
    EXPECT_EQ(aiCardState().cardAttackCount, test.attacks ? 1 : 0) << test.what;
  }
}

TEST_F(CardAttackTest, AClearingCardAttacksUntilNoAttackStartsAndThenClearsFromTheAreasStart) {
  startAttackCard(2, 0, {{.column = kTargetColumn, .row = kTargetRow}, {.column = 4, .row = 4}});
  // A leftover position; the -1 expected at the end shows that the change to acting rewinds the
  // search.
  aiCardState().cardAreaPosition = 5;
  actOutNextPhaseAction();
  actOutNextPhaseAction();
  ASSERT_EQ(aiCardState().cardPhase, PHASE_COMBAT_MOVE);
  stepAttackWhileTheTargetIsAway();
  EXPECT_EQ(aiCardState().cardPhase, PHASE_COMBAT_CALC);
  unit(kAttacker).canAct = 0;  // spent: no further attack
  actOutNextPhaseAction();
  EXPECT_EQ(aiCardState().cardPhase, PHASE_ACT);
  EXPECT_EQ(aiCardState().cardAreaPosition, -1);
  // The calculation that finds no attacker leaves the count as it was.
  EXPECT_EQ(aiCardState().cardAttackCount, 1);
}

TEST_F(CardAttackTest, TheCardsTypeAndTargetRuleShapeWhoAttacksWhatAndHowTheyMove) {
  struct Case {
    const char* what;
    uint8_t operationType;
    int16_t targetRule;
    std::vector<AiAreaHex> area;
    bool attacks;
    int16_t probeSearch;
  };
  const std::vector<AiAreaHex> target{{.column = kTargetColumn, .row = kTargetRow}};
  // (4, 4) lies between the target and the attacker on (4, 5).
  const std::vector<AiAreaHex> withAttacker{{.column = 4, .row = 4}, {.column = 4, .row = kTargetRow + 2}};
  const std::vector<AiAreaHex> withoutAttacker{{.column = 4, .row = 4}, {.column = 3, .row = 4}};
  const Case cases[] = {
      {"an attack", 1, 0, target, true, 0},
      {"a probe attack searches its moves as probes", 9, 0, target, true, 1},
      {"soft targets only: the enemy is a combat unit", 1, 1, target, false, 0},
      {"a regional clearing with its attacker in the area", 7, 0, withAttacker, true, 0},
      {"a regional clearing with its attacker outside the area", 7, 0, withoutAttacker, false, 0},
      {"a clearing takes attackers from anywhere", 2, 0, withoutAttacker, true, 0},
  };
  for (const Case& test : cases) {
    arrange();
    startAttackCard(test.operationType, 0, test.area);
    // The rule is written to the running card's state, so it has to follow the start.
    aiCardState().cardTargetRule = test.targetRule;
    actOutNextPhaseAction();
    actOutNextPhaseAction();
    EXPECT_EQ(aiCardState().cardPhase, test.attacks ? PHASE_COMBAT_MOVE : PHASE_ACT) << test.what;
    EXPECT_EQ(attackUnderWay(), test.attacks) << test.what;
    // Only type 9 sets this, and the other types must leave it at 0, since the search state is
    // shared between cards.
    EXPECT_EQ(attackMatrixState().probeSearch, test.probeSearch) << test.what;
    // The matrix is tied to the card even in the cases where no attack follows.
    EXPECT_EQ(attackMatrixState().regionOperation, aiCardState().cardIndex) << test.what;
  }
}

}  // namespace
}  // namespace card_attack_test
}  // namespace vostrel::test
