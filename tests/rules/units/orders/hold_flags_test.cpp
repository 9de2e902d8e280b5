/*
 * Checks two toggles: one holds or frees a whole formation through doneFlag, the other flips a
 * single unit's holdPosition. The formation toggle returns 1 when it holds the units and 0 when it
 * frees them; with its second argument true it gives the answer without acting. The single toggle
 * works only on a unit of the current selection.
 */
#include "rules/units/orders/hold_flags.h"

#include <gtest/gtest.h>

#include "rules/map/selection/stack_selection.h"
#include "rules/units/orders/unit_order_fixture.h"

using namespace vostrel;
using vostrel::test::UnitOrderTest;

namespace {

// Formation 0: a headquarters at (2, 2) and two units in its entry slots (one
// in the first entry, one in the last slot of the last entry); an outsider at
// (3, 3) belongs to no formation.
class HoldFlagsTest : public UnitOrderTest {
protected:
  void SetUp() override {
    UnitOrderTest::SetUp();
    hq = addUnit(kSideAxis, 0, 2, 2);
    first = addUnit(kSideAxis, 0, 2, 2);
    last = addUnit(kSideAxis, 0, 1, 1);
    outsider = addUnit(kSideAxis, 0, 3, 3);
    FormationRecord formation;
    formation.hqUnit = static_cast<int16_t>(hq);
    formation.entrySlots[0][0] = static_cast<int16_t>(first);
    // The far corner of the entry table, so a scan that stopped short would miss this unit.
    formation.entrySlots[7][11] = static_cast<int16_t>(last);
    gameDatabase().formations.push_back(formation);
    for (int member : {hq, first, last}) unit(member).formationIndex = 0;
  }

  std::vector<uint8_t> doneFlags() const {
    // The order is headquarters, first, last, outsider; the expected lists below rely on it.
    return {unit(hq).doneFlag, unit(first).doneFlag, unit(last).doneFlag, unit(outsider).doneFlag};
  }

  int hq = -1;
  int first = -1;
  int last = -1;
  int outsider = -1;
};

TEST_F(HoldFlagsTest, AskingOnlyAnswersReleaseWhenOneUnitIsHeldAndChangesNothing) {
  unit(last).doneFlag = 1;
  // One held member is enough for the answer 0, even when the question is put through the
  // headquarters, which is not held.
  EXPECT_EQ(toggleFormationHold(static_cast<int16_t>(hq), true), 0);
  EXPECT_EQ(doneFlags(), (std::vector<uint8_t>{0, 0, 1, 0}));
  EXPECT_TRUE(view.requests.empty());
}

TEST_F(HoldFlagsTest, TogglingHoldsEveryUnitOfTheFormationThenFreesThem) {
  EXPECT_EQ(toggleFormationHold(static_cast<int16_t>(hq), false), 1);
  EXPECT_EQ(doneFlags(), (std::vector<uint8_t>{1, 1, 1, 0}));
  EXPECT_EQ(selectedStack().startCol, 2);
  EXPECT_EQ(selectedStack().startRow, 2);
  // All members are held now, so the same call frees them.
  EXPECT_EQ(toggleFormationHold(static_cast<int16_t>(hq), false), 0);
  EXPECT_EQ(doneFlags(), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(HoldFlagsTest, AUnitOfNoFormationHoldsNothing) {
  // The result 0 also means "freed", so the flags are checked as well to show that nothing was
  // held.
  for (int16_t index : {static_cast<int16_t>(outsider), int16_t{-1}, int16_t{60}}) {
    EXPECT_EQ(toggleFormationHold(index, false), 0);
  }
  EXPECT_EQ(doneFlags(), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(HoldFlagsTest, OnlyAUnitOfTheSelectionTogglesItsPosition) {
  // Nothing has been selected yet, so the toggle is ignored.
  toggleUnitHoldPosition(static_cast<int16_t>(outsider));
  EXPECT_EQ(unit(outsider).holdPosition, 0);
  selectStackAt(2, 2, first);
  toggleUnitHoldPosition(static_cast<int16_t>(first));
  EXPECT_EQ(unit(first).holdPosition, 1);
  toggleUnitHoldPosition(static_cast<int16_t>(first));
  EXPECT_EQ(unit(first).holdPosition, 0);
}

}  // namespace
