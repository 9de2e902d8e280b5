#pragma once

#include "rules/arrivals/arrivals_fixture.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/records/order_bodies.h"

namespace vostrel::test {

// The arrivals map with no undo snapshot and nothing selected before and
// after each test, since unit orders read and leave both.
class UnitOrderTest : public ArrivalsTest {
protected:
  void SetUp() override {
    ArrivalsTest::SetUp();
    clearOrderLeftovers();
  }
  void TearDown() override {
    clearOrderLeftovers();
    ArrivalsTest::TearDown();
  }

  // A unit order body as the order's sender fills it.
  static UnitOrderBody orderBody(int unit, int column, int row, int16_t value) {
    UnitOrderBody body;
    body.column = static_cast<int16_t>(column);
    body.row = static_cast<int16_t>(row);
    body.unitIndex = static_cast<int16_t>(unit);
    body.value = value;
    return body;
  }

  static void clearOrderLeftovers() {
    undoSnapshot() = UndoSnapshot{};
    resetSelectedStack();
  }
};

}  // namespace vostrel::test
