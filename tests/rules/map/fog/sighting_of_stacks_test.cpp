/*
 * Checks sighting for a whole moving stack instead of a single unit. A display score picks the
 * unit that stands for the stack, and the display slot in the stack's flags names the unit whose
 * thresholds decide the level at a hex. The last tests look the other way: they walk the stack's
 * route and ask whether an enemy would come into better view.
 */
#include "rules/map/fog/sighting_of_stacks.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/map/fog/sighting_fixture.h"

using namespace vostrel;

namespace {

// A step is the direction plus 1, because 0 ends a route. The sighting level adds 100 per level,
// so a step south at level 2 is 204, which still fits a uint8_t.
constexpr uint8_t kSouth = 3 + 1;  // a route step south at sighting level 0

class StackSightingTest : public vostrel::test::SightingTest {
protected:
  // A stack of the Axis country at (2, 1) with the watched unit moving in slot 0.
  static StackMoveRecord stackOfWatched() {
    StackMoveRecord stack;
    stack.units[0] = kWatched;
    stack.movingUnits[0] = kWatched;
    stack.startCol = kColumn;
    stack.startRow = kRow;
    stack.country = 0;
    stack.selected = 1;
    return stack;
  }
};

TEST_F(StackSightingTest, DisplayScoresWeighTheHiddenThresholdKindTopStepAndValues) {
  build(kUnitTypeHeadquarters, 0);
  setThresholds(kSideAxis, kUnitTypeCombat, 4, 3);
  UnitRecord& hq = unit(kWatched);
  hq.topStepIndex = 0;
  hq.stepAttack = {2, 0, 0, 0};
  hq.stepDefence = {3, 0, 0, 0};
  UnitRecord& combat = unit(addUnit(kSideAxis, kUnitTypeCombat, kColumn, kRow));
  combat.topStepIndex = 2;
  combat.stepAttack = {9, 9, 6, 0};
  combat.stepDefence = {9, 9, 5, 0};

  // Both scores fit 1000 per point of the hidden threshold plus attack and defence at the top
  // step. The HQ has 4000 + 2 + 3 and 500 more; the combat unit has 4000 + 6 + 5 from step 2 and
  // 800 more.
  EXPECT_EQ(stackDisplayScore(unit(kWatched), kSideAxis), 4505);
  EXPECT_EQ(stackDisplayScore(unit(1), kSideAxis), 4811);

  // Bad air reads the other hidden row.
  setAirCondition(gameState(), 2);
  gameDatabase().sideRules.axisRules.hiddenThresholds[kHiddenInBadAir][kUnitTypeCombat] = 1;
  // The threshold falls from 4 to 1, which takes exactly 3000 off the score.
  EXPECT_EQ(stackDisplayScore(unit(1), kSideAxis), 1811);
}

TEST_F(StackSightingTest, TheStackShowsItsHighestScoringMoverAndTheHigherSlotOnATie) {
  build(kUnitTypeCombat, 0);
  const int artillery = addUnit(kSideAxis, kUnitTypeArtillery, kColumn, kRow);
  // A full copy of the watched unit is sure to have the same score, which sets up the tie.
  gameDatabase().units.push_back(unit(kWatched));
  const int twin = static_cast<int>(gameDatabase().units.size()) - 1;
  StackMoveRecord stack = stackOfWatched();
  stack.units = {kWatched, static_cast<int16_t>(artillery), static_cast<int16_t>(twin), -1};
  stack.movingUnits = {kWatched, static_cast<int16_t>(artillery), -1, -1};
  // The twin belongs to the stack but is not moving, so it does not compete yet. The result is a
  // slot, not a unit index.
  EXPECT_EQ(pickStackDisplayUnit(stack), 0);

  stack.movingUnits[2] = static_cast<int16_t>(twin);
  EXPECT_EQ(pickStackDisplayUnit(stack), 2);

  stack.movingUnits = {-1, -1, -1, -1};
  EXPECT_EQ(pickStackDisplayUnit(stack), 0);

  // Supply units without a threshold or values score nothing: slot 0 is shown.
  const int supply = addUnit(kSideAxis, kUnitTypeSupply, kColumn, kRow);
  stack.movingUnits = {-1, -1, -1, static_cast<int16_t>(supply)};
  EXPECT_EQ(pickStackDisplayUnit(stack), 0);
}

TEST_F(StackSightingTest, AStackIsSeenByTheThresholdsOfItsDisplayedUnitWithoutCover) {
  build(kUnitTypeCombat, 4);
  setTerrain(kColumn, kRow, kWoods);
  const int hq = addUnit(kSideAxis, kUnitTypeHeadquarters, kColumn, kRow);
  StackMoveRecord stack = stackOfWatched();
  stack.units[1] = static_cast<int16_t>(hq);
  int spotDistance = 0;
  EXPECT_EQ(stackSightingAt(stack, kColumn, kRow + 1, &spotDistance), 1);  // the woods give no cover
  EXPECT_EQ(spotDistance, 3);
  EXPECT_EQ(stackSightingAt(stack, kColumn, kRow, &spotDistance), 2);
  EXPECT_EQ(stackSightingAt(stack, kColumn, kRow + 2), 1);

  // The display slot chooses whose thresholds apply. Slot 1 holds the HQ, so the same 3 hexes that
  // gave level 1 for the combat unit now give 2.
  setBits(stack.stackFlags, kDisplaySlot, 1);
  EXPECT_EQ(stackSightingAt(stack, kColumn, kRow + 1), 2);  // an HQ hides from 2 hexes
}

TEST_F(StackSightingTest, ARouteRevealsAnEnemyAtTheFirstUsableStepThatSeesItBetter) {
  struct Case {
    const char* name;
    std::vector<uint8_t> route;
    uint8_t usable;
    bool reveals;
  };
  // The hidden enemy stands at (2, 5): the third step south would stand next to it.
  const std::vector<Case> cases = {
      {"three steps", {kSouth, kSouth, kSouth}, 3, true},
      {"levels carried in the steps", {kSouth + 200, kSouth + 100, kSouth + 200}, 3, true},
      {"only one step usable", {kSouth, kSouth, kSouth}, 1, false},
      {"the route ends first", {kSouth, 0, kSouth}, 3, false},
      {"a broken step ends the walk", {kSouth, 7, kSouth}, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(kUnitTypeCombat, 4);
    gameState().sideToMove = kSideAxis;
    unit(kSpotter).sighting = 2;
    // With thresholds 4 and 3 a hidden enemy is already revealed from 3 hexes, which is where the
    // first step ends. Zeros prevent that, so the false cases show that the walk stopped before
    // the third step.
    setThresholds(kSideAllied, kUnitTypeCombat, 0, 0);
    StackMoveRecord stack = stackOfWatched();
    std::copy(c.route.begin(), c.route.end(), stack.route.begin());
    stack.routeStepsUsable = c.usable;
    EXPECT_EQ(routeRevealsEnemy(stack), c.reveals);
  }
}

TEST_F(StackSightingTest, ARouteUsesTheBestSuppliedReconOfItsMovers) {
  build(kUnitTypeCombat, 5);
  gameState().sideToMove = kSideAxis;
  unit(kSpotter).sighting = 2;
  setThresholds(kSideAllied, kUnitTypeCombat, 4, 3);
  StackMoveRecord stack = stackOfWatched();
  stack.route[0] = kSouth;
  stack.routeStepsUsable = 1;
  // One step south leaves the enemy 4 hexes away: hidden unless recon shortens that.
  EXPECT_FALSE(routeRevealsEnemy(stack));
  unit(kWatched).reconBonus = 1;
  EXPECT_FALSE(routeRevealsEnemy(stack));  // out of supply
  // Only now does recon count: 4 - 1 = 3 is below the hidden threshold of 4, so the enemy would be
  // partly seen, better than its stored level 2.
  unit(kWatched).suppliedThisTurn = 1;
  EXPECT_TRUE(routeRevealsEnemy(stack));
}

}  // namespace
