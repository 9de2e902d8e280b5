/*
 * Checks how a unit embarked on a lane comes ashore: how many dice the landing fire rolls, which
 * odds are reported beforehand, what the fire costs and what movement and readiness remain.
 * Expected losses are not fixed numbers: a helper first rolls a seed through the rules' own dice,
 * then the landing runs from the same seed, and both the hits and the generator's end state must
 * agree. The tests work on the global game database and the global dice generator, so a test has
 * to set the records and the seed it depends on before the call.
 */
#include "rules/units/orders/lane_landing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "lane_landing_fixture.h"

using namespace vostrel;
using vostrel::test::LaneLandingTest;

namespace {

// The dice a landing fire of `dice` dice rolls from `seed`: its hits and the
// generator's state afterwards.
struct FireRoll {
  int16_t hits = 0;
  uint32_t stateAfter = 0;
};

// Leaves the shared generator advanced by `dice` rolls, so a caller has to seed again before
// running the code under test.
FireRoll predictFire(uint32_t seed, int dice, int toHit) {
  seedDice(seed);
  FireRoll roll;
  for (int die = 0; die < dice; ++die) {
    if (rollDice(1, 6, 0) >= toHit) ++roll.hits;
  }
  roll.stateAfter = diceGenerator().diceState;
  return roll;
}

// Enemies around the lander at (3, 1): 3 steps one hex away, 2 steps two
// hexes away, 1 step five hexes away; a friendly unit of 4 steps next to it
// and an enemy strong point of 2 steps two hexes away.
class EnemyStepsTest : public LaneLandingTest {
protected:
  void SetUp() override {
    LaneLandingTest::SetUp();
    addEnemy(3, 2, 3);
    addEnemy(3, 3, 2);
    addEnemy(3, 6, 1);
    // Must not be counted: with its 4 steps, the undivided one-hex case would reach the cap of 4
    // instead of 3.
    setSteps(addUnit(kSideAxis, 0, 2, 1), 4);
    StrongPointRecord point;
    point.side = kSideAllied;
    point.column = 4;
    point.row = 2;
    point.topStepIndex = 1;
    // Starts destroyed, so the base count is the units' 3 + 2 = 5 steps. The table below clears
    // the flag to add the point's 2 steps.
    point.destroyed = 1;
    gameDatabase().strongPoints.push_back(point);
  }
};

TEST_F(EnemyStepsTest, TheDiceCountEnemyStepsInRangeDividedAndCappedAtOwnSteps) {
  struct Case {
    const char* name;
    int toHit;
    int range;
    // 0 leaves the sum whole; 1 halves it and rounds down, so 5 steps give 2 dice and 5 + 2 = 7
    // give 3.
    int divisor;
    bool strongPointActive;
    // The hex to count from. Row 0 selects the lander's own hex whatever the column is, which is
    // why {3, 0} expects the same 3 dice as {0, 0}.
    int column;
    int row;
    int dice;
  };
  const Case cases[] = {
      {"five steps within two, halved", 4, 2, 1, false, 0, 0, 2},
      {"an active strong point adds its steps", 4, 2, 1, true, 0, 0, 3},
      {"undivided five capped at the lander's four", 4, 2, 0, false, 0, 0, 4},
      {"one hex reaches the nearest enemy only", 4, 1, 0, false, 0, 0, 3},
      {"a given hex replaces the lander's", 4, 1, 0, false, 3, 6, 1},
      {"a zero row means the lander's hex", 4, 1, 0, false, 3, 0, 3},
      {"no to-hit number", 0, 2, 0, false, 0, 0, 0},
      {"no range", 4, 0, 0, false, 0, 0, 0},
  };
  for (const Case& test : cases) {
    gameDatabase().strongPoints.back().destroyed = test.strongPointActive ? 0 : 1;
    EXPECT_EQ(countEnemyStepsInRange(static_cast<int16_t>(lander), test.toHit, test.range, test.divisor, test.column,
                                     test.row),
              test.dice)
        << test.name;
  }
}

TEST_F(EnemyStepsTest, TheOddsShowTheLanesFire) {
  struct Case {
    uint8_t attrition;
    uint8_t landingChoice;
    uint8_t arrivalStatus;
    int16_t result;
    // Whether the unit could still act after landing: choice 4 reports 1 and choice 3 reports 0,
    // in line with the even and odd choices of the landing state table further down.
    int16_t canActAfter;
  };
  const Case cases[] = {
      {4, 4, 5, 1, 1},
      {4, 3, 5, 1, 0},
      {0, 4, 5, 0, -1},  // a lane without fire
      {4, 4, 2, 0, -1},  // arriving by rail: on no lane
  };
  for (const Case& test : cases) {
    laneType(0).attrition = test.attrition;
    laneType(0).landingChoice = test.landingChoice;
    unit(lander).arrivalStatus = test.arrivalStatus;
    // -1 marks an output that was not written. The cases with result 0 expect canActAfter to keep
    // it.
    int16_t dice = -1;
    int16_t range = -1;
    int16_t toHit = -1;
    int16_t canActAfter = -1;
    ASSERT_EQ(unitFeatureAttackOdds(static_cast<int16_t>(lander), dice, range, toHit, canActAfter), test.result);
    EXPECT_EQ(canActAfter, test.canActAfter);
    if (test.result == 0) continue;
    EXPECT_EQ(dice, 2);
    EXPECT_EQ(range, 2);
    EXPECT_EQ(toHit, 4);
  }
}

TEST_F(EnemyStepsTest, LandingRollsOneDiePerCountedStepAndTakesTheHits) {
  // Looks for the first seed with at least one hit among two dice (5 steps in range, halved),
  // because without a hit a landing that ignored its losses would pass too.
  uint32_t seed = 1;
  while (predictFire(seed, 2, 4).hits == 0) ++seed;
  const FireRoll expected = predictFire(seed, 2, 4);

  // The prediction has moved the generator on, so the seed is set again for the real landing.
  seedDice(seed);
  EXPECT_EQ(landUnitFromLane(static_cast<int16_t>(lander)), expected.hits);
  EXPECT_EQ(diceGenerator().diceState, expected.stateAfter) << "exactly two dice";
  const UnitRecord& landed = unit(lander);
  // Four steps mean top index 3, so one hit leaves 2 and two hits leave 1.
  EXPECT_EQ(landed.topStepIndex, 3 - expected.hits);
  EXPECT_EQ(landed.arrivalStatus, 0);
  EXPECT_EQ(landed.operationPoints, 9);
}

TEST_F(LaneLandingTest, AUnitOnNoLaneLandsWithoutFire) {
  addEnemy(3, 2, 3);
  // Status 5 is the one that puts the lander on lane 0; none of these values does, so the enemy
  // next to it must not fire.
  for (const uint8_t status : {1, 2, 3, 4, 11, 22}) {
    unit(lander).arrivalStatus = status;
    seedDice(7);
    const UnitRecord before = unit(lander);
    EXPECT_EQ(landUnitFromLane(static_cast<int16_t>(lander)), 0) << int{status};
    EXPECT_EQ(unit(lander), before) << int{status};
    // The state right after seeding is the seed itself, so finding 7 again shows that no die was
    // rolled.
    EXPECT_EQ(diceGenerator().diceState, 7u) << int{status};
  }
}

TEST_F(LaneLandingTest, TheLandingChoiceSetsMovementAndReadiness) {
  struct Case {
    int choice;
    uint8_t unitType;
    uint8_t bullets;
    uint8_t operationPoints;
    uint8_t extraOperationPoints;
    uint8_t canAct;
  };
  // Choices 0 and 1 keep the full 9 and 5 points, 2 and 3 halve them rounding down to 4 and 2, and
  // 4, 5 and 7 leave none. The odd choices end the unit's action. After an even one canAct is 2
  // for combat and artillery units with bullets, but 1 without bullets or for a support unit.
  const Case cases[] = {
      {0, kUnitTypeCombat, 1, 9, 5, 2},     {1, kUnitTypeCombat, 1, 9, 5, 0},
      {2, kUnitTypeCombat, 1, 4, 2, 2},     {3, kUnitTypeCombat, 1, 4, 2, 0},
      {4, kUnitTypeCombat, 1, 0, 0, 2},     {5, kUnitTypeCombat, 1, 0, 0, 0},
      {7, kUnitTypeCombat, 1, 0, 0, 0},     {0, kUnitTypeCombat, 0, 9, 5, 1},
      {2, kUnitTypeArtillery, 1, 4, 2, 2},  {2, kUnitTypeSupport, 1, 4, 2, 1},
  };
  for (const Case& test : cases) {
    UnitRecord& record = unit(lander);
    record.unitType = test.unitType;
    record.bullets = test.bullets;
    record.bulletsUsed = 1;
    record.canAct = 0;
    record.actedMark = 0;
    record.entrenchClass = 1;
    record.carriedSupply = 2;
    record.arrivalStatus = 5;
    setUnitLandingState(static_cast<int16_t>(lander), test.choice);
    // A unit that counts as having acted also loses its entrenchment and one of its two carried
    // supplies.
    const bool acted = test.canAct == 0;
    EXPECT_EQ(record.operationPoints, test.operationPoints) << test.choice;
    EXPECT_EQ(record.extraOperationPoints, test.extraOperationPoints) << test.choice;
    EXPECT_EQ(record.canAct, test.canAct) << test.choice;
    EXPECT_EQ(record.actedMark, acted ? 1 : 0) << test.choice;
    EXPECT_EQ(record.entrenchClass, acted ? 0 : 1) << test.choice;
    EXPECT_EQ(record.carriedSupply, acted ? 1 : 2) << test.choice;
    EXPECT_EQ(record.arrivalStatus, 0) << test.choice;
    // The halving applies to the points of this turn; the allowances they come from must stay
    // whole.
    EXPECT_EQ(record.unitOps, 9);
    EXPECT_EQ(record.hqExtraOps, 5);
  }
}

TEST_F(LaneLandingTest, FireThatDestroysTheLanderRefreshesTheMap) {
  addEnemy(3, 2, 3);
  struct Case {
    int landerSteps;
    int divisor;
    int topStepAfter;
    int16_t eliminated;
  };
  // One die in both cases: the enemy's 3 steps divided, or capped at the lander's single step. The
  // destroying case has to come last, since setSteps() does not clear `withdrawn`.
  for (const Case test : {Case{4, 2, 2, 0}, Case{1, 0, 0, 1}}) {
    setSteps(lander, test.landerSteps);
    // Drops the requests of the case before, so that a refresh found below belongs to this one.
    view.requests.clear();
    int16_t lostSteps = -1;
    int16_t eliminated = -1;
    // To-hit 1: every die hits; one die either way.
    EXPECT_EQ(rollFeatureAttack(static_cast<int16_t>(lander), 1, 1, test.divisor, lostSteps, eliminated), 1);
    EXPECT_EQ(lostSteps, 1);
    EXPECT_EQ(eliminated, test.eliminated);
    EXPECT_EQ(unit(lander).topStepIndex, test.topStepAfter);
    EXPECT_EQ(unit(lander).withdrawn, test.eliminated);
    const bool mapRefreshed =
        std::find(view.requests.begin(), view.requests.end(), test::RecordingMapView::Request{13, 2}) !=
        view.requests.end();
    EXPECT_EQ(mapRefreshed, test.eliminated == 1);
  }
}

}  // namespace
