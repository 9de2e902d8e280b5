/*
 * Checks how applyUnitStepLosses takes steps from a unit and what follows from it. A lost step
 * becomes damaged, and can recover, or plainly lost, depending on the unit's repair value and its
 * count of recoverable losses. Steps that were present also feed the loss total of the unit's
 * country, and losing the last one eliminates the unit. The tests reuse one combat unit, whose
 * four slots are set anew as needed, and finish with the editor and with bad indexes.
 */
#include "rules/units/steps/unit_step_losses.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/units/unit_rules_fixture.h"

using namespace vostrel;
using vostrel::test::UnitRulesTest;

namespace {

class UnitStepLossesTest : public UnitRulesTest {
protected:
  // Four steps of the given states, the top one at `top`.
  static UnitRecord& fourStepUnit(const StepBytes& states, int top, uint8_t autoRepair, uint8_t autoPool) {
    UnitRecord& record = unit(kCombat);
    record.stepAttack = {1, 2, 3, 4};
    record.stepDefence = {11, 12, 13, 14};
    record.stepStates = states;
    // Several tests loop over cases on this one unit, so marks left by the previous case must go.
    record.stepHitMarks = {};
    record.topStepIndex = static_cast<uint8_t>(top);
    record.autoRepair = autoRepair;
    record.autoPool = autoPool;
    return record;
  }
  static CountryRecord& country() { return gameDatabase().countries[unit(kCombat).country]; }
};

// The fields before lostStates set up the unit and the call; the rest are the values expected
// afterwards.
struct LossCase {
  const char* name;
  uint8_t autoRepair;
  uint8_t autoPool;
  StepBytes states;
  int top;
  int losses;
  StepBytes lostStates;
  StepBytes hitMarks;
  int lostTop;
  uint8_t lostAutoPool;
};

TEST_F(UnitStepLossesTest, LossesBecomeDamagedOrPlainSteps) {
  // A first damaged step gets state 13 plus the repair value, so 2 gives 15 and the next loss 16.
  // The count of recoverable losses goes 3 to 2 and 1 to 15, where 15 means none left and 0 never
  // counts down. With 22 already there the next level would be 23, so the loss is plain. In the
  // last row the 6 stands for damaged state 15, as 6 + 9, so the new loss gets 16; it is then
  // sorted above the 6, and its hit mark moves with it.
  const LossCase cases[] = {
      {"each damaged step one level above the last", 2, 0, {1, 1, 1, 1}, 3, 2, {1, 1, 15, 16}, {0, 0, 1, 1}, 1, 0},
      {"one recoverable loss left", 2, 1, {1, 1, 1, 1}, 3, 2, {1, 1, 2, 15}, {0, 0, 1, 1}, 1, 15},
      {"the recoverable losses count down", 2, 3, {1, 1, 1, 1}, 3, 1, {1, 1, 1, 15}, {0, 0, 0, 1}, 2, 2},
      {"none left", 2, 15, {1, 1, 1, 1}, 3, 1, {1, 1, 1, 2}, {0, 0, 0, 1}, 2, 15},
      {"no repair", 0, 0, {1, 1, 1, 1}, 3, 1, {1, 1, 1, 2}, {0, 0, 0, 1}, 2, 0},
      {"a level past 9 is a plain loss", 9, 0, {1, 1, 1, 22}, 2, 1, {1, 1, 2, 22}, {0, 0, 1, 0}, 1, 0},
      {"a recovering step raises the level", 1, 0, {1, 1, 1, 6}, 2, 1, {1, 1, 6, 16}, {0, 0, 0, 1}, 1, 0},
  };
  for (const LossCase& test : cases) {
    SCOPED_TRACE(test.name);
    UnitRecord& record = fourStepUnit(test.states, test.top, test.autoRepair, test.autoPool);
    EXPECT_FALSE(applyUnitStepLosses(kCombat, test.losses, false, false));
    EXPECT_EQ(record.stepStates, test.lostStates);
    EXPECT_EQ(record.stepHitMarks, test.hitMarks);
    EXPECT_EQ(record.topStepIndex, test.lostTop);
    EXPECT_EQ(record.autoPool, test.lostAutoPool);
  }
}

TEST_F(UnitStepLossesTest, PresentStepsLostFeedTheCountryPoolOfTheReplacementClass) {
  struct PoolCase {
    uint8_t replacementClass;
    uint8_t infantryBefore;
    uint8_t mechanizedBefore;
    int losses;
    uint8_t infantryAfter;
    uint8_t mechanizedAfter;
  };
  // Class 1 feeds the infantry total, class 2 the mechanized one and class 0 neither. Totals stop
  // at 250, so 249 + 2 gives 250.
  const PoolCase cases[] = {
      {1, 10, 10, 2, 12, 10},
      {2, 10, 10, 2, 10, 12},
      {0, 10, 10, 2, 10, 10},
      {1, 249, 0, 2, 250, 0},
      {2, 0, 250, 1, 0, 250},
  };
  for (const PoolCase& test : cases) {
    // The repair value of 2 makes these losses damaged steps, and they count towards the total all
    // the same.
    fourStepUnit({1, 1, 1, 1}, 3, 2, 0).replacementClass = test.replacementClass;
    country().infLossAccumulator = test.infantryBefore;
    country().mechLossAccumulator = test.mechanizedBefore;
    applyUnitStepLosses(kCombat, test.losses, false, false);
    EXPECT_EQ(country().infLossAccumulator, test.infantryAfter);
    EXPECT_EQ(country().mechLossAccumulator, test.mechanizedAfter);
  }
}

TEST_F(UnitStepLossesTest, TheLastStepLostEliminatesTheUnit) {
  UnitRecord& record = unit(kCombat);
  setSteps(kCombat, 1, 3, 4);
  record.replacementClass = 1;
  EXPECT_TRUE(applyUnitStepLosses(kCombat, 1, false, true));
  EXPECT_EQ(country().infLossAccumulator, 1);
  ASSERT_EQ(gameDatabase().history.events.size(), 1u);
  EXPECT_EQ(gameDatabase().history.events[0].eventType, kHistoryEventUnit);
  EXPECT_EQ(gameDatabase().history.events[0].unitIndex, kCombat);
}

TEST_F(UnitStepLossesTest, MoreLossesThanPresentStepsCountOnlyThePresentSteps) {
  // Two steps are present and two already lost, so four losses add 2 to the total and not 4.
  UnitRecord& record = fourStepUnit({1, 1, 2, 2}, 1, 0, 0);
  record.replacementClass = 2;
  EXPECT_TRUE(applyUnitStepLosses(kCombat, 4, false, true));
  EXPECT_EQ(country().mechLossAccumulator, 2);
}

TEST_F(UnitStepLossesTest, InTheEditorLossesOnlyChangeTheStates) {
  editorActive() = 1;
  // Outside the editor this unit would get a damaged step of state 15, use up its one recoverable
  // loss and be eliminated. Here the step is plainly lost (2), the count stays 1 and the call
  // returns false.
  UnitRecord& record = fourStepUnit({1, 0, 0, 0}, 0, 2, 1);
  record.stepDefence = {11, 0, 0, 0};
  record.replacementClass = 1;
  EXPECT_FALSE(applyUnitStepLosses(kCombat, 1, false, false));
  EXPECT_EQ(record.stepStates, (StepBytes{2, 0, 0, 0}));
  EXPECT_EQ(record.autoPool, 1);
  EXPECT_EQ(country().infLossAccumulator, 0);
  EXPECT_TRUE(gameDatabase().history.events.empty());
  EXPECT_EQ(record.withdrawn, 0);
}

// A top step index past the four slots comes only from a damaged save or
// order; taking a loss there would write outside the unit's slots.
TEST_F(UnitStepLossesTest, ATopStepIndexThatNamesNoSlotLosesNothing) {
  for (const int top : {4, 7, 21, 24, 255}) {
    SCOPED_TRACE(top);
    UnitRecord& record = fourStepUnit({1, 1, 1, 1}, top, 2, 3);
    record.replacementClass = 1;
    // The whole list is kept for comparison, since a stray write could also hit a neighbouring
    // unit.
    const std::vector<UnitRecord> before = gameDatabase().units;
    const CountryRecord countryBefore = country();
    // The unit is not set up again between these calls, which works because none of them may
    // change it.
    for (const int losses : {1, 4, 255}) EXPECT_FALSE(applyUnitStepLosses(kCombat, losses, false, false));
    EXPECT_TRUE(gameDatabase().units == before) << "every unit as it was";
    EXPECT_EQ(country().infLossAccumulator, countryBefore.infLossAccumulator);
    EXPECT_TRUE(gameDatabase().history.events.empty());
  }
}

TEST_F(UnitStepLossesTest, AnIndexOutsideTheListLosesNothing) {
  EXPECT_FALSE(applyUnitStepLosses(-1, 1, false, false));
  // The list's size is the first index past its end.
  EXPECT_FALSE(applyUnitStepLosses(static_cast<int>(gameDatabase().units.size()), 1, false, false));
}

}  // namespace
