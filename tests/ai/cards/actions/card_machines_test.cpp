// The machines that act a card out, a step a call, on positions where the
// card's own acting steps find nothing to do.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/cards/card_actions.h"
#include "ai/cards/card_state.h"
#include "ai/cards/choice/card_choice_fixture.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace card_machines_test {
namespace {

using CardMachineTest = CardPlayTest;

// The card's phase after each step that leaves it going; the step that ends
// it leaves none.
std::vector<int16_t> phasesUntilTheEnd() {
  std::vector<int16_t> phases;
  // The longest path listed leaves two phases, so twenty calls are ample, and a card that never
  // ends fails the test instead of hanging it.
  for (int call = 0; call < 20; ++call) {
    actOutNextPhaseAction();
    // Checked before the phase is stored, which is why a card that ends in its first step gives an
    // empty list.
    if (aiCardState().cardActive == 0) return phases;
    phases.push_back(aiCardState().cardPhase);
  }
  ADD_FAILURE() << "the card does not end";
  return phases;
}

TEST_F(CardMachineTest, EachCardTypeGoesThroughItsPhasesAndEndsWhenItsAreaOffersNothing) {
  struct Case {
    const char* what;
    uint8_t operationType;
    uint8_t scriptType;
    // 2 is the attack calculation and 1 is acting: types that attack pass through both, the others
    // start by acting.
    std::vector<int16_t> phases;
  };
  const Case cases[] = {
      {"Occupy", 0, 1, {1}},
      {"Attack", 1, 1, {2, 1}},
      {"Attack and Clear", 2, 1, {2, 1}},
      {"Trans->key", 3, 1, {1}},
      {"Bridge", 4, 1, {1}},
      {"Indirect Strike", 5, 1, {1}},
      {"Att/no forts", 6, 1, {2, 1}},
      {"A&C Regional", 7, 1, {2, 1}},
      {"Interdict", 8, 1, {}},
      {"Probe Attack", 9, 1, {2, 1}},
      {"Artillery", 0, 4, {1}},
  };
  for (const Case& test : cases) {
    buildCardMap({});
    AiOperationRecord record = testCard({.operationType = test.operationType, .scriptType = test.scriptType,
                                     .area = {{.flags = kKeyDefensiveHex, .column = 5, .row = 3}}});
    // Two transports are allowed, yet types 3 and 4 leave only one phase: a step that finds
    // nothing ends the card at once instead of using up the count.
    record.transportCount = 2;
    const int index = addOperation(record);
    // The artillery card has operation type 0, like Occupy; its script type of 4 is what makes it
    // run as artillery.
    startTestCard(index, test.scriptType >= 4 ? kCardArtillery : test.operationType);
    EXPECT_EQ(phasesUntilTheEnd(), test.phases) << test.what;
  }
}

TEST_F(CardMachineTest, TheFirstStepPreparesWhatTheCardsActingStepsStartFrom) {
  struct Case {
    const char* what;
    uint8_t operationType;
    int16_t areaPosition;
    int16_t strikeStep;
    int16_t actionsLeft;
  };
  // Position 4 and strike step 3 stand for what an earlier card left.
  const Case cases[] = {
      {"Occupy keeps the area position", 0, 4, 3, 0},
      {"Indirect Strike searches from the start", 5, -1, 0, 0},
      {"Bridge acts as often as it transports", 4, 4, 3, 2},
      {"Trans->key carries its count", 3, 4, 3, 2},
  };
  for (const Case& test : cases) {
    buildCardMap({});
    AiOperationRecord record = testCard({.operationType = test.operationType});
    record.transportCount = 2;
    startTestCard(addOperation(record), test.operationType);
    AiCardState& state = aiCardState();
    // The leftovers are written after the start, so it must be the first step that clears them or
    // keeps them.
    state.cardAreaPosition = 4;
    state.strikeStep = 3;
    // Neither expected value is 7: the types that transport take 2 from the record, and the others
    // get 0.
    state.cardActionsLeft = 7;
    state.cardUnit = 1;
    state.cardTargetColumn = 6;
    state.cardTargetRow = 6;
    actOutNextPhaseAction();
    EXPECT_EQ(state.cardPhase, PHASE_ACT) << test.what;
    EXPECT_EQ(state.cardAreaPosition, test.areaPosition) << test.what;
    EXPECT_EQ(state.strikeStep, test.strikeStep) << test.what;
    EXPECT_EQ(state.cardActionsLeft, test.actionsLeft) << test.what;
    // The unit and the target are cleared for each type listed, unlike the area position and the
    // strike step.
    EXPECT_EQ(state.cardUnit, -1) << test.what;
    EXPECT_EQ(state.cardTargetColumn, 0) << test.what;
    EXPECT_EQ(state.cardTargetRow, 0) << test.what;
  }
}

TEST_F(CardMachineTest, AnInterdictionTakesOneStepAndAnUnknownProtocolOrCardEndsAtOnceDoingNothing) {
  buildCardMap({.units = {{.column = 2, .row = 2}}});
  const int interdiction = addCard({.operationType = 8});
  const int unknown = addCard({.operationType = 12});
  startTestCard(interdiction, kCardInterdict);
  actOutNextPhaseAction();
  EXPECT_EQ(aiCardState().cardActive, 0);

  // Two cards were added, so index 9 names none; the other index names a card whose type 12 has no
  // machine.
  for (const int index : {unknown, 9}) {
    startTestCard(index, static_cast<int16_t>(cardRecord(unknown).operationType));
    // Preparation would overwrite this country and turn the commitment below into fAiLeave, so
    // both values show whether it ran.
    aiCardState().cardCountry = 3;
    aiUnitMarks(0).cardCommitted = 1;
    actOutNextPhaseAction();
    EXPECT_EQ(aiCardState().cardActive, 0) << "card " << index;
    EXPECT_EQ(aiCardState().cardCountry, 3) << "not prepared";
    EXPECT_EQ(aiUnitMarks(0).fAiLeave, 0) << "not prepared";
  }
}

TEST_F(CardMachineTest, SelectUnitsNamesTheNthCountryOfTheSideOrNoneAndLeavesTheOthersUnitsOut) {
  struct Case {
    uint8_t selection;
    int16_t country;
    std::vector<uint8_t> unavailable;
  };
  // Units: country 0, country 3, country 0 done for the turn, an enemy of country 1.
  const Case cases[] = {
      {0, -1, {0, 0, 1, 0}},
      {1, 0, {0, 1, 1, 1}},
      {2, 3, {1, 0, 1, 1}},
      {3, -1, {1, 1, 1, 1}},
  };
  // The countries are counted among the side's own units, giving 0 and then 3. Selection 2
  // therefore names country 3, and selection 3 names none and leaves every unit out.
  for (const Case& test : cases) {
    buildCardMap({.units = {{.column = 2, .row = 2},
                            {.country = 3, .column = 3, .row = 2},
                            {.column = 2, .row = 3},
                            {.side = 2, .country = 1, .column = 6, .row = 6}}});
    aiUnitMarks(2).cardCommitted = 1;
    // A stale mark: selection 0 must end with 0 here, so preparation works the marks out anew
    // instead of adding to them.
    aiUnitMarks(3).fAiLeave = 1;
    AiOperationRecord record = testCard({.operationType = 0});
    record.countrySelection = test.selection;
    startTestCard(addOperation(record), kCardOccupy);
    prepareCardUnits();
    EXPECT_EQ(aiCardState().cardCountry, test.country) << int{test.selection};
    std::vector<uint8_t> unavailable;
    for (int index = 0; index < 4; ++index) unavailable.push_back(aiUnitMarks(index).fAiLeave);
    EXPECT_EQ(unavailable, test.unavailable) << int{test.selection};
  }
}

TEST_F(CardMachineTest, AnOccupationWhoseSelectedCountryTheSideLacksFindsNoUnitAndEnds) {
  // The only unit supplies the side's first country, so selection 1 finds it and selection 3 finds
  // nobody.
  for (const uint8_t selection : {uint8_t{1}, uint8_t{3}}) {
    buildCardMap({.units = {{.column = 2, .row = 2}}});
    AiOperationRecord record = testCard({.operationType = 0, .area = {{.column = 4, .row = 3}}});
    record.countrySelection = selection;
    startTestCard(addOperation(record), kCardOccupy);
    // The first step prepares the card; the second looks for a unit and either sends unit 0 or
    // ends the card.
    actOutNextPhaseAction();
    actOutNextPhaseAction();
    EXPECT_EQ(aiCardState().cardActive, selection == 1 ? 1 : 0) << "select units " << int{selection};
    EXPECT_EQ(aiCardState().cardUnit, selection == 1 ? 0 : -1) << "select units " << int{selection};
  }
}

}  // namespace
}  // namespace card_machines_test
}  // namespace vostrel::test
