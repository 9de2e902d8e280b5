/*
 * Checks how a side's units and strong points are reset, through resetSideUnitsOf for one side and
 * resetSideUnits for both. A strong point names the hex of its garrison in its release fields, and
 * a unit on that hex with `arrivalStatus` 1 is the garrison. The reset uses this link in both
 * directions: a point without its garrison is destroyed, and a garrison unit without a point is
 * released. The remaining tests set marks, points and transport on units directly and check which
 * of them the reset puts back.
 */
#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/map/derived_state_fixture.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/turns/side_turn/side_unit_reset.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace {

// Side 1 moves on a 6 x 6 map it holds. Unit 0 (side 1) stands at (2, 2),
// unit 1 (side 2) at (4, 4); both move 6 a turn.
class SideUnitResetTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    SmallMapLayout layout;
    layout.columns = 6;
    layout.rows = 6;
    layout.playArea = {0, 6, 0, 6};
    layout.units = {{.side = 1, .country = 0, .column = 2, .row = 2}, {.side = 2, .country = 2, .column = 4, .row = 4}};
    buildSmallMap(layout);
    gameState().sideToMove = 1;
    // Needs the units to be built already; this is the figure `operationPoints` is filled up to.
    for (UnitRecord& record : gameDatabase().units) record.unitOps = 6;
  }

  // A placed, intact strong point of side 1 at (1, 1) whose garrison belongs
  // at (linkColumn, linkRow); (0, 0) links nothing.
  static void addStrongPoint(uint8_t linkColumn, uint8_t linkRow) {
    StrongPointRecord fort;
    fort.side = 1;
    fort.column = 1;
    fort.row = 1;
    fort.onMap = 1;
    fort.stepStates = {1, 0, 0, 0};
    fort.releaseColumn = linkColumn;
    fort.releaseRow = linkRow;
    gameDatabase().strongPoints.push_back(fort);
  }
};

struct GarrisonCase {
  const char* name;
  // False sets the link to (0, 0), as for a point that needs no garrison.
  bool linked;
  uint8_t garrisonStatus;  // `arrivalStatus` of unit 0, standing on the linked position (2, 2)
  bool destroyed;
};

class StrongPointGarrisonTest : public SideUnitResetTest, public ::testing::WithParamInterface<GarrisonCase> {};

TEST_P(StrongPointGarrisonTest, AStrongPointWithoutItsGarrisonIsDestroyed) {
  const GarrisonCase& c = GetParam();
  addStrongPoint(c.linked ? 2 : 0, c.linked ? 2 : 0);
  unit(0).arrivalStatus = c.garrisonStatus;

  resetSideUnitsOf(1);

  EXPECT_EQ(gameDatabase().strongPoints[0].destroyed, c.destroyed ? 1 : 0);
  EXPECT_EQ(isStrongPointManned(0), c.garrisonStatus == 1 && c.linked ? 1 : 0);
}

// GarrisonReleased leaves the unit on the linked hex but with status 0, which does not count as a
// garrison. NoLinkedPosition is not manned either and yet survives, because without a link there
// is no garrison to miss.
INSTANTIATE_TEST_SUITE_P(Garrisons, StrongPointGarrisonTest,
                         ::testing::Values(GarrisonCase{"Manned", true, 1, false},
                                           GarrisonCase{"GarrisonReleased", true, 0, true},
                                           GarrisonCase{"NoLinkedPosition", false, 0, false}),
                         [](const ::testing::TestParamInfo<GarrisonCase>& info) { return std::string(info.param.name); });

TEST_F(SideUnitResetTest, AnotherSidesStrongPointIsLeftToItsOwnTurn) {
  // No unit stands at (5, 5), so the point would be lost if the reset of side 1 took it in.
  addStrongPoint(5, 5);
  gameDatabase().strongPoints[0].side = 2;
  resetSideUnitsOf(1);
  EXPECT_EQ(gameDatabase().strongPoints[0].destroyed, 0);
}

