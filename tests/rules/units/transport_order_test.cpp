/*
 * Checks that ordering road transport spends one of the country's trucks and that undoing the
 * order returns it. The order leaves an undo snapshot with a copy of the unit and the order body,
 * and the undo works from that body.
 */
#include <gtest/gtest.h>

#include "rules/units/orders/transport_boarding.h"
#include "rules/units/orders/unit_order_fixture.h"

using namespace vostrel;
using vostrel::test::UnitOrderTest;

namespace {

// An Axis unit of country 0 at (2, 2) that can act; country 0 has two trucks
// left this turn. Another unit keeps an undo mark.
class TransportOrderTest : public UnitOrderTest {
protected:
  void SetUp() override {
    UnitOrderTest::SetUp();
    gameDatabase().countries[0].moveRoad = 9;
    gameDatabase().countries[0].turnTable[1][4] = 2;
    boarding = addUnit(kSideAxis, 0, 2, 2);
    unit(boarding).canAct = 1;
    other = addUnit(kSideAxis, 0, 3, 3);
    unit(other).undoMark = 1;
  }

  static uint8_t trucksLeft() { return gameDatabase().countries[0].turnTable[1][4]; }

  int boarding = -1;
  int other = -1;
};

// The unit's 9 operation points come from the country's moveRoad. The snapshot's copy still has
// transport mode 0, so it was taken before loading. The undo mark moves to this unit and is
// cleared on the other one.
TEST_F(TransportOrderTest, TheOrderLoadsTheUnitAndUndoGivesTheTruckBack) {
  issueLoadTransport(static_cast<int16_t>(boarding), 1);
  EXPECT_EQ(unit(boarding).transportMode, 1);
  EXPECT_EQ(unit(boarding).operationPoints, 9);
  EXPECT_EQ(trucksLeft(), 1);
  const UndoSnapshot& snapshot = undoSnapshot();
  EXPECT_EQ(snapshot.kind, 4);
  EXPECT_EQ(snapshot.orderBody.value, 4);
  EXPECT_EQ(snapshot.orderBody.transportKind, 1);
  EXPECT_EQ(snapshot.unitCopy.transportMode, 0);
  EXPECT_EQ(unit(boarding).undoMark, 1);
  EXPECT_EQ(unit(other).undoMark, 0);

  undoLoadTransport(snapshot.orderBody);
  EXPECT_EQ(trucksLeft(), 2);
}

// Transport kind 4 and unit index 50 each stop the undo by themselves, so the count stays at 2.
TEST_F(TransportOrderTest, AnUndoNamingNoUnitOrNoTransportGivesNothingBack) {
  UnitOrderBody body;
  body.unitIndex = static_cast<int16_t>(boarding);
  body.transportKind = 4;
  undoLoadTransport(body);
  body.unitIndex = 50;
  body.transportKind = 1;
  undoLoadTransport(body);
  EXPECT_EQ(trucksLeft(), 2);
}

}  // namespace
