/*
 * Checks how prepareUnitsForScenario turns raw scenario records into their starting state: steps
 * sorted, marks of play cleared, supplies refilled, and arrivals, recoverable losses, links and
 * supply sources set. Each test writes values into the shared game database, runs the call and
 * reads the same records back. Since the call overwrites its own input, a test with several cases
 * must set its fields again before each run.
 */
#include "rules/units/lookups/scenario_unit_preparation.h"

#include <gtest/gtest.h>

#include "data/records/game_state.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/units/steps/unit_steps.h"
#include "rules/units/unit_rules_fixture.h"

using namespace vostrel;
using vostrel::test::UnitRulesTest;

namespace {

using ScenarioUnitPreparationTest = UnitRulesTest;

constexpr int kArtillery = kit::kSmallUnitArtillery;
constexpr int kSupport = kit::kSmallUnitSupport;
constexpr int kCorpsHq = kit::kSmallUnitCorpsHq;

TEST_F(ScenarioUnitPreparationTest, DemoBattleUnitsStartWithSortedStepsAndTheirTopPresentStep) {
  kit::buildDemoBattle();
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    // Spreads starting losses of 0 to 3 over the units; the states below put the present step (1)
    // only in the third slot, so the preparation has something to sort.
    units[index].startKias = static_cast<uint8_t>(index % 4);
    units[index].stepStates = {3, 2, 1, 15};
  }
  prepareUnitsForScenario();
  int unitsWithLostSteps = 0;
  for (size_t index = 0; index < units.size(); ++index) {
    SCOPED_TRACE(units[index].name);
    const UnitRecord prepared = units[index];
    // Sorting a second time must change nothing, which shows that the preparation already left the
    // steps in sorted order.
    sortUnitSteps(static_cast<int>(index));
    EXPECT_EQ(units[index], prepared);
    const int top = prepared.topStepIndex;
    EXPECT_EQ(prepared.stepStates[top], 1);
    // topStepIndex is the last slot in state 1; a present step above it would break that rule.
    for (int slot = top + 1; slot < kUnitStepCount; ++slot) EXPECT_NE(prepared.stepStates[slot], 1);
    // Guards against an empty proof: the check after the loop fails if no unit came out with a
    // state of 2 or more in its second slot.
    unitsWithLostSteps += prepared.stepStates[1] >= 2 ? 1 : 0;
  }
  EXPECT_GT(unitsWithLostSteps, 0);
}

TEST_F(ScenarioUnitPreparationTest, PlayMarksAreClearedAndSuppliesRefilled) {
  UnitRecord& record = unit(kCombat);
  record.contactLostMark = 1;
  record.revealedByFire = 1;
  record.withdrawn = 1;
  record.omaIndex = 3;
  record.onNavalLane = 1;
  record.aiAttackMark = 1;
  record.atSea = 1;
  record.linkActive = 1;
  record.pontoonLaid = 1;
  // A combat unit loses its support action, whereas the support unit in a later test keeps its
  // own.
  record.supportAction = 2;
  record.bulletsStart = 4;
  record.supplyStart = 3;
  prepareUnitsForScenario();
  for (const uint8_t mark : {record.contactLostMark, record.revealedByFire, record.withdrawn, record.omaIndex,
                             record.onNavalLane, record.aiAttackMark, record.atSea, record.linkActive,
                             record.pontoonLaid}) {
    EXPECT_EQ(mark, 0);
  }
  EXPECT_EQ(record.supportAction, 0);
  EXPECT_EQ(record.bullets, 4);
  EXPECT_EQ(record.carriedSupply, 3);
}

