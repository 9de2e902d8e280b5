// The order in which a side's cards are chosen and started in the two card
// phases of its turn.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ai/attacks/attack_choice.h"
#include "ai/cards/card_choice.h"
#include "ai/cards/choice/card_choice_fixture.h"
#include "ai/cards/card_state.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/dice.h"

namespace vostrel::test {
namespace card_choice_order_test {
namespace {

// Checks which cards are picked, in what order, and what starting one changes. Some tests call
// selectOpportunity directly to see each choice and its value; others go through
// runOpportunityCards, which also starts the chosen card. Both keep their progress in the shared
// card state, so one call depends on those before it, and resetCardState has to run between the
// two phases for a card of both to come up again. Where chance matters, the dice are seeded just
// before the choice so that its rolls are known.
class CardChoiceOrderTest : public CardPlayTest {
protected:
  // The cards a phase starts, in order, until it reports that it is over.
  static std::vector<int> playPhase(int16_t secondary) {
    std::vector<int> started;
    // The limit turns a phase that never reports its end into a test failure instead of a hang.
    for (int call = 0; call < 100; ++call) {
      if (runOpportunityCards(secondary) == 0) return started;
      const AiCardState& state = aiCardState();
      // A card is noted only while it is active and still in PHASE_INIT, so calls that carry it
      // through later steps do not list it again.
      if (state.cardActive != 0 && state.cardPhase == PHASE_INIT) started.push_back(state.cardIndex);
    }
    ADD_FAILURE() << "the phase does not end";
    return started;
  }

  // The cards chosen one after another, with their values.
  static std::vector<std::pair<int, int>> chooseAll(int16_t secondary) {
    std::vector<std::pair<int, int>> chosen;
    // Nothing is started here, yet the expected lists name no card twice: choosing a card is
    // enough to take it out of the running for that phase.
    for (int call = 0; call < 20 && selectOpportunity(secondary) != 0; ++call) {
      chosen.emplace_back(aiCardState().cardIndex, aiCardState().cardValue);
    }
    return chosen;
  }
};

TEST_F(CardChoiceOrderTest, ASideWithoutCardsEndsBothCardPhasesAtTheirFirstStep) {
  // Script type 3 is played in both phases, so only the formation index keeps this record from
  // being chosen. The card added for side 2 is likewise playable but belongs to the wrong side.
  AiOperationRecord formationPlan = testCard({.scriptType = 3});
  formationPlan.formationIndex = 0;
  addOperation(formationPlan);
  addCard({.scriptType = 3}, 2);
  EXPECT_EQ(runOpportunityCards(0), 0);
  EXPECT_EQ(runOpportunityCards(1), 0);
  EXPECT_EQ(aiCardState().cardIndex, -1);
  EXPECT_EQ(aiCardState().cardActive, 0);
}

TEST_F(CardChoiceOrderTest, ArtilleryCardsComeFirstThenScriptCardsThenOneCardLeftToChance) {
  addCard({.scriptType = 0, .opportunityValue = 255});  // 0: always played on its roll
  addCard({.scriptType = 1, .opportunityValue = 5});
  addCard({.scriptType = 4, .opportunityValue = 3});
  addCard({.scriptType = 6, .opportunityValue = 7});
  addCard({.scriptType = 3, .opportunityValue = 9});
  addCard({.scriptType = 2, .opportunityValue = 200});  // 5: second phase only
  addCard({.scriptType = 5, .opportunityValue = 200});  // 6: second phase only

  // Artillery scripts are worth 10000 plus their value and script cards 1000 plus theirs, so any
  // artillery card outranks any script card: 10003 beats 1009 although 3 is less than 9.
  std::vector<std::pair<int, int>> first = chooseAll(0);
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first.back().first, 0);
  // The lowest roll gives 1 + 255 + 1 = 257. The exact sum varies with the dice, so this entry is
  // removed before the rest is compared.
  EXPECT_GT(first.back().second, 256) << "its roll and value, plus 1";
  first.pop_back();
  EXPECT_EQ(first, (std::vector<std::pair<int, int>>{{3, 10007}, {2, 10003}, {4, 1009}, {1, 1005}}));

