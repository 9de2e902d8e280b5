/*
 * Checks the status that unitTransportStatus gives a unit asking for a transport of kind 1
 * (truck), 2 (train) or 3 (ship). The tests expect 0 when the unit's class or the kind rules it
 * out, 1 when the kind fits but the hex, the turn's supply of transports or the unit's readiness
 * does not, and 2 when nothing is in the way. The fixture starts with a truck request that gives
 * 2, and each test takes away or adds one condition at a time.
 */
#include "rules/units/orders/unit_transport.h"

#include <gtest/gtest.h>

#include "rules/units/unit_rules_fixture.h"

using namespace vostrel;
using vostrel::test::UnitRulesTest;

namespace {

constexpr int kRoadColumn = 4;
constexpr int kRoadRow = 4;  // the minor road; (4, 6) has none

// Turn 1, country 0 with one truck, train and ship left; the unit may act.
class UnitTransportTest : public UnitRulesTest {
protected:
  void SetUp() override {
    UnitRulesTest::SetUp();
    gameState().turn = 1;
    for (int column = 4; column <= 6; ++column) gameDatabase().countries[0].turnTable[1][column] = 1;
    unit(kCombat).canAct = 1;
    unit(kCombat).transport = 7;
  }
};

TEST_F(UnitTransportTest, TheUnitsClassesMustIncludeTheKind) {
  struct Case {
    uint8_t transport;
    int kind;
    int status;
  };
  // The class is a code and not a set of bits: 3 gives 0 for kind 1, while 4 and 5 give 2. Kinds 2
  // and 3 stop at 1 here because the hex has neither a railroad nor a lane yet.
  const Case cases[] = {{0, 1, 0}, {1, 1, 2}, {2, 1, 0}, {3, 1, 0}, {4, 1, 2}, {5, 1, 2}, {6, 1, 0}, {7, 1, 2},
                        {1, 2, 0}, {2, 2, 1}, {4, 2, 1}, {5, 2, 0}, {6, 2, 1}, {7, 2, 1}, {3, 3, 1}, {4, 3, 0}};
  for (const Case& test : cases) {
    unit(kCombat).transport = test.transport;
    EXPECT_EQ(unitTransportStatus(kCombat, test.kind, false, false), test.status)
        << int{test.transport} << " asking for " << test.kind;
  }
}

TEST_F(UnitTransportTest, TrucksAndShipsCannotTakeTrainsEvenOnARailHex) {
  unit(kCombat).transport = 5;
  // With the railroad in place, the 0 can only come from class 5; a missing railroad would give 1.
  setHexField(cell(kRoadColumn, kRoadRow), kRailroad, 1);
  EXPECT_EQ(unitTransportStatus(kCombat, 2, false, false), 0);
}

TEST_F(UnitTransportTest, TrucksNeedARoadOnTheHex) {
  unit(kCombat).transport = 5;
  EXPECT_EQ(unitTransportStatus(kCombat, 1, false, false), 2);
  unit(kCombat).row = 6;
  EXPECT_EQ(unitTransportStatus(kCombat, 1, false, false), 1);
  setHexField(cell(4, 6), kMajorRoad, 1);
  EXPECT_EQ(unitTransportStatus(kCombat, 1, false, false), 2);
}

TEST_F(UnitTransportTest, TrainsNeedARailroadAndShipsALane) {
  setHexField(cell(kRoadColumn, kRoadRow), kRailroad, 1);
  EXPECT_EQ(unitTransportStatus(kCombat, 2, false, false), 2);
  EXPECT_EQ(unitTransportStatus(kCombat, 3, false, false), 1);
  gameDatabase().terrainTypes[21].laneRule = 10;
  setHexField(cell(kRoadColumn, kRoadRow), laneFlagField(1), 1);
  EXPECT_EQ(unitTransportStatus(kCombat, 3, false, false), 2);
}

TEST_F(UnitTransportTest, NoTransportLeftThisTurnUnlessNotCounted) {
  gameDatabase().countries[0].turnTable[1][4] = 0;
  EXPECT_EQ(unitTransportStatus(kCombat, 1, false, false), 1);
  EXPECT_EQ(unitTransportStatus(kCombat, 1, false, true), 2);
  // The count is looked up by the current turn. Turn 1 gets its truck back, but in turn 2 that
  // must not help.
  gameState().turn = 2;
  gameDatabase().countries[0].turnTable[1][4] = 1;
  EXPECT_EQ(unitTransportStatus(kCombat, 1, false, false), 1);
}

TEST_F(UnitTransportTest, ForceSkipsTheClassesAndTheReadiness) {
  unit(kCombat).transport = 0;
  unit(kCombat).canAct = 0;
  // Three obstacles are set at once and force passes them together. They are then lifted one by
  // one, and the status stays at 1 until the last one is gone.
  unit(kCombat).movedThisTurn = 1;
  EXPECT_EQ(unitTransportStatus(kCombat, 1, true, false), 2);
  unit(kCombat).transport = 1;
  EXPECT_EQ(unitTransportStatus(kCombat, 1, false, false), 1);
  unit(kCombat).canAct = 1;
  EXPECT_EQ(unitTransportStatus(kCombat, 1, false, false), 1);
  unit(kCombat).movedThisTurn = 0;
  EXPECT_EQ(unitTransportStatus(kCombat, 1, false, false), 2);
}

TEST_F(UnitTransportTest, AKindOutsideOneToThreeIsNoTransport) {
  EXPECT_EQ(unitTransportStatus(kCombat, 0, true, true), 0);
  EXPECT_EQ(unitTransportStatus(kCombat, 4, true, true), 0);
}

}  // namespace
