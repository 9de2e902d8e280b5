/*
 * Checks which step slot supplies a unit's attack and defence, and when that reading is overridden
 * or empty. Each test shapes the combat unit's record and then compares the returned values.
 */
#include "rules/units/unit_step_values.h"

#include <gtest/gtest.h>

#include "unit_rules_fixture.h"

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

// The values differ by slot, so 3 with 13 can only come from slot 2. The search goes by state and
// passes over any slot not in state 1.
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

// Only the defence changes at sea, from 8 to 1.
TEST_F(UnitStepValuesTest, AUnitAtSeaDefendsWithOne) {
  setSteps(kCombat, 2, 6, 8);
  unit(kCombat).atSea = 1;
  const StepValues values = unitStepValues(kCombat);
  EXPECT_EQ(values.attack, 6);
  EXPECT_EQ(values.defence, 1);
}

// Both ends are covered: -1 lies before the first unit and the list's size just past the last.
TEST_F(UnitStepValuesTest, AnIndexOutsideTheListHasNoStep) {
  EXPECT_FALSE(unitStepValues(-1).present);
  EXPECT_FALSE(unitStepValues(static_cast<int>(gameDatabase().units.size())).present);
}

}  // namespace
