#include "ai/moves/support/support_position.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai/moves/support/support_move_fixture.h"
#include "data/game_database.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/movement/move_search.h"

namespace vostrel::test {
namespace {

// The unit placed is unit 0 at (2, 2), finished as the support moves leave it
// before they place it; the hexes below it in column 2 lie 1, 2, 3... hexes
// away.
class SupportPositionTest : public SupportMoveTest {
protected:
  static SupportHexValue valueOf(SupportPlacement& placement, int column, int row) {
    return valueSupportHex(placement, column, row);
  }
};

TEST_F(SupportPositionTest, AntiAircraftUnitsTakeTheDeploymentHexNearestTheEnemy) {
  buildUnits({support(2, 2)});
  unit(0).supportAction = 2;
  makeCurrent(operationOver({{kAaDeploymentArea, 2, 2}, {kAaDeploymentArea, 2, 3}, {kAaDeploymentArea, 2, 5}}), {0});
  setEnemyDistance(2, 2, 3);
  setEnemyDistance(2, 3, 3);
  setEnemyDistance(2, 5, 6);
  finish(0);

  SupportPlacement placement = beginSupportPlacement(0, kSupportAntiAircraft);
  const SupportHexValue near = valueOf(placement, 2, 3);
  const SupportHexValue far = valueOf(placement, 2, 5);
  EXPECT_TRUE(near.claimed);
  EXPECT_EQ(near.role, 29700);
  EXPECT_EQ(far.role, 29400);
  EXPECT_EQ(near.placement, 0);  // a claimed hex is no ordinary support hex
  EXPECT_EQ(near.total(), 29701);

  // Placed as an ordinary unit, the deployment areas mean nothing to it.
  SupportPlacement ordinary = beginSupportPlacement(0, kSupportOrdinary);
  EXPECT_EQ(valueOf(ordinary, 2, 3).role, 0);
  EXPECT_EQ(valueOf(ordinary, 2, 3).placement, 400);
}

TEST_F(SupportPositionTest, AnAntiAircraftUnitHoldsItsOwnPostUnlessAnotherIsBetter) {
  struct Case {
    const char* name;
    int ownEnemyDistance;
    Target target;
  };
  // Its finished mark must not make it the finished anti-aircraft unit that
  // already holds its own hex: it would leave for a post as good and come
  // back the next turn.
  const std::vector<Case> cases = {{"as near the enemy as the other", 3, {0, 0}}, {"farther", 4, {2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({support(2, 2)});
    unit(0).supportAction = 2;
    makeCurrent(operationOver({{kAaDeploymentArea, 2, 2}, {kAaDeploymentArea, 2, 3}}), {0});
    setEnemyDistance(2, 2, c.ownEnemyDistance);
    setEnemyDistance(2, 3, 3);
    finish(0);
    EXPECT_EQ(positionSupport(0, kSupportAntiAircraft), FOLLOW_UP_NONE);
    EXPECT_EQ(orderedTarget(), c.target);
    EXPECT_TRUE(finished(0));
    walkTheMove();
  }
}

TEST_F(SupportPositionTest, SupportUnitsJoinFinishedCombatUnitsAndAttachingOnesShunServedHexes) {
  struct Case {
    const char* name;
    uint8_t attachKind;
    uint8_t attachValue;
    int32_t withCombat;   // (2, 3): a finished combat unit of 2 steps
    int32_t served;       // (2, 4): the same and a finished support unit
    int32_t supportOnly;  // (2, 5): a finished support unit
  };
  const std::vector<Case> cases{
      {"attaches by kind", 1, 0, 10000, 4000, 0},
      {"attaches by value", 0, 3, 10000, 4000, 0},
      // 100 a finished combat step, 10 a finished other unit, 600 with the
      // enemy far, less 200 beside another support unit.
      {"does not attach", 0, 0, 800, 610, 410},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({support(2, 2), combat(2, 3, 2), combat(2, 4, 2), support(2, 4), support(2, 5)});
    unit(0).refitAttachKind = c.attachKind;
    unit(0).refitAttachValue = c.attachValue;
    makeCurrent(operationOver({{0, 2, 3}, {0, 2, 4}, {0, 2, 5}}), {0});
    for (const int other : {0, 1, 2, 3, 4}) finish(other);

    SupportPlacement placement = beginSupportPlacement(0, kSupportOrdinary);
    EXPECT_EQ(valueOf(placement, 2, 3).placement, c.withCombat);
    EXPECT_EQ(valueOf(placement, 2, 4).placement, c.served);
    EXPECT_EQ(valueOf(placement, 2, 5).placement, c.supportOnly);

    resetSelectedStack();
    EXPECT_EQ(positionSupport(0, kSupportOrdinary), FOLLOW_UP_NONE);
    EXPECT_EQ(orderedTarget(), (Target{2, 3}));
  }
}

TEST_F(SupportPositionTest, SubStandardCombatUnitsFillTheParksUpToOneFinishedUnit) {
  // Unit 0 at (2, 2); parks 1 to 5 hexes below it.
  buildUnits({combat(2, 2), combat(2, 4), combat(2, 5), combat(2, 5), combat(2, 7)});
  unit(0).troopQuality = 1;
  makeCurrent(operationOver({{kSubStandardPark, 2, 3},
                             {kSubStandardPark, 2, 4},
                             {kSubStandardPark, 2, 5},
                             {kSubStandardPark | kKeyDefensiveHex | kHexClassPrimary, 2, 6},
                             {kSubStandardPark, 2, 7}}),
              {0});
  for (const int other : {0, 1, 2, 3}) finish(other);  // unit 4, at (2, 7), has not finished

  struct Case {
    int row;
    int32_t park;
  };
  const std::vector<Case> cases{
      {3, 12000 + 390},              // empty, 1 hex away
      {4, 11400 + 380},              // one finished unit
      {5, 0},                        // two finished units
      {6, 12000 + 360 + 800 + 600},  // key defensive, primary
      {7, 12000 + 350},              // a unit that has not finished does not count
  };
  SupportPlacement placement = beginSupportPlacement(0, kSupportOrdinary);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(valueOf(placement, 2, c.row).subStandardPark, c.park);
  }
  EXPECT_EQ(positionSupport(0, kSupportOrdinary), FOLLOW_UP_NONE);
  EXPECT_EQ(orderedTarget(), (Target{2, 6}));

  // A combat unit of better quality has no park.
  unit(0).troopQuality = 2;
  SupportPlacement better = beginSupportPlacement(0, kSupportOrdinary);
  EXPECT_EQ(valueOf(better, 2, 3).subStandardPark, 0);
}

TEST_F(SupportPositionTest, ABridgingUnitThatFoundAPontoonSiteLaysItWhereverItGoes) {
  // The pontoon site is far from the enemy (4500); the unit attaches and
  // prefers the finished combat unit at (2, 4) (10000).
  buildUnits({support(2, 2), combat(2, 4)});
  unit(0).supportAction = 1;
  unit(0).refitAttachKind = 1;
  makeCurrent(operationOver({{kPontoonDeployment, 2, 3}, {0, 2, 4}}), {0});
  setEnemyDistance(2, 3, 255);
  finish(0);
  finish(1);

  SupportPlacement placement = beginSupportPlacement(0, kSupportOrdinary);
  EXPECT_EQ(valueOf(placement, 2, 3).role, 4500);
  EXPECT_EQ(valueOf(placement, 2, 4).placement, 10000);

  EXPECT_EQ(positionSupport(0, kSupportOrdinary), FOLLOW_UP_PONTOON);
  EXPECT_EQ(orderedTarget(), (Target{2, 4}));

  // Another bridging unit's pontoon on the site leaves it to that unit.
  buildUnits({support(2, 2), combat(2, 4), support(2, 3)});
  unit(0).supportAction = 1;
  unit(2).supportAction = 1;
  unit(2).pontoonLaid = 1;
  makeCurrent(operationOver({{kPontoonDeployment, 2, 3}, {0, 2, 4}}), {0});
  EXPECT_EQ(positionSupport(0, kSupportOrdinary), FOLLOW_UP_NONE);
}

TEST_F(SupportPositionTest, AUnitWithNothingToDoStaysInsideTheAreaAndHeadsForItFromOutside) {
  struct Case {
    const char* name;
    bool ownHexInArea;
    Target target;
  };
  // The area's other hex lies beyond this turn's move; a no-go hex is no
  // candidate.
  const std::vector<Case> cases{
      {"inside the area", true, {0, 0}},
      {"outside the area", false, {2, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({support(2, 1)});
    unit(0).operationPoints = 5;
    unit(0).extraOperationPoints = 0;
    std::vector<AiAreaHex> area{{0, 2, 7}};
    if (c.ownHexInArea) area.push_back({kNoGoArea, 2, 1});
    makeCurrent(operationOver(area), {0});
    finish(0);
    resetSelectedStack();
    EXPECT_EQ(positionSupport(0, kSupportOrdinary), FOLLOW_UP_NONE);
    EXPECT_EQ(orderedTarget(), c.target);
    // Inside the area no search looked beyond this turn's move for the
    // cheapest area hex (which would be its own hex anyway).
    EXPECT_EQ(pathCostAt(2, 7) != 0, !c.ownHexInArea);
  }
}

TEST_F(SupportPositionTest, APoliticalParkIsWorthNothingWhereAFinishedPoliticalUnitStandsOrHeads) {
  struct Case {
    const char* name;
    void (*change)();
    int32_t value;
  };
  // Unit 0 at (2, 2), unit 1 at (2, 5) (the park, 3 hexes away), unit 2 at (2,
  // 7).
  const std::vector<Case> cases{
      {"the political unit there has not finished", [] {}, 29700},
      {"a finished political unit stands there", [] { finish(1); }, 0},
      {"the finished unit there is no political unit",
       [] {
         finish(1);
         unit(1).supportAction = 3;
       },
       29700},
      {"another finished political unit heads there",
       [] {
         finish(2);
         unit(2).moveTargetColumn = 2;
         unit(2).moveTargetRow = 5;
       },
       0},
      {"it heads there itself from an earlier move",
       [] {
         unit(0).moveTargetColumn = 2;
         unit(0).moveTargetRow = 5;
       },
       0},
      {"the one heading there has not finished",
       [] {
         unit(2).moveTargetColumn = 2;
         unit(2).moveTargetRow = 5;
       },
       29700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({support(2, 2), support(2, 5), support(2, 7)});
    for (const int index : {0, 1, 2}) unit(index).supportAction = kSupportActionPolitical;
    finish(0);
    c.change();
    EXPECT_EQ(politicalParkValue(0, 2, 5), c.value);
  }
  EXPECT_EQ(politicalParkValue(0, 40, 5), 0);
  EXPECT_EQ(politicalParkValue(-1, 2, 5), 0);
}

TEST_F(SupportPositionTest, APoliticalUnitGoesToTheLastFreeParkItReaches) {
  struct Case {
    const char* name;
    bool lastParkTaken;
    Target target;
  };
  const std::vector<Case> cases{
      {"the last park, though farther", false, {2, 5}},
      {"the last free one", true, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({support(2, 2), support(2, 5)});
    unit(0).supportAction = kSupportActionPolitical;
    unit(1).supportAction = kSupportActionPolitical;
    // The hex below it is an HQ park, worth more than either political park's
    // own (unchanged) value.
    makeCurrent(operationOver({{kPoliticalPark, 2, 3}, {kPoliticalPark, 2, 5}, {kHqPark, 2, 4}}), {0});
    finish(0);
    if (c.lastParkTaken) finish(1);
    resetSelectedStack();
    EXPECT_EQ(positionSupport(0, kSupportPolitical), FOLLOW_UP_NONE);
    EXPECT_EQ(orderedTarget(), c.target);
  }
}

TEST_F(SupportPositionTest, AnEngineerHeadsForTheBridgeToRepair) {
  // A blown bridge north of (3, 3); the repairer at (3, 6), outside the
  // area, values hexes by their nearness to it, 10 a hex.
  buildUnits({support(3, 6)}, true);
  unit(0).canRepairBridge = 1;
  AiOperationRecord operation = operationOver({{kBridgeActionHere, 3, 3}, {0, 3, 5}}, 2);
  operation.bridgeAction = 2;
  makeCurrent(operation, {0});
  finish(0);

  SupportPlacement placement = beginSupportPlacement(0, kSupportBridgeRepairer);
  EXPECT_EQ(valueOf(placement, 3, 5).repair, (40 - 2) * 10);
  EXPECT_EQ(valueOf(placement, 3, 3).repair, 400);
  EXPECT_EQ(positionSupport(0, kSupportBridgeRepairer), FOLLOW_UP_NONE);
  EXPECT_EQ(orderedTarget(), (Target{3, 3}));
}

TEST_F(SupportPositionTest, TheOperationsActivityPullsTowardsItsObjectiveOrItsEnemy) {
  // Unit 0, of 2 steps, at (2, 2), a primary hex with the enemy 3 away; a
  // finished combat unit at (2, 5); the enemy holds the objective at (2, 6).
  struct Case {
    const char* name;
    uint8_t activity;
    int row;
    int32_t value;
  };
  const std::vector<Case> cases{
      {"assault: closing on the objective", 0, 3, 1 + 1000 - 30},
      {"probe: the finished unit 1 hex away", 1, 3, 1 + 1000 - 30 - 10},
      // Itself finished in its hex: 20 a step, 10 a finished unit.
      {"probe: its own hex", 1, 2, 1 + 60 + 1000 - 40 - 40 - 10},
      {"defend: class and enemy nearness", 2, 2, 1 + 60 + 70},
      {"defend: beside a finished unit", 2, 4, 1 - 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({{.unitType = kUnitTypeSupport, .column = 2, .row = 2, .steps = 2}, combat(2, 5)});
    makeCurrent(operationOver({{kHexClassPrimary, 2, 2}, {0, 2, 3}, {0, 2, 4}, {0, 2, 6}}, c.activity), {0});
    setEnemyDistance(2, 2, 3);
    ObjectiveRecord objective;
    objective.column = 2;
    objective.row = 6;
    gameDatabase().objectives.push_back(objective);
    setHexField(cell(2, 6), kControl, kControlSide2);
    finish(0);
    finish(1);

    SupportPlacement placement = beginSupportPlacement(0, kSupportOrdinary);
    EXPECT_EQ(valueOf(placement, 2, c.row).activity, c.value);
    EXPECT_FALSE(valueOf(placement, 2, 6).candidate);  // held by the enemy
  }
}

TEST_F(SupportPositionTest, HostileUnitsAndHexesAreNoCandidates) {
  buildUnits({support(2, 2)});
  makeCurrent(operationOver({{0, 2, 3}}), {0});
  EXPECT_EQ(positionSupport(-1, kSupportOrdinary), FOLLOW_UP_NONE);
  EXPECT_EQ(positionSupport(50, kSupportOrdinary), FOLLOW_UP_NONE);
  SupportPlacement placement = beginSupportPlacement(0, kSupportOrdinary);
  EXPECT_FALSE(valueOf(placement, 40, 3).candidate);
  EXPECT_FALSE(valueOf(placement, -1, 3).candidate);
  EXPECT_TRUE(valueOf(placement, 2, 3).candidate);
  SupportPlacement none = beginSupportPlacement(50, kSupportOrdinary);
  EXPECT_FALSE(valueOf(none, 2, 3).candidate);
}

}  // namespace
}  // namespace vostrel::test
