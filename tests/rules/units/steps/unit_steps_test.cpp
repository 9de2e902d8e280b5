/*
 * Checks the upkeep of a unit's step slots: sorting them by state, running that sort over the
 * units in play, and searching for the top or the highest damaged slot. Sorting moves a step's
 * state and hit mark together, while the defence values stay in their slots and decide which slots
 * can hold a step.
 */
#include "rules/units/steps/unit_steps.h"

#include <gtest/gtest.h>

#include "rules/units/unit_rules_fixture.h"

using namespace vostrel;
using vostrel::test::UnitRulesTest;

namespace {

using UnitStepsTest = UnitRulesTest;

// After sorting, top is the highest slot in state 1, which need not be the highest slot with a
// defence.
struct SortCase {
  StepBytes states;
  StepBytes hitMarks;
  StepBytes defence;
  StepBytes sortedStates;
  StepBytes sortedHitMarks;
  int top;
};

// In the last case the sort alone would give states 1, 1, 1, 2. Slots 2 and 3 have no defence and
// are then emptied, hit marks included, so the lost step disappears and top is 1.
TEST_F(UnitStepsTest, SortingPutsPresentLostWaitingRecoveringDamagedInThatOrder) {
  const SortCase cases[] = {
      // The first present step and its hit mark come from slot 2.
      {{1, 2, 1, 0}, {0, 1, 1, 0}, {5, 4, 3, 0}, {1, 1, 2, 0}, {1, 0, 1, 0}, 1},
      {{15, 5, 3, 1}, {1, 0, 1, 0}, {5, 4, 3, 2}, {1, 3, 5, 15}, {0, 1, 0, 1}, 0},
      // Among equal ranks the higher slot comes first.
      {{22, 1, 13, 14}, {1, 0, 0, 0}, {5, 4, 3, 2}, {1, 13, 14, 22}, {0, 0, 0, 1}, 0},
      // Slots without a step are emptied, whatever was sorted into them.
      {{2, 1, 1, 1}, {1, 0, 0, 1}, {5, 4, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}, 1},
  };
  for (const SortCase& test : cases) {
    UnitRecord& record = unit(kCombat);
    record.stepStates = test.states;
    record.stepHitMarks = test.hitMarks;
    record.stepDefence = test.defence;
    // No case expects 3, so an index left unchanged would show.
    record.topStepIndex = 3;
    sortUnitSteps(kCombat);
    EXPECT_EQ(record.stepStates, test.sortedStates);
    EXPECT_EQ(record.stepHitMarks, test.sortedHitMarks);
    EXPECT_EQ(record.topStepIndex, test.top);
    EXPECT_EQ(record.stepDefence, test.defence);
  }
}

// Both units get the same unsorted states and differ in the withdrawn flag, so that flag alone
// keeps the second one from being sorted.
TEST_F(UnitStepsTest, RefreshSortsOnlyUnitsInPlayOnTheMap) {
  const int withdrawn = kit::kSmallUnitDivisionCombat;
  for (const int index : {kCombat, withdrawn}) {
    unit(index).onMap = 1;
    unit(index).stepDefence = {5, 4, 3, 0};
    unit(index).stepStates = {2, 1, 1, 0};
  }
  unit(withdrawn).withdrawn = 1;
  refreshAllUnitSteps();
  EXPECT_EQ(unit(kCombat).stepStates, (StepBytes{1, 1, 2, 0}));
  EXPECT_EQ(unit(kCombat).topStepIndex, 1);
  EXPECT_EQ(unit(withdrawn).stepStates, (StepBytes{2, 1, 1, 0}));
}

// The empty slot 2 does not end the search, so 5, 4, 0, 2 gives 3. A result of 0 can mean that
// only slot 0 has a defence, that no slot has one, or that the index names no unit.
TEST_F(UnitStepsTest, TopStepIndexIsTheHighestSlotWithADefence) {
  unit(kCombat).stepDefence = {5, 4, 0, 2};
  EXPECT_EQ(unitTopStepIndex(kCombat), 3);
  unit(kCombat).stepDefence = {5, 4, 0, 0};
  EXPECT_EQ(unitTopStepIndex(kCombat), 1);
  unit(kCombat).stepDefence = {};
  EXPECT_EQ(unitTopStepIndex(kCombat), 0);
  EXPECT_EQ(unitTopStepIndex(-1), 0);
}

// Here -1 means that nothing was found, so a caller has to test for it before using the result as
// a slot.
TEST_F(UnitStepsTest, HighestDamagedStepIsTheHighestSlotInStateTwoOrMore) {
  unit(kCombat).stepStates = {1, 1, 15, 3};
  EXPECT_EQ(highestDamagedStepIndex(kCombat), 3);
  unit(kCombat).stepStates = {1, 2, 0, 0};
  EXPECT_EQ(highestDamagedStepIndex(kCombat), 1);
  unit(kCombat).stepStates = {1, 1, 1, 0};
  EXPECT_EQ(highestDamagedStepIndex(kCombat), -1);
  EXPECT_EQ(highestDamagedStepIndex(static_cast<int>(gameDatabase().units.size())), -1);
}

}  // namespace
