/*
 * Checks how a headquarters values hexes, picks one and is moved, one headquarters a call. Values
 * come from a prepared placement, which also holds the park that pulls the unit, and are compared
 * either with a full sum or as a difference between two readings. The choice of a position orders
 * the move and hands back a follow-up; hqMove keeps that follow-up as pending and settles it at
 * its next call, which is how an exit position comes to be held.
 */
#include "ai/moves/rear/hq_move.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ai/moves/rear/rear_move_fixture.h"
#include "data/records/forces/oma_record.h"

namespace vostrel::test {
namespace hq_move_test {
namespace {

constexpr SmallMapUnit hqAt(int column, int row) {
  return {.unitType = kUnitTypeHeadquarters, .column = column, .row = row};
}

class HqMoveTest : public RearMoveTest {
protected:
  // Prepares a new placement for each reading and drops the exit flag; tests that need the flag
  // call hqHexValue themselves.
  static int32_t valueAt(int unit, int column, int row) {
    const std::optional<HqPlacement> placement = prepareHqPlacement(unit);
    if (!placement) return -99999;
    const std::optional<HqHexValue> value = hqHexValue(*placement, column, row);
    return value ? value->value : -99999;
  }

  // Side 1's OMA in slot 0, in force, with one position.
  static void addExitPosition(int column, int row) {
    // The first index is the side and the second the slot.
    OmaRecord& oma = gameDatabase().omas[1][0];
    oma.active = 1;
    oma.positionColumn[0] = static_cast<uint8_t>(column);
    oma.positionRow[0] = static_cast<uint8_t>(row);
  }
};

// ---- the distance from the enemy ----

TEST_F(HqMoveTest, TheEnemyDistanceAHeadquartersLikesGrowsWithTheOperationsCaution) {
  // Distances 1 and 2 cost 200 and 100. From 3 on each hex is worth 8, as in 3 x 8 = 24 or 8 x 8 =
  // 64, until the distance the operation likes gives a flat 80: 4 in an assault, 6 in a probe, 9
  // in a defence. A distance of 0 adds nothing.
  struct Case {
    uint8_t activity;
    int enemyDistance;
    int32_t term;  // beside 500 for the area and 1
  };
  const std::vector<Case> cases = {
      {kAssault, 1, -200}, {kAssault, 2, -100}, {kAssault, 3, 24}, {kAssault, 4, 80},
      {kProbe, 5, 40},     {kProbe, 6, 80},     {kDefend, 8, 64},  {kDefend, 9, 80},
      {kDefend, 255, 80},  {kDefend, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.activity} << " at " << c.enemyDistance);
    buildUnits({hqAt(2, 2)});
    makeCurrent(c.activity, {{0, 4, 4}}, {0});
    setEnemyDistance(4, 4, c.enemyDistance);
    EXPECT_EQ(valueAt(0, 4, 4), 501 + c.term);
  }
}

TEST_F(HqMoveTest, AnHqParkIsWorthAThousandOnlyBeyondTheOperationsDistance) {
  // Too near the enemy a park is worth 100 instead of 1000: a probe gets the 1000 at 3 but not at
  // 2, an assault already at 1, a defence at 6 but not at 1. The last term of each sum is the
  // enemy distance, 3 x 8 = 24 or 6 x 8 = 48.
  struct Case {
    uint8_t activity;
    int enemyDistance;
    int32_t value;
  };
  // 500 in the area, 1, 5 x 1000 on the park itself, then the park and the enemy distance.
  const std::vector<Case> cases = {
      {kProbe, 3, 5501 + 1000 + 24},
      {kProbe, 2, 5501 + 100 - 100},
      {kAssault, 1, 5501 + 1000 - 200},
      {kDefend, 1, 5501 + 100 - 200},
      {kDefend, 6, 5501 + 1000 + 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.activity} << " at " << c.enemyDistance);
    buildUnits({hqAt(2, 2)});
    makeCurrent(c.activity, {{kHqPark, 4, 4}}, {0});
    setEnemyDistance(4, 4, c.enemyDistance);
    EXPECT_EQ(valueAt(0, 4, 4), c.value);
  }
}

TEST_F(HqMoveTest, TheNearerParkPullsEveryHexFiveAHex) {
  buildUnits({hqAt(2, 1)});
  // The farther park is listed first, so that taking the first one found would fail; (2, 4) is 3
  // hexes from the unit.
  makeCurrent(kProbe, {{kHqPark, 6, 6}, {kHqPark, 2, 4}, {0, 2, 5}, {0, 2, 6}}, {0});
  const std::optional<HqPlacement> placement = prepareHqPlacement(0);
  ASSERT_TRUE(placement);
  EXPECT_EQ(placement->parkColumn, 2);
  EXPECT_EQ(placement->parkRow, 4);
  const auto value = [&](int column, int row) {
    return hqHexValue(*placement, column, row).value_or(HqHexValue{}).value;
  };
  // The pull is 5 x (1000 - distance to the park): (2, 5) is one hex off and (2, 6) two, a
  // difference of 5.
  EXPECT_EQ(value(2, 5) - value(2, 6), 5);
  EXPECT_EQ(value(3, 4) + 500 - value(2, 6), 5);  // one hex from the park, outside the area
  // As a park the hex still gets its own 1000, and 80 for the enemy distance, but the pull is
  // measured to (2, 4), 4 hexes away.
  EXPECT_EQ(value(6, 6), 501 + 1000 + 80 + 5 * (1000 - 4));  // the farther park pulls nothing
}

TEST_F(HqMoveTest, FinishedCombatUnitsAddTenForEachFinishedStepOnTheHex) {
  struct Case {
    const char* name;
    bool combatFinished;
    bool supportFinished;
    int32_t gain;
  };
  // With a finished combat unit present the support unit's steps count too: 10 x (3 + 2) = 50. The
  // support unit alone adds nothing, however many steps it has.
  const std::vector<Case> cases = {
      {"both finished", true, true, 50},
      {"only the support unit", false, true, 0},
      {"only the combat unit", true, false, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({hqAt(2, 2), {.column = 4, .row = 4, .steps = 3},
                {.unitType = kUnitTypeSupport, .column = 4, .row = 4, .steps = 2}});
    makeCurrent(kProbe, {{0, 4, 4}}, {0});
    // Read while neither unit is finished, so their mere presence is in both readings and cancels
    // out.
    const int32_t before = valueAt(0, 4, 4);
    if (c.combatFinished) finish(1);
    if (c.supportFinished) finish(2);
    EXPECT_EQ(valueAt(0, 4, 4) - before, c.gain);
  }
}

TEST_F(HqMoveTest, EnemyHeldFullAndNoGoHexesAreNotValued) {
  struct Case {
    const char* name;
    void (*prepare)();
  };
  const std::vector<Case> cases = {
      {"held by the enemy", [] { setHexField(cell(4, 4), kControl, kControlSide2); }},
      {"full", [] { gameDatabase().sideRules.axisRules.stackLimit = 1; }},
      {"no-go", [] { cell(4, 4).words[kAiMarkWord] = kNoGoArea; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({hqAt(2, 2), {.column = 4, .row = 4}});
    makeCurrent(kProbe, {{0, 4, 4}}, {0});
    // Changes the hex or the limit only after the area is current; the unit already on (4, 4)
    // fills the hex when the limit is 1.
    c.prepare();
    const std::optional<HqPlacement> placement = prepareHqPlacement(0);
    // The placement is still made in all three cases; it is the single hex that is refused.
    ASSERT_TRUE(placement);
    EXPECT_FALSE(hqHexValue(*placement, 4, 4).has_value());
  }
}

// ---- the destination ----

TEST_F(HqMoveTest, WithNothingToStandOnInReachItHeadsForTheCheapestAreaHexBelowAThousand) {
  struct Case {
    const char* name;
    std::vector<AiAreaHex> area;
    int column;  // the move ordered, (0, 0) none
    int row;
  };
  // Every hex costs 125 operation points to enter: (1, 9) 1000 from (1, 1).
  const std::vector<Case> cases = {
      {"the cheapest", {{0, 1, 9}, {0, 1, 6}, {0, 1, 8}}, 1, 6},
      {"a thousand is too dear", {{0, 1, 9}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The map is laid out by hand for its ten rows and dear terrain, so the turn and the side to
    // move have to be set here as well.
    SmallMapLayout layout;
    layout.rows = 10;
    layout.playArea = {0, 8, 0, 10};
    layout.terrainRows = std::vector<std::string>(10, "22222222");
    layout.terrainCosts = {{.terrainType = 2, .goodCost = 125, .badCost = 125}};
    layout.units = {hqAt(1, 1)};
    buildSmallMap(layout);
    gameState().turn = 1;
    gameState().sideToMove = 1;
    // 12 points pay for no hex at 125, so nothing is in reach. The costs from (1, 1) are then 625
    // for (1, 6), 875 for (1, 8) and 1000 for (1, 9), which is already too much.
    unit(0).operationPoints = 12;
    unit(0).unitOps = 127;  // no single step is too dear for it
    makeCurrent(kProbe, c.area, {0});
    cell(1, 1).words[kAiMarkWord] = kNoGoArea;  // its own hex is no place to stay

    // The follow-up is the same whether or not a move was ordered; only the target tells the two
    // cases apart.
    EXPECT_EQ(chooseHqPosition(0), FOLLOW_UP_NONE);
    EXPECT_TRUE(movedTo(0, c.column, c.row));
  }
}

TEST_F(HqMoveTest, ADefendingHeadquartersHeadsForItsParkBeyondReach) {
  struct Case {
    uint8_t activity;
    bool toThePark;
  };
  // The park is 6 hexes away and the unit has 5 points, so only the defence may aim for it
  // directly.
  for (const Case c : {Case{kDefend, true}, Case{kProbe, false}}) {
    SCOPED_TRACE(int{c.activity});
    buildUnits({hqAt(2, 1)});
    unit(0).operationPoints = 5;
    unit(0).extraOperationPoints = 0;
    makeCurrent(c.activity, {{kHqPark, 2, 7}}, {0});
    chooseHqPosition(0);
    EXPECT_EQ(movedTo(0, 2, 7), c.toThePark);
    // The probe orders a move as well, just not to the park.
    EXPECT_NE(unit(0).moveTargetColumn, 0);
  }
}

TEST_F(HqMoveTest, AHeadquartersInSupplyStillGoesWhereNoSupplyReachesYet) {
  // Its own supply reaches out from wherever it stands next turn.
  buildUnits({hqAt(2, 2)});
  // Full supply on the unit's own hex only, so the park can win only if leaving supply does not
  // hold the unit back.
  setHexField(cell(2, 2), supplyLevelField(0), kSupplyFull);
  makeCurrent(kProbe, {{0, 2, 2}, {kHqPark, 4, 4}}, {0});
  chooseHqPosition(0);
  EXPECT_TRUE(movedTo(0, 4, 4));
}

// ---- one headquarters a call, and the exit ----

TEST_F(HqMoveTest, AnHqThatReachedAnExitPositionHoldsItAtTheNextCall) {
  struct Case {
    const char* name;
    bool arrived;
  };
  for (const Case c : {Case{"arrived", true}, Case{"stopped short", false}}) {
    SCOPED_TRACE(c.name);
    buildUnits({hqAt(2, 2)});
    // The exit hex has to beat a park within reach; it can because it is worth 30000 once it is a
    // position of the unit.
    makeCurrent(kProbe, {{kHqPark, 3, 3}, {kExitUnitsHere, 2, 6}}, {0});
    addExitPosition(2, 6);

    EXPECT_EQ(hqMove(), 0);
    EXPECT_TRUE(movedTo(0, 2, 6));
    EXPECT_EQ(pendingMove().pendingUnit, 0);
    EXPECT_EQ(pendingMove().pendingResult, FOLLOW_UP_EXIT);
    EXPECT_EQ(aiUnitMarks(0).aiFinished, 1);

    // The test places the unit itself, since the move was only ordered: row 6 is the exit
    // position, row 5 one hex short of it.
    unit(0).row = c.arrived ? 6 : 5;
    // Settling the pending exit takes a call of its own, so this one returns 0 although no
    // headquarters is left to move. The pending unit is cleared whether or not it arrived.
    EXPECT_EQ(hqMove(), 0);
    EXPECT_EQ(unit(0).holdPosition, c.arrived ? 1 : 0);
    EXPECT_EQ(pendingMove().pendingUnit, -1);
    EXPECT_EQ(hqMove(), 1);
  }
}

TEST_F(HqMoveTest, AnExitHexThatIsNoPositionOfTheUnitIsAnOrdinaryAreaHex) {
  buildUnits({hqAt(2, 2)});
  makeCurrent(kProbe, {{kExitUnitsHere, 2, 6}}, {0});
  const std::optional<HqPlacement> placement = prepareHqPlacement(0);
  ASSERT_TRUE(placement);
  // The area's exit mark alone is not enough; without a matching OMA position the hex gets the 500
  // for the area and no exit flag.
  std::optional<HqHexValue> value = hqHexValue(*placement, 2, 6);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->value, 500);
  EXPECT_FALSE(value->exit);

  // The same placement is used again, so the positions have to be looked up when the hex is
  // valued.
  addExitPosition(2, 6);
  value = hqHexValue(*placement, 2, 6);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->value, 30000);
  EXPECT_TRUE(value->exit);
}

TEST_F(HqMoveTest, OnlyHeadquartersWithOperationPointsToMoveAreTakenInListOrder) {
  buildUnits({{.unitType = kUnitTypeSupply, .column = 2, .row = 2}, hqAt(2, 3), hqAt(2, 4), hqAt(2, 5)});
  unit(1).operationPoints = 4;
  unit(1).extraOperationPoints = 0;
  makeCurrent(kProbe, {{kHqPark, 5, 5}}, {0, 1, 2, 3});
  // A stale result from another kind of move; the first call has to replace it, and an ordinary
  // destination leaves nothing pending.
  pendingMove().pendingResult = FOLLOW_UP_PONTOON;

  // Unit 0 is no headquarters and unit 1 has too few points, so the first call goes on to unit 2
  // and leaves unit 3 for the next.
  EXPECT_EQ(hqMove(), 0);
  EXPECT_EQ(aiUnitMarks(2).aiFinished, 1);
  EXPECT_TRUE(movedTo(2, 5, 5));
  EXPECT_EQ(pendingMove().pendingUnit, -1);
  EXPECT_EQ(pendingMove().pendingResult, FOLLOW_UP_NONE);
  EXPECT_EQ(hqMove(), 0);
  EXPECT_EQ(aiUnitMarks(3).aiFinished, 1);
  EXPECT_EQ(hqMove(), 1);
  EXPECT_EQ(aiUnitMarks(0).aiFinished, 0);
  EXPECT_EQ(aiUnitMarks(1).aiFinished, 0);
  EXPECT_TRUE(movedTo(0, 0, 0));
}

TEST_F(HqMoveTest, NoUnitOrNoOperationMovesNothing) {
  buildUnits({hqAt(2, 2)});
  // Unit 0 exists, but no operation is current yet, so there is nothing to prepare.
  EXPECT_FALSE(prepareHqPlacement(0).has_value());
  EXPECT_EQ(chooseHqPosition(0), FOLLOW_UP_NONE);
  makeCurrent(kProbe, {{kHqPark, 5, 5}}, {0});
  // With an operation current, an index below the list and one past its end are both turned away,
  // and unit 0 is not moved in their place.
  EXPECT_FALSE(prepareHqPlacement(-3).has_value());
  EXPECT_EQ(chooseHqPosition(77), FOLLOW_UP_NONE);
  EXPECT_TRUE(movedTo(0, 0, 0));
}

}  // namespace
}  // namespace hq_move_test
}  // namespace vostrel::test