TEST_F(ScenarioUnitPreparationTest, ArrivalsAndAlertsThroughAnOmaWait) {
  struct Case {
    uint8_t arrivalStatus;
    uint8_t alertStatus;
    bool onHex;
    uint8_t arrivalTurn;
  };
  // Status 10 leaves the unit on its hex, while 11 and 22 zero its column or row. Alert status 1
  // keeps arrival turn 5, and alert status 2 replaces it with 101.
  const Case cases[] = {{10, 0, true, 5}, {11, 0, false, 5}, {22, 0, false, 5}, {0, 1, true, 5}, {0, 2, true, 101}};
  for (const Case& test : cases) {
    // Rebuilt for each case, because a preparation that takes the unit off its hex would leave the
    // next case without a position.
    kit::buildSmallScenario();
    UnitRecord& record = unit(kCombat);
    record.arrivalStatus = test.arrivalStatus;
    record.alertStatus = test.alertStatus;
    record.arrivalTurn = 5;
    prepareUnitsForScenario();
    EXPECT_EQ(record.column != 0 && record.row != 0, test.onHex);
    EXPECT_EQ(record.arrivalTurn, test.arrivalTurn);
  }
}

TEST_F(ScenarioUnitPreparationTest, AComputerSideGetsTwoMoreRecoverableLosses) {
  struct Case {
    int16_t computerLevel;
    uint8_t autoPool;
    uint8_t prepared;
  };
  // With a computer level above 0 the pool grows by 2 up to a limit of 9: 1 becomes 3, 7 becomes 9
  // and 8 also stops at 9. Pools of 0 and 15 are kept as they are, and level 0 leaves 5 alone.
  const Case cases[] = {{1, 1, 3}, {4, 7, 9}, {1, 8, 9}, {1, 9, 9}, {1, 0, 0}, {1, 15, 15}, {0, 5, 5}};
  for (const Case& test : cases) {
    gameState().sideOptions[kSideAxis][kOptionComputerLevel] = test.computerLevel;
    unit(kCombat).autoPool = test.autoPool;
    prepareUnitsForScenario();
    EXPECT_EQ(unit(kCombat).autoPool, test.prepared);
  }
}

TEST_F(ScenarioUnitPreparationTest, EachUnitTypeStartsWithItsOwnRules) {
  unit(kSupport).supportAction = 1;
  // The artillery ends with no attack values and a single step, so its defence {2, 1} shrinks to
  // {2, 0}; the combat unit checked last keeps its whole attack row.
  unit(kArtillery).stepAttack = {8, 7, 0, 0};
  unit(kArtillery).stepDefence = {2, 1, 0, 0};
  unit(kCorpsHq).entrenchRule = 3;
  prepareUnitsForScenario();
  EXPECT_EQ(unit(kSupport).supportAction, 1);
  EXPECT_EQ(unit(kArtillery).stepAttack, (StepBytes{0, 0, 0, 0}));
  EXPECT_EQ(unit(kArtillery).stepDefence, (StepBytes{2, 0, 0, 0}));
  EXPECT_EQ(unit(kArtillery).stepStates, (StepBytes{1, 0, 0, 0}));
  EXPECT_EQ(unit(kCorpsHq).entrenchRule, 1);
  EXPECT_EQ(unit(kCorpsHq).entrenchClass, 0);
  EXPECT_EQ(unit(kCombat).stepAttack, (StepBytes{6, 5, 4, 0}));
}

TEST_F(ScenarioUnitPreparationTest, StartsOfLinksAreLive) {
  // Indexed by evolveKind: 1, 3 and 5 start live. The same unit runs through all the kinds, so
  // kind 2 following kind 1 also shows that an active link is switched off again.
  const uint8_t liveByKind[] = {0, 1, 0, 1, 0, 1, 0};
  for (uint8_t kind = 0; kind < 7; ++kind) {
    unit(kCombat).evolveKind = kind;
    prepareUnitsForScenario();
    EXPECT_EQ(unit(kCombat).linkActive, liveByKind[kind]);
  }
}

TEST_F(ScenarioUnitPreparationTest, SourcesOperatingFromTheStartAreActive) {
  std::vector<SupplySourceRecord>& sources = gameDatabase().supplySources;
  sources[1].arrivalTurn = 3;
  // Flips each flag first, so a call that left the flags alone could not pass on the values the
  // scenario was built with.
  for (SupplySourceRecord& source : sources) source.activated = 1 - source.activated;
  prepareUnitsForScenario();
  EXPECT_EQ(sources[0].activated, 1);  // a source from turn 0
  EXPECT_EQ(sources[1].activated, 0);  // a dump from turn 3
  EXPECT_EQ(sources[2].activated, 0);  // a drop zone
}

}  // namespace
