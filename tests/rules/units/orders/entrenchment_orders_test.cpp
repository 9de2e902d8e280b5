/*
 * Checks the orders to dig in, to create a fort and to leave a delay detachment. The execute
 * functions apply an order body straight to the unit and its hex, while the issue functions first
 * need a selection and a unit allowed to act, and then record an undo snapshot with the body.
 * Selection, snapshot and unit records are shared state, so a test with several cases resets what
 * the previous one spent.
 */
#include "rules/units/orders/entrenchment_orders.h"

#include <gtest/gtest.h>

#include "rules/units/orders/unit_order_fixture.h"
#include "rules/map/movement/delay_detachment.h"
#include "rules/map/selection/stack_selection.h"

using namespace vostrel;
using vostrel::test::UnitOrderTest;

namespace {

// An Axis unit at (2, 2) on its own ground that may detach, dig in and form a
// hedgehog, with supply to draw; another Axis unit at (3, 3) keeps an undo mark.
class EntrenchmentOrdersTest : public UnitOrderTest {
protected:
  void SetUp() override {
    UnitOrderTest::SetUp();
    actor = addUnit(kSideAxis, 0, 2, 2);
    UnitRecord& record = unit(actor);
    record.canAct = 1;
    record.canDetach = 1;
    record.canHedgehog = 1;
    record.carriedSupply = 2;
    other = addUnit(kSideAxis, 0, 3, 3);
    // Shows whether an issued order clears the undo marks of units other than its own.
    unit(other).undoMark = 1;
  }

  // The value tells the orders apart: 5 is the detachment, 6 the fort and 7 digging in.
  UnitOrderBody bodyWith(int16_t value) const { return orderBody(actor, 2, 2, value); }

  int actor = -1;
  int other = -1;
};

TEST_F(EntrenchmentOrdersTest, DiggingInAndAFortSetTheEntrenchmentAndSpendTheAction) {
  struct Case {
    void (*execute)(const UnitOrderBody&);
    int16_t value;
    uint8_t entrenchClass;
  };
  for (const Case test : {Case{executeDigIn, 7, 1}, Case{executeCreateFort, 6, 2}}) {
    UnitRecord& record = unit(actor);
    // The first order spends the action and a supply point, so both are given back before the
    // second. entrenchClass keeps the 1 from digging in, which the fort then raises to 2.
    record.canAct = 1;
    record.actionBits = 0;
    record.undoMark = 0;
    record.carriedSupply = 2;
    test.execute(bodyWith(test.value));
    EXPECT_EQ(record.entrenchClass, test.entrenchClass);
    EXPECT_EQ(record.canAct, 0);
    EXPECT_NE(record.actionBits & 2, 0);
    EXPECT_EQ(record.undoMark, 1);
    EXPECT_EQ(record.carriedSupply, 1);
  }
}

TEST_F(EntrenchmentOrdersTest, ADetachmentLeavesItsMarkerAndUndoTakesItAway) {
  executeDelayDetachment(bodyWith(5));
  EXPECT_EQ(hexField(cell(2, 2), kMarkerIsDetachment), 1);
  EXPECT_NE(hexField(cell(2, 2), kMarkerLevel), 0);
  EXPECT_EQ(unit(actor).canAct, 0);
  // The detachment records itself in bit 32, unlike the other two orders, which set bit 2.
  EXPECT_NE(unit(actor).actionBits & 32, 0);
  undoDelayDetachment(bodyWith(5));
  EXPECT_EQ(hexField(cell(2, 2), kMarkerLevel), 0);
  EXPECT_EQ(hexField(cell(2, 2), kMarkerIsDetachment), 0);
}

TEST_F(EntrenchmentOrdersTest, OnlyASelectedUnitShowsItsStackAgainOnTheSidePanels) {
  executeDigIn(bodyWith(7));
  EXPECT_TRUE(panels.panelStackMoves.empty());
  selectStackAt(2, 2, actor);
  // Drops anything the selection itself recorded, so what follows can come only from the
  // detachment.
  panels.panelStackMoves.clear();
  executeDelayDetachment(bodyWith(5));
  ASSERT_FALSE(panels.panelStackMoves.empty());
  EXPECT_TRUE(panels.panelStackMoves.back());
}

TEST_F(EntrenchmentOrdersTest, ABodyNamingNoUnitChangesNothing) {
  const UnitRecord before = unit(actor);
  UnitOrderBody body = bodyWith(7);
  // Past the end of the unit list, while the hex in the body is still a real one; the marker check
  // below covers that hex.
  body.unitIndex = 30;
  for (auto execute : {executeDigIn, executeCreateFort, executeDelayDetachment}) execute(body);
  undoDelayDetachment(body);
  EXPECT_EQ(unit(actor), before);
  EXPECT_EQ(hexField(cell(2, 2), kMarkerLevel), 0);
}

TEST_F(EntrenchmentOrdersTest, TheOrdersNeedASelectionAndHandleTheUndoMarksEachItsWay) {
  struct Case {
    void (*give)(int16_t);
    uint8_t entrenchClass;  // what the rule check needs
    int16_t undoKind;
    int16_t value;
    uint8_t otherMark;
  };
  // Undo kind and order value differ for two orders: the fort has kind 7 and value 6, digging in
  // kind 6 and value 7. Only the detachment clears the other unit's mark.
  for (const Case test : {Case{issueDelayDetachment, 0, 5, 5, 0}, Case{issueCreateFort, 1, 7, 6, 1},
                          Case{issueDigIn, 0, 6, 7, 1}}) {
    clearOrderLeftovers();
    // Takes away the marker that the detachment case put on the hex.
    removeDelayDetachment(2, 2);
    unit(actor).canAct = 1;
    unit(actor).entrenchClass = test.entrenchClass;
    unit(actor).undoMark = 1;
    unit(other).undoMark = 1;
    test.give(static_cast<int16_t>(actor));
    EXPECT_EQ(undoSnapshot().kind, 0) << test.value;

    selectStackAt(2, 2, actor);
    test.give(static_cast<int16_t>(actor));
    EXPECT_EQ(undoSnapshot().kind, test.undoKind);
    EXPECT_EQ(undoSnapshot().orderBody, bodyWith(test.value));
    EXPECT_EQ(unit(other).undoMark, test.otherMark) << test.value;
    // The copy holds the actor's mark as it was when the snapshot was taken: still 1 for the
    // detachment, already cleared for the fort and digging in.
    EXPECT_EQ(undoSnapshot().unitCopy.undoMark, test.undoKind == 5 ? 1 : 0) << test.value;
  }
}

TEST_F(EntrenchmentOrdersTest, AUnitThatMayNotEntrenchSendsNothing) {
  selectStackAt(2, 2, actor);
  // The selection is in place, so the spent action alone must stop the orders.
  unit(actor).canAct = 0;
  for (auto give : {issueDelayDetachment, issueCreateFort, issueDigIn}) give(static_cast<int16_t>(actor));
  EXPECT_EQ(undoSnapshot().kind, 0);
}

}  // namespace
