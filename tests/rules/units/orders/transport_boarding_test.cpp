/*
 * Checks how a unit is loaded onto a road, rail or sea transport, through a whole order message
 * and through direct calls. Loading replaces the unit's operation points with the movement of the
 * transport, takes away its extra points, action and entrenchment, and normally uses up one
 * transport of the turn. In the direct calls the first flag belongs to the panel refresh and the
 * second loads without counting the transport.
 */
#include "rules/units/orders/transport_boarding.h"

#include <gtest/gtest.h>

#include "rules/arrivals/arrivals_fixture.h"
#include "rules/orders/order_codes.h"

using namespace vostrel;
using vostrel::test::ArrivalsTest;

namespace {

// An Axis unit of country 0 on a road and railway hex at (2, 2), with supply
// to draw; country 0 moves 9 by road and 15 by rail and has two of each
// transport left this turn.
class TransportBoardingTest : public ArrivalsTest {
protected:
  void SetUp() override {
    ArrivalsTest::SetUp();
    setHexField(cell(2, 2), kMinorRoad, 1);
    setHexField(cell(2, 2), kRailroad, 1);
    CountryRecord& country = gameDatabase().countries[0];
    country.moveRoad = 9;
    country.moveRail = 15;
    // The transports left this turn: kind 1 draws on column 4 and kind 2 on column 5.
    for (int column = 4; column <= 6; ++column) country.turnTable[1][column] = 2;
    boarding = addUnit(kSideAxis, 0, 2, 2);
    UnitRecord& record = unit(boarding);
    record.canAct = 1;
    record.entrenchClass = 1;
    record.carriedSupply = 2;
    record.operationPoints = 4;
    record.extraOperationPoints = 3;
  }

  UnitOrderBody loadBody(int16_t kind) const {
    UnitOrderBody body;
    body.column = 2;
    body.row = 2;
    body.unitIndex = static_cast<int16_t>(boarding);
    body.value = 4;
    body.transportKind = kind;
    return body;
  }

  int boarding = -1;
};

TEST_F(TransportBoardingTest, TheOrderLoadsTheUnitAndUsesOneTransportOfTheTurn) {
  struct Case {
    int16_t kind;
    uint8_t operationPoints;
    int column;
  };
  // The same unit is loaded twice without a reset, so the second order also shows that a unit
  // already loaded and unable to act can change its transport. The points become the country's 9
  // by road, then 15 by rail.
  for (const Case test : {Case{1, 9, 4}, Case{2, 15, 5}}) {
    execute(test::orderMessage(kOrderLoadTransport, loadBody(test.kind)));
    const UnitRecord& loaded = unit(boarding);
    EXPECT_EQ(loaded.transportMode, test.kind);
    EXPECT_EQ(loaded.operationPoints, test.operationPoints);
    EXPECT_EQ(loaded.extraOperationPoints, 0);
    EXPECT_EQ(loaded.canAct, 0);
    EXPECT_EQ(loaded.entrenchClass, 0);
    EXPECT_EQ(gameDatabase().countries[0].turnTable[1][test.column], 1) << test.kind;
  }
  // Checked after both loads, so this does not settle how much supply a single load takes.
  EXPECT_EQ(unit(boarding).carriedSupply, 0);
  EXPECT_EQ(gameDatabase().countries[0].turnTable[1][6], 2);
}

TEST_F(TransportBoardingTest, TheSendingMachineRefreshesThePanels) {
  execute(test::orderMessage(kOrderLoadTransport, loadBody(1)));
  using Request = test::RecordingMapView::Request;
  // The whole list is compared, so an added, missing or reordered refresh fails here.
  EXPECT_EQ(view.requests, (std::vector<Request>{{12, 1}, {3, 1}, {13, 2}, {2, 1}}));
}

TEST_F(TransportBoardingTest, ABodyNamingNoUnitOrNoTransportIsDropped) {
  const UnitRecord before = unit(boarding);
  UnitOrderBody noUnit = loadBody(1);
  noUnit.unitIndex = 40;
  UnitOrderBody noKind = loadBody(4);
  // Kinds 4 and 0 lie just outside the range 1 to 3. A dropped body must leave the unit as it was
  // and use no transport.
  for (const UnitOrderBody& body : {noUnit, noKind, loadBody(0)}) {
    executeLoadTransport(body, true, false);
    EXPECT_EQ(unit(boarding), before);
  }
  EXPECT_EQ(gameDatabase().countries[0].turnTable[1][4], 2);
}

TEST_F(TransportBoardingTest, ANoCountLoadLeavesTheTurnsTransportAndTheLastTruckIsNotOverdrawn) {
  executeLoadTransport(loadBody(1), false, true);
  EXPECT_EQ(gameDatabase().countries[0].turnTable[1][4], 2);
  // With none left, a counted load must stop at 0 instead of going below it.
  gameDatabase().countries[0].turnTable[1][4] = 0;
  executeLoadTransport(loadBody(1), false, false);
  EXPECT_EQ(gameDatabase().countries[0].turnTable[1][4], 0);
  EXPECT_TRUE(view.requests.empty());
}

TEST_F(TransportBoardingTest, ShipsTakeTheUnitToSeaWithItsLanesMovement) {
  TerrainTypeRecord& lane = gameDatabase().terrainTypes[kTerrainFirstLane + 3];
  lane.laneRule = 10;
  lane.moveCostGood[0] = 6;
  // The hex flags number lanes from 1, so lane index 3 is flag 4.
  setHexField(cell(2, 2), laneFlagField(4), 1);
  boardTransport(static_cast<int16_t>(boarding), 3);
  EXPECT_EQ(unit(boarding).atSea, 1);
  EXPECT_EQ(unit(boarding).shipLane, 3);
  EXPECT_EQ(unit(boarding).operationPoints, 6);
  EXPECT_EQ(unit(boarding).transportMode, 3);
  // A lane that gives no movement falls back to 20 points instead of leaving the unit stranded at
  // 0.
  lane.moveCostGood[0] = 0;
  boardTransport(static_cast<int16_t>(boarding), 3);
  EXPECT_EQ(unit(boarding).operationPoints, 20);
}

}  // namespace
