/*
 * Checks the order that brings back a unit's lost step, from issuing it through its execution to
 * its undo. The order body names the unit, its hex and the country pool that pays. Executing it
 * makes the step present and charges the unit and the pool, undoing it returns the point, and
 * issuing it also records the undo snapshot. The tests share one infantry unit whose slot 1 is
 * lost and a pool of 3 points.
 */
#include <gtest/gtest.h>

#include "rules/units/orders/unit_order_fixture.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/units/steps/step_replacement.h"

using namespace vostrel;
using vostrel::test::UnitOrderTest;

namespace {

// An Axis infantry unit of country 0 at (2, 2) with one present step and a
// lost one above it; it can act, was supplied this turn and carries supply.
class StepReplacementOrderTest : public UnitOrderTest {
protected:
  void SetUp() override {
    UnitOrderTest::SetUp();
    replaced = addUnit(kSideAxis, 0, 2, 2);
    UnitRecord& record = unit(replaced);
    record.stepDefence = {2, 2, 2, 0};
    record.stepStates = {1, 2, 0, 0};
    record.replacementClass = 1;
    record.replacementAllowed = 1;
    record.canAct = 1;
    record.suppliedThisTurn = 1;
    record.carriedSupply = 2;
    other = addUnit(kSideAxis, 0, 3, 3);
    // This mark is set so that the issuing test can see it cleared.
    unit(other).undoMark = 1;
    gameDatabase().countries[0].infantryPool = 3;
  }

  // The last value is the pool number; 1 matches the unit's replacement class and so the infantry
  // pool.
  UnitOrderBody replaceBody() const { return orderBody(replaced, 2, 2, 1); }

  int replaced = -1;
  int other = -1;
};

TEST_F(StepReplacementOrderTest, ADamagedStepGivesBackARecoverableLossAPlainLossDoesNot) {
  struct Case {
    uint8_t nextState;
    uint8_t autoPoolBefore;
    uint8_t autoPoolAfter;
  };
  // autoPool counts the recoverable losses left, with 15 for none and 0 for a count that does not
  // change. Giving one back therefore turns 15 into 1 and not 16, and 2 into 3, while 0 stays 0.
  // States 2 and 3 are plain losses and give nothing back.
  for (const Case test : {Case{5, 15, 1}, Case{13, 15, 1}, Case{4, 2, 3}, Case{2, 15, 15}, Case{3, 15, 15},
                          Case{6, 0, 0}}) {
    unit(replaced).stepStates = {1, test.nextState, 0, 0};
    // The previous case left the top index at 1, so it is set back. The pool is not refilled: its
    // 3 points are gone after three cases, and the later ones rely on an empty pool not stopping
    // the step.
    unit(replaced).topStepIndex = 0;
    unit(replaced).autoPool = test.autoPoolBefore;
    executeReplaceStep(replaceBody());
    EXPECT_EQ(unit(replaced).autoPool, test.autoPoolAfter) << int{test.nextState};
    EXPECT_EQ(unit(replaced).stepStates[1], 1);
    EXPECT_EQ(unit(replaced).topStepIndex, 1);
  }
}

TEST_F(StepReplacementOrderTest, TheStepCostsAPointAndActionAndSupplyAndUndoReturnsThePoint) {
  executeReplaceStep(replaceBody());
  const UnitRecord& record = unit(replaced);
  EXPECT_EQ(gameDatabase().countries[0].infantryPool, 2);
  EXPECT_EQ(record.canAct, 0);
  EXPECT_NE(record.actionBits & 4, 0);
  EXPECT_EQ(record.carriedSupply, 1);
  undoReplaceStep(replaceBody());
  EXPECT_EQ(gameDatabase().countries[0].infantryPool, 3);
}

TEST_F(StepReplacementOrderTest, AnEmptyPoolIsNotDecreasedButTheStepStillComesBack) {
  gameDatabase().countries[0].infantryPool = 0;
  executeReplaceStep(replaceBody());
  EXPECT_EQ(gameDatabase().countries[0].infantryPool, 0);
  EXPECT_EQ(unit(replaced).topStepIndex, 1);
}

TEST_F(StepReplacementOrderTest, ABodyNamingNoUnitOrNoPoolChangesNothing) {
  UnitOrderBody noUnit = replaceBody();
  noUnit.unitIndex = 50;
  UnitOrderBody noPool = replaceBody();
  noPool.value = 15;
  const UnitRecord before = unit(replaced);
  for (const UnitOrderBody& body : {noUnit, noPool}) {
    executeReplaceStep(body);
    undoReplaceStep(noUnit);
  }
  EXPECT_EQ(unit(replaced), before);
  EXPECT_EQ(gameDatabase().countries[0].infantryPool, 3);
}

TEST_F(StepReplacementOrderTest, TheOrderCarriesThePoolAndOnlyTheUnitKeepsItsUndoMark) {
  issueReplaceStep(static_cast<int16_t>(replaced));
  const UndoSnapshot& snapshot = undoSnapshot();
  EXPECT_EQ(snapshot.kind, 3);
  // Only the unit index was passed in, so the hex and the pool number in this body must have come
  // from the unit's record.
  EXPECT_EQ(snapshot.orderBody, replaceBody());
  EXPECT_EQ(unit(replaced).undoMark, 1);
  EXPECT_EQ(unit(other).undoMark, 0);
}

}  // namespace
