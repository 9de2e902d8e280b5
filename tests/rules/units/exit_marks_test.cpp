/*
 * Checks toggling one unit's exit mark by its index. The mark is kept in holdPosition: one toggle
 * sets it and the next clears it, and marking also selects the stack on the unit's hex and sends
 * redraw requests to the map view. An index outside the unit list must leave the selection, the
 * view and the units as they were.
 */
#include "rules/units/orders/hold_flags.h"

#include <gtest/gtest.h>

#include "rules/map/selection/selected_stack.h"
#include "rules/units/orders/unit_order_fixture.h"

using namespace vostrel;
using vostrel::test::UnitOrderTest;

namespace {

using ExitMarksTest = UnitOrderTest;
using Request = vostrel::test::RecordingMapView::Request;

TEST_F(ExitMarksTest, MarkingSelectsTheUnitsStackAndRedrawsPanelsAndChangedHexes) {
  const int unit = addUnit(kSideAxis, 0, 3, 4);
  addUnit(kSideAxis, 0, 5, 5);
  toggleUnitExitMark(static_cast<int16_t>(unit));
  EXPECT_EQ(gameDatabase().units[static_cast<size_t>(unit)].holdPosition, 1);
  EXPECT_EQ(selectedStack().selected, 1);
  EXPECT_EQ(selectedStack().startCol, 3);
  EXPECT_EQ(selectedStack().startRow, 4);
  const std::vector<Request> wanted{{12, 1}, {13, 1}};
  ASSERT_GE(view.requests.size(), wanted.size());
  // Compares only the last two requests, so others may come before them; the size check above
  // keeps end() - 2 inside the vector.
  EXPECT_TRUE(std::equal(wanted.begin(), wanted.end(), view.requests.end() - 2));

  toggleUnitExitMark(static_cast<int16_t>(unit));
  EXPECT_EQ(gameDatabase().units[static_cast<size_t>(unit)].holdPosition, 0);
}

TEST_F(ExitMarksTest, AnIndexNamingNoUnitChangesNothing) {
  addUnit(kSideAxis, 0, 3, 4);
  for (int16_t index : {int16_t{-1}, int16_t{1}, int16_t{32000}}) {
    toggleUnitExitMark(index);
    EXPECT_EQ(selectedStack().selected, 0) << index;
  }
  EXPECT_TRUE(view.requests.empty());
  EXPECT_EQ(gameDatabase().units[0].holdPosition, 0);
}

}  // namespace
