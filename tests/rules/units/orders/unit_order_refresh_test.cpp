/*
 * Checks what an order to a unit refreshes on screen, depending on whether the unit belongs to the
 * selected stack. The fixture puts one unit into the shared selection record at (2, 2) and leaves
 * a second one at (3, 3) out of it. Each test then passes a unit index to refreshAfterUnitOrder
 * and reads the effects back from the hex, the recording view or the selection.
 */
#include "rules/units/orders/unit_order_refresh.h"

#include <gtest/gtest.h>

#include "rules/arrivals/arrivals_fixture.h"
#include "rules/map/selection/selected_stack.h"

using namespace vostrel;
using vostrel::test::ArrivalsTest;

namespace {

class UnitOrderRefreshTest : public ArrivalsTest {
protected:
  void SetUp() override {
    ArrivalsTest::SetUp();
    inStack = addUnit(kSideAxis, 0, 2, 2);
    elsewhere = addUnit(kSideAxis, 0, 3, 3);
    StackMoveRecord& stack = selectedStack();
    stack.selected = 1;
    stack.units[0] = static_cast<int16_t>(inStack);
    stack.startCol = 2;
    stack.startRow = 2;
    body.column = 2;
    body.row = 2;
  }
  void TearDown() override {
    // The selection is shared state outside the fixture, so it would carry over into the next test
    // if it were not cleared here.
    resetSelectedStack();
    ArrivalsTest::TearDown();
  }

  int inStack = -1;
  int elsewhere = -1;
  UnitOrderBody body;
};

TEST_F(UnitOrderRefreshTest, AUnitOutsideTheSelectionChangesNothingOnScreen) {
  EXPECT_EQ(refreshAfterUnitOrder(body, static_cast<int16_t>(elsewhere)), 0);
  EXPECT_EQ(refreshAfterUnitOrder(body, -1), 0);
  EXPECT_TRUE(view.requests.empty());
  EXPECT_EQ(hexField(cell(2, 2), kRedraw), 0);
}

TEST_F(UnitOrderRefreshTest, AUnitInTheSelectionRedrawsItsHexAndPanels) {
  EXPECT_EQ(refreshAfterUnitOrder(body, static_cast<int16_t>(inStack)), 1);
  EXPECT_EQ(hexField(cell(2, 2), kRedraw), 1);
  using Request = test::RecordingMapView::Request;
  EXPECT_EQ(view.requests, (std::vector<Request>{{12, 1}, {13, 1}}));
  // A unit that does not move with the stack leaves the selection as it was.
  EXPECT_EQ(selectedStack().units[0], inStack);
  EXPECT_EQ(selectedStack().movingUnits[0], -1);
}

TEST_F(UnitOrderRefreshTest, AMovingUnitHasItsStackPickedAgain) {
  selectedStack().movingUnits[0] = static_cast<int16_t>(inStack);
  // A wrong start column is planted, so the 2 expected below can only come from picking the stack
  // again.
  selectedStack().startCol = 0;
  EXPECT_EQ(refreshAfterUnitOrder(body, static_cast<int16_t>(inStack)), 1);
  EXPECT_EQ(selectedStack().startCol, 2);
  EXPECT_EQ(selectedStack().units[0], inStack);
}

}  // namespace
