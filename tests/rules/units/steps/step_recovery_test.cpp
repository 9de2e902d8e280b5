/*
 * Checks how lost and damaged steps come back, first on bare state bytes and then on a placed
 * unit. advanceStepRecovery moves each slot on by one stage and raises the top step index when a
 * step returns to state 1, which means present. recoverDamagedSteps does this for a unit record
 * and also takes account of supply, a running refit and the order of the slots.
 */
#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/map/derived_state_fixture.h"
#include "rules/units/steps/step_recovery.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace {

struct RecoveryCase {
  uint8_t state;
  bool settleLostSteps;
  bool mayRecover;
  uint8_t expected;
  int topGrowth;
};

class StepRecoveryPassTest : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(StepRecoveryPassTest, MovesOneStepOneStage) {
  const RecoveryCase& c = GetParam();
  // The state under test sits above one present step and the top index starts at 0, so topGrowth
  // is also the top index expected afterwards.
  StepBytes states{1, c.state, 0, 0};
  uint8_t top = 0;
  advanceStepRecovery(states, top, c.settleLostSteps, c.mayRecover);
  EXPECT_EQ(states, (StepBytes{1, c.expected, 0, 0}));
  EXPECT_EQ(top, c.topGrowth);
}

TEST(StepRecoveryTopTest, AReturningStepNeverTakesTheTopStepPastTheLastSlot) {
  // As a hostile save can have it: the top step already in the last slot.
  StepBytes states{1, 1, 1, 4};
  // State 4 returns to 1 in this pass, which normally raises the top index. Here 3 + 1 would name
  // a fifth slot, so the index has to stay at 3.
  uint8_t top = 3;
  advanceStepRecovery(states, top, true, true);
  EXPECT_EQ(states, (StepBytes{1, 1, 1, 1}));
  EXPECT_EQ(top, 3);
}

// A damaged state joins the countdown 9 lower and then moves one stage in the same pass: 22
// becomes 13 and then 12, 15 becomes 6 and then 5. When held back it makes only the first move, so
// 14 stops at 5.
INSTANTIATE_TEST_SUITE_P(
    States, StepRecoveryPassTest,
    ::testing::Values(RecoveryCase{2, true, true, 3, 0},     // lost this turn: now awaits a refit
                      RecoveryCase{2, false, true, 2, 0},    // a refit leaves it for this turn
                      RecoveryCase{3, true, true, 3, 0},     // a lost step never comes back by itself
                      RecoveryCase{4, true, true, 1, 1},     // end of the countdown
                      RecoveryCase{5, true, true, 1, 1},
                      RecoveryCase{6, true, true, 5, 0},
                      RecoveryCase{14, true, true, 1, 1},    // damaged level 1: back after one pass
                      RecoveryCase{15, true, true, 5, 0},    // level 2: one more pass to go
                      RecoveryCase{22, true, true, 12, 0},
                      RecoveryCase{14, true, false, 5, 0},   // held back: joins the countdown only
                      RecoveryCase{6, true, false, 6, 0}));

// A lone infantry unit of country 0 at (2, 2) with four steps.
class RecoverDamagedStepsTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    SmallMapLayout layout;
    layout.columns = 5;
    layout.rows = 5;
    layout.playArea = {0, 5, 0, 5};
    layout.units = {{.side = 1, .country = 0, .column = 2, .row = 2, .steps = 4}};
    buildSmallMap(layout);
    // Whether replacements are timed is read from the unit's formation, so index 0 has to name a
    // record.
    gameDatabase().formations.resize(1);
    unit(0).formationIndex = 0;
  }

  static void setSupplied(bool supplied) {
    setHexField(cell(2, 2), supplyLevelField(0), supplied ? kSupplyFull : kSupplyNone);
  }
};

TEST_F(RecoverDamagedStepsTest, SortsTheReturnedStepsAmongThePresentOnes) {
  // 14 returns as 1, the fresh loss 2 settles to 3 and 15 moves on to 5. One step came back, so
  // the top index goes from 0 to 1.
  unit(0).stepStates = {1, 14, 2, 15};
  unit(0).topStepIndex = 0;
  recoverDamagedSteps(0, false);
  EXPECT_EQ(unit(0).stepStates, (StepBytes{1, 1, 3, 5}));
  EXPECT_EQ(unit(0).topStepIndex, 1);
}

TEST_F(RecoverDamagedStepsTest, DuringARefitLeavesFreshLossesAndTheSlotOrder) {
  // The 2 stays 2, and the returned step stays in slot 2 above it; sorting would have moved it
  // down to slot 1.
  unit(0).stepStates = {1, 2, 14, 0};
  recoverDamagedSteps(0, true);
  EXPECT_EQ(unit(0).stepStates, (StepBytes{1, 2, 1, 0}));
}

struct TimedCase {
  uint8_t timed;
  bool supplied;
  uint8_t expected;
};

class TimedRecoveryTest : public RecoverDamagedStepsTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedRecoveryTest, TimedReplacementsRecoverOnlyOnASuppliedHex) {
  const TimedCase& c = GetParam();
  gameDatabase().formations[0].timedReplacements = c.timed;
  setSupplied(c.supplied);
  // State 4 is due to return in this pass, so a 4 left afterwards shows that the missing supply
  // held it back.
  unit(0).stepStates = {1, 4, 0, 0};
  recoverDamagedSteps(0, false);
  EXPECT_EQ(unit(0).stepStates[1], c.expected);
}

INSTANTIATE_TEST_SUITE_P(Supply, TimedRecoveryTest,
                         ::testing::Values(TimedCase{0, false, 1}, TimedCase{1, false, 4}, TimedCase{1, true, 1}));

TEST_F(RecoverDamagedStepsTest, AnIndexThatNamesNoUnitChangesNothing) {
  const std::vector<UnitRecord> before = gameDatabase().units;
  // The map has one unit, so -1 and 1 are the nearest indexes on either side of the valid range.
  recoverDamagedSteps(-1, false);
  recoverDamagedSteps(1, false);
  EXPECT_EQ(gameDatabase().units, before);
}

}  // namespace
}  // namespace vostrel::test