TEST_F(SideUnitResetTest, AGarrisonUnitStaysFixedOnlyWhereAStrongPointLinksItsHex) {
  addStrongPoint(2, 2);
  addStrongPoint(2, 2);
  gameDatabase().strongPoints[1].destroyed = 1;
  unit(0).arrivalStatus = 1;
  // Both points link the hex of unit 0, but the destroyed one is not counted.
  EXPECT_EQ(countSideStrongPointsAt(0, 1), 1);
  EXPECT_EQ(countSideStrongPointsAt(0, 2), 0);
  resetSideUnitsOf(1);
  EXPECT_EQ(unit(0).arrivalStatus, 1);

  // The link now names (2, 3), so no point holds unit 0 at (2, 2) any longer.
  gameDatabase().strongPoints[0].releaseRow = 3;
  unit(0).arrivalStatus = 1;
  resetSideUnitsOf(1);
  EXPECT_EQ(unit(0).arrivalStatus, 0);
}

struct TransportCase {
  uint8_t mode;
  uint8_t arrivedOnTransport;
  uint8_t expected;
};

class TransportResetTest : public SideUnitResetTest, public ::testing::WithParamInterface<TransportCase> {};

TEST_P(TransportResetTest, OnlyShipsAndTransportBoardedOnArrivalCarryOn) {
  const TransportCase& c = GetParam();
  unit(0).transportMode = c.mode;
  unit(0).arrivedOnTransport = c.arrivedOnTransport;
  resetSideUnitsOf(1);
  EXPECT_EQ(unit(0).transportMode, c.expected);
}

// Mode 3 carries on by itself. Modes 1 and 2 go back to 0, except that `arrivedOnTransport` keeps
// mode 2.
INSTANTIATE_TEST_SUITE_P(Modes, TransportResetTest,
                         ::testing::Values(TransportCase{1, 0, 0}, TransportCase{2, 0, 0}, TransportCase{3, 0, 3},
                                           TransportCase{2, 1, 2}));

TEST_F(SideUnitResetTest, BothSidesGetFreshPointsButOnlyTheMovingSideIsHiddenAgain) {
  for (UnitRecord& record : gameDatabase().units) {
    record.operationPoints = 1;
    record.extraOperationPoints = 4;
    record.doneFlag = 1;
    record.aiAttackMark = 1;
    record.onNavalLane = 1;
    record.revealedByFire = 1;
  }
  // Copied after the loop, so it carries the used-up values and would show 6 operation points if
  // the reset took it in.
  gameDatabase().units.push_back(unit(0));
  unit(2).onMap = 0;  // still to arrive: not reset

  resetSideUnits();

  for (int index : {0, 1}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(unit(index).operationPoints, 6);
    EXPECT_EQ(unit(index).extraOperationPoints, 0);
    EXPECT_EQ(unit(index).doneFlag, 0);
    EXPECT_EQ(unit(index).aiAttackMark, 0);
    EXPECT_EQ(unit(index).onNavalLane, 0);
  }
  // resetSideUnits takes no side, so which unit is hidden again depends on `sideToMove`, set to 1
  // in SetUp.
  EXPECT_EQ(unit(0).revealedByFire, 0);
  EXPECT_EQ(unit(1).revealedByFire, 1);
  EXPECT_EQ(unit(2).operationPoints, 1);
}

TEST_F(SideUnitResetTest, AUnitEmbarkedOnALaneOffTheHeldMapIsAtSeaWhereTheLaneRuns) {
  // Lane 2 (status 6) runs through (2, 2), a hex without terrain.
  setHexField(cell(2, 2), kTerrain, 0);
  setHexField(cell(2, 2), laneFlagField(2), 1);
  unit(0).arrivalStatus = 6;
  resetSideUnitsOf(1);
  EXPECT_EQ(unit(0).atSea, 1);

  // On a held hex with terrain the unit is left as it is.
  unit(0).atSea = 0;
  // The test leaves the lane flag set, so the terrain is what makes the difference to the first
  // half.
  setHexField(cell(2, 2), kTerrain, 1);
  resetSideUnitsOf(1);
  EXPECT_EQ(unit(0).atSea, 0);
}

}  // namespace
}  // namespace vostrel::test