  // Cards 3 and 4, with script types 6 and 3, belong to both phases and return after the reset;
  // cards 0, 1 and 2 do not.
  resetCardState(1);
  EXPECT_EQ(chooseAll(1), (std::vector<std::pair<int, int>>{{6, 10200}, {3, 10007}, {5, 1200}, {4, 1009}}));
}

TEST_F(CardChoiceOrderTest, AfterACardLeftToChanceNothingMoreIsChosenThatPhaseNotEvenArtillery) {
  AiOperationRecord artillery = testCard({.scriptType = 4});
  // Keeps the artillery card out of the first choice; otherwise it would outrank the card left to
  // chance.
  artillery.startTurn = 2;
  addOperation(artillery);
  addCard({.scriptType = 0, .opportunityValue = 255});

  ASSERT_EQ(selectOpportunity(0), 1);
  EXPECT_EQ(aiCardState().cardIndex, 1);
  EXPECT_EQ(aiCardState().normalCardChosen, 1);
  gameState().turn = 2;
  EXPECT_EQ(selectOpportunity(0), 0) << "the artillery card may now be played, but not in this phase";
  // The reset lifts the bar set by the chance card. The choice still asks for phase 0, because
  // script type 4 is not played in the second phase.
  resetCardState(1);
  ASSERT_EQ(selectOpportunity(0), 1);
  EXPECT_EQ(aiCardState().cardIndex, 0);
}

TEST_F(CardChoiceOrderTest, ACardLeftToChanceIsPlayedWhenItsRollAndValueReachOneHundred) {
  struct Case {
    uint8_t value;
    int roll;
    bool played;
  };
  // The sum includes an extra 1 and must reach 100: 50 + 48 + 1 = 99 fails, 50 + 49 + 1 = 100
  // passes. With value 0 a roll of 99 is therefore enough.
  const Case cases[] = {{50, 48, false}, {50, 49, true}, {0, 98, false},
                        {0, 99, true},   {0, 100, true}, {98, 1, true}};
  for (const Case& test : cases) {
    buildCardMap({});
    addCard({.scriptType = 0, .opportunityValue = test.value});
    // The seed search uses up rolls, so the dice are seeded again with the seed it found. The
    // choice then gets the wanted roll as its first.
    seedDice(seedForRolls({test.roll}));
    EXPECT_EQ(selectOpportunity(0), test.played ? 1 : 0) << int{test.value} << " rolling " << test.roll;
    if (test.played) {
      EXPECT_EQ(aiCardState().cardValue, test.roll + test.value + 1);
    }
  }
}

TEST_F(CardChoiceOrderTest, OfTwoCardsLeftToChanceTheHigherSumWinsAndATieGoesToTheEarlier) {
  struct Case {
    const char* what;
    bool (*rolls)(int first, int second);
    int chosen;
  };
  // Both rolls are at least 49, so both cards reach 100 and only the comparison decides. Rolls of
  // 49 and 50 give sums of 100 and 101, and card 1 wins; equal rolls leave card 0.
  const Case cases[] = {
      {"same roll", [](int first, int second) { return first == second && first >= 49; }, 0},
      {"the later rolls higher", [](int first, int second) { return second > first && first >= 49; }, 1},
      {"the earlier rolls higher", [](int first, int second) { return first > second && second >= 49; }, 0},
  };
  for (const Case& test : cases) {
    buildCardMap({});
    addCard({.scriptType = 0, .opportunityValue = 50});
    addCard({.scriptType = 0, .opportunityValue = 50});
    seedDice(seedWhere([&test] {
      // The first roll is stored before the second is made, since C++ does not fix the order in
      // which function arguments are evaluated. The cards roll in index order, so this one belongs
      // to card 0.
      const int first = rollDice(1, 100, 0);
      return test.rolls(first, rollDice(1, 100, 0));
    }));
    ASSERT_EQ(selectOpportunity(0), 1) << test.what;
    EXPECT_EQ(aiCardState().cardIndex, test.chosen) << test.what;
  }
}

TEST_F(CardChoiceOrderTest, EachPhasePlaysItsOwnScriptTypesOnceAndACardOfBothPhasesPlaysAgainInTheSecond) {
  addCard({.scriptType = 3});
  addCard({.scriptType = 1});
  addCard({.scriptType = 2});
  EXPECT_EQ(playPhase(0), (std::vector<int>{0, 1}));
  resetCardState(1);
  EXPECT_EQ(playPhase(1), (std::vector<int>{0, 2}));

  // Playing the first phase again leaves card 0 marked as played. With no resetCardState(1) after
  // it, the second phase passes that card over and starts only card 2.
  resetCardState(0);
  playPhase(0);
  EXPECT_EQ(playPhase(1), (std::vector<int>{2})) << "without the reset between the phases";
}

TEST_F(CardChoiceOrderTest, StartingACardTakesItsTypeAndTargetRuleAndMakesItsAreaCurrent) {
  buildCardMap({.units = {{.column = 2, .row = 2}}});
  // The commit mark, the special rule and the attack count all start out nonzero, so the zeros
  // checked below show that starting a card clears them.
  unit(0).battleCommitMark = 1;
  setSpecialAttackUnitsRule(3);
  aiCardState().cardAttackCount = 4;
  AiOperationRecord artillery = testCard({.operationType = 0, .scriptType = 4, .area = {{.column = 5, .row = 3}}});
  artillery.attackTargetRule = 1;
  const int index = addOperation(artillery);

  ASSERT_EQ(runOpportunityCards(0), 1);
  const AiCardState& state = aiCardState();
  EXPECT_EQ(state.cardIndex, index);
  EXPECT_EQ(state.cardType, 10) << "an artillery script plays as an artillery card";
  EXPECT_EQ(state.cardTargetRule, 1);
  EXPECT_EQ(state.cardActive, 1);
  EXPECT_EQ(state.cardPhase, 0);
  EXPECT_EQ(state.cardAttackCount, 0);
  EXPECT_NE(cardRecord(index).operationFlags & kOperationPlayedAsCardThisTurn, 0);
  EXPECT_EQ(unit(0).battleCommitMark, 0);
  EXPECT_EQ(specialAttackUnitsRule(), 0);
  EXPECT_EQ(currentOperationIndex(), index);
  EXPECT_EQ(currentFormationIndex(), -1);
  EXPECT_EQ(hexField(cell(5, 3), kAiWorkMark), 1u);

  // Both cards are worth the same and a tie goes to the earlier one, so card 1 can be chosen only
  // because card 0 is not playable.
  buildCardMap({});
  addCard({.operationType = 7, .scriptType = 1, .area = {{.column = 5, .row = 3}}});
  addCard({.operationType = 4, .scriptType = 1});
  ASSERT_EQ(runOpportunityCards(0), 1);
  EXPECT_EQ(aiCardState().cardIndex, 1) << "a regional attack finds no enemy in its area";
  EXPECT_EQ(aiCardState().cardType, 4) << "a card takes its protocol as its type";
}

}  // namespace
}  // namespace card_choice_order_test
}  // namespace vostrel::test
