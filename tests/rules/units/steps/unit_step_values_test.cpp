/*
 * Checks how a unit's attack and defence are read from its four step slots, and what the same
 * function writes when it is told to rebuild the steps. With one argument the returned values
 * follow from the step states. With true and a loss count the function first rewrites the states,
 * the top step index and the entrenchment class, and then returns the values of the new top step.
 * The tests hold a reference to the unit's record across the call, so the record shows what was
 * written.
 */
#include "rules/units/steps/unit_step_values.h"

#include <gtest/gtest.h>

#include "rules/units/unit_rules_fixture.h"

using namespace vostrel;
using vostrel::test::UnitRulesTest;

namespace {

using UnitStepValuesTest = UnitRulesTest;

struct StepCase {
  StepBytes states;
  bool present;
  int attack;
  int defence;
};

// Attack is the slot number plus 1 and defence the slot number plus 11, so the result tells which
// slot was read. States 1, 1, 2, 0 give 2 and 12, which is slot 1. With no slot in state 1 both
// values are 0.
TEST_F(UnitStepValuesTest, ReadsTheHighestSlotInStateOne) {
  const StepCase cases[] = {
      {{1, 1, 1, 1}, true, 4, 14},
      {{1, 1, 2, 0}, true, 2, 12},
      {{1, 2, 1, 0}, true, 3, 13},  // a lost step below does not hide a present one
      {{1, 15, 0, 0}, true, 1, 11},
      {{2, 3, 14, 0}, false, 0, 0},
  };
  for (const StepCase& test : cases) {
    UnitRecord& record = unit(kCombat);
    record.stepAttack = {1, 2, 3, 4};
    record.stepDefence = {11, 12, 13, 14};
    record.stepStates = test.states;
    const StepValues values = unitStepValues(kCombat);
    EXPECT_EQ(values.present, test.present);
    EXPECT_EQ(values.attack, test.attack);
    EXPECT_EQ(values.defence, test.defence);
  }
}

// Being at sea replaces the defence of 8 by 1 and leaves the attack of 6 alone.
TEST_F(UnitStepValuesTest, AUnitAtSeaDefendsWithOne) {
  setSteps(kCombat, 2, 6, 8);
  unit(kCombat).atSea = 1;
  const StepValues values = unitStepValues(kCombat);
  EXPECT_EQ(values.attack, 6);
  EXPECT_EQ(values.defence, 1);
}

TEST_F(UnitStepValuesTest, AnIndexOutsideTheListHasNoStep) {
  EXPECT_FALSE(unitStepValues(-1).present);
  // The size of the list is the first index past its end.
  EXPECT_FALSE(unitStepValues(static_cast<int>(gameDatabase().units.size())).present);
}

}  // namespace

namespace {

// The old states do not matter here: slots 0 to 2 have a defence and become 1, even from 2 or 15,
// while slot 3 has defence 0 and is emptied. The top index moves from 0 to 2 to match.
TEST_F(UnitStepValuesTest, RebuildingMakesEveryStepWithADefencePresent) {
  UnitRecord& record = unit(kCombat);
  record.stepAttack = {1, 2, 3, 4};
  record.stepDefence = {11, 12, 13, 0};
  record.stepStates = {2, 15, 1, 1};
  record.topStepIndex = 0;
  const StepValues values = unitStepValues(kCombat, true, 0);
  EXPECT_EQ(record.stepStates, (StepBytes{1, 1, 1, 0}));
  EXPECT_EQ(record.topStepIndex, 2);
  EXPECT_EQ(values.attack, 3);
  EXPECT_EQ(values.defence, 13);
}

// Losses are taken from the top slot down and stop at slot 0. Of the 5 asked for, only 3 can be
// taken from four steps, and the country's accumulator grows by those 3, not by 5. No history
// event is written for them.
TEST_F(UnitStepValuesTest, StartLossesNeverTakeTheLastStep) {
  UnitRecord& record = unit(kCombat);
  record.stepAttack = {1, 2, 3, 4};
  record.stepDefence = {11, 12, 13, 14};
  record.startKias = 5;
  record.replacementClass = 1;
  const StepValues values = unitStepValues(kCombat, true, record.startKias);
  EXPECT_EQ(record.stepStates, (StepBytes{1, 2, 2, 2}));
  EXPECT_EQ(record.topStepIndex, 0);
  EXPECT_EQ(values.attack, 1);
  EXPECT_EQ(values.defence, 11);
  EXPECT_EQ(gameDatabase().countries[record.country].infLossAccumulator, 3);
  EXPECT_TRUE(gameDatabase().history.events.empty());
}

TEST_F(UnitStepValuesTest, RebuildingSetsTheStartingEntrenchment) {
  // Indexed by entrenchRule: rules 0 and 1 clear the class, rule 2 gives 1 and rule 3 gives 2.
  const uint8_t entrenchClassByRule[] = {0, 0, 1, 2};
  for (uint8_t rule = 0; rule < 4; ++rule) {
    unit(kCombat).entrenchRule = rule;
    unit(kCombat).entrenchClass = 1;
    unitStepValues(kCombat, true, 0);
    EXPECT_EQ(unit(kCombat).entrenchClass, entrenchClassByRule[rule]);
  }
}

}  // namespace
