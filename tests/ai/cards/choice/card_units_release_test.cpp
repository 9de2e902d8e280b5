// What the cards leave on the units and the plan between cards, phases and turns.

#include <gtest/gtest.h>

#include "ai/ai_work_marks.h"
#include "ai/cards/card_choice.h"
#include "ai/cards/choice/card_choice_fixture.h"
#include "ai/cards/card_state.h"
#include "ai/cards/card_type_name.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace card_units_release_test {
namespace {

using CardUnitsTest = CardPlayTest;

TEST_F(CardUnitsTest, TerminateTurnLeavesTheUnitsTheCardTookIntoBattleDoneForTheTurn) {
  struct Case {
    uint8_t endRule;
    bool done;
  };
  // Both end rules clear the commit mark of the unit that fought. With rule 0 it stays free for
  // other cards, with rule 1 it is also done for the turn.
  for (const Case test : {Case{0, false}, Case{1, true}}) {
    buildCardMap({.units = {{.column = 2, .row = 2}, {.column = 3, .row = 2}}});
    AiOperationRecord record = testCard({});
    record.endRule = test.endRule;
    // The release finds the end rule through cardIndex, so the record has to be added and made
    // current first.
    aiCardState().cardIndex = static_cast<int16_t>(addOperation(record));
    unit(0).battleCommitMark = 1;
    releaseCardUnits();
    EXPECT_EQ(unit(0).battleCommitMark, 0);
    EXPECT_EQ(isDoneForTheTurn(0), test.done) << "end rule " << int{test.endRule};
    EXPECT_FALSE(isDoneForTheTurn(1)) << "it took no part in the card's battles";
  }

  // Before the first card of the phase there is no card to release from.
  buildCardMap({.units = {{.column = 2, .row = 2}}});
  unit(0).battleCommitMark = 1;
  releaseCardUnits();
  EXPECT_EQ(unit(0).battleCommitMark, 1);
}

TEST_F(CardUnitsTest, ATerminateTurnCardsBattleUnitsAreReleasedBeforeTheNextChoice) {
  buildCardMap({.units = {{.column = 2, .row = 2}}});
  AiOperationRecord terminating = testCard({});
  terminating.endRule = 1;
  addOperation(terminating);
  // This call takes the card up, so the battle mark set below falls while the card is current, as
  // it would in play.
  ASSERT_EQ(runOpportunityCards(0), 1);
  unit(0).battleCommitMark = 1;  // as if the card's battle had taken it
  EXPECT_EQ(runOpportunityCards(0), 1) << "the interdiction's one step";
  // By the time the answer is 0 the finished card has let go of its unit: the commit mark is gone
  // and the unit is done for the turn.
  EXPECT_EQ(runOpportunityCards(0), 0);
  EXPECT_TRUE(isDoneForTheTurn(0));
  EXPECT_EQ(unit(0).battleCommitMark, 0);
}

TEST_F(CardUnitsTest, AResetForgetsThePlayedCardsAndOnlyTheTurnStartFreesTheDoneUnits) {
  buildCardMap({.units = {{.column = 2, .row = 2}}});
  addCard({});
  addCard({}, 2);
  cardRecord(0).operationFlags |= kOperationPlayedAsCardThisTurn;
  cardRecord(0, 2).operationFlags |= kOperationPlayedAsCardThisTurn;
  aiUnitMarks(0).cardCommitted = 1;
  AiCardState& state = aiCardState();
  // Each value differs from what the reset must leave (-1, 0, -1 and 0 in this order), so a field
  // it skipped would fail below.
  state = {.cardIndex = 0, .cardActive = 1, .cardValue = 1000, .normalCardChosen = 1};

  resetCardState(1);
  EXPECT_EQ(cardRecord(0).operationFlags & kOperationPlayedAsCardThisTurn, 0);
  EXPECT_NE(cardRecord(0, 2).operationFlags & kOperationPlayedAsCardThisTurn, 0) << "the other side's cards";
  EXPECT_EQ(state.cardIndex, -1);
  EXPECT_EQ(state.cardValue, -1);
  EXPECT_EQ(state.cardActive, 0);
  EXPECT_EQ(state.normalCardChosen, 0);
  EXPECT_TRUE(isDoneForTheTurn(0));

  // Argument 1 above kept the cardCommitted mark in force; argument 0 lifts it too, which frees
  // unit 0.
  resetCardState(0);
  EXPECT_FALSE(isDoneForTheTurn(0));
}

TEST(CardTypeNameTest, ACardIsNamedByWhatItDoesAndHowItIsPlayed) {
  struct Case {
    int16_t cardType;
    uint8_t scriptType;
    const char* name;
  };
  // The name joins a text for the card type and a suffix: "Opportunity" for script type 0,
  // "Script" for the other script types listed. Types 11 and -1 have no text of their own, and -1
  // with script type 1 keeps the leading space.
  const Case cases[] = {
      {0, 1, "Occupy Script"},          {1, 0, "Attack Opportunity"},    {2, 3, "Attack and Clear Script"},
      {3, 2, "Trans->key Script"},      {4, 0, "Bridge Opportunity"},    {5, 1, "Indirect Strike Script"},
      {6, 0, "Att/no forts Opportunity"}, {7, 1, "A&C Regional Script"}, {8, 0, "Interdict Opportunity"},
      {9, 2, "Probe Attack Script"},    {10, 6, "Artillery Script"},     {11, 0, "Opportunity"},
      {-1, 1, " Script"},
  };
  for (const Case& test : cases) EXPECT_EQ(cardTypeName(test.cardType, test.scriptType), test.name);
}

}  // namespace
}  // namespace card_units_release_test
}  // namespace vostrel::test
