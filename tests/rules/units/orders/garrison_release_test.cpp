/*
 * Checks releasing a unit that is fixed in a strong point, and undoing it. The release gives the
 * unit its full operation points and makes its strong point inactive, the undo puts the strong
 * point back on the hex, and the issued order records an undo snapshot. Two strong points name the
 * same garrison, so the tests can tell the one just released from the one lost earlier.
 */
#include "rules/units/orders/garrison_release.h"

#include <gtest/gtest.h>

#include "rules/units/orders/unit_order_fixture.h"
#include "rules/orders/undo/undo_snapshot.h"

using namespace vostrel;
using vostrel::test::UnitOrderTest;

namespace {

// An Axis unit fixed in the Axis strong point at (2, 2), with its operation
// points spent; a second strong point at (1, 1), lost in battle, names the
// same garrison.
class GarrisonReleaseTest : public UnitOrderTest {
protected:
  void SetUp() override {
    UnitOrderTest::SetUp();
    garrison = addUnit(kSideAxis, 0, 2, 2);
    UnitRecord& record = unit(garrison);
    // Status 12 marks the unit as fixed; the release sets it to 0, and the order body carries the
    // same 12 as its value.
    record.arrivalStatus = 12;
    // The full values, 10 and 4, differ from the spent zeros below, so the release must really
    // copy them.
    record.unitOps = 10;
    record.hqExtraOps = 4;
    record.operationPoints = 0;
    record.extraOperationPoints = 0;
    record.movedThisTurn = 1;
    record.undoMark = 1;
    addStrongPoint(2, 2, 0);
    addStrongPoint(1, 1, 1);
    setHexField(cell(2, 2), kStrongPointHighlight, 1);
  }

  void addStrongPoint(int column, int row, uint8_t destroyed) const {
    StrongPointRecord point;
    point.side = kSideAxis;
    point.column = static_cast<uint8_t>(column);
    point.row = static_cast<uint8_t>(row);
    point.onMap = 1;
    point.garrisonUnit = static_cast<int16_t>(garrison);
    point.destroyed = destroyed;
    // Both flags go together, so a strong point lost in battle differs from a released one only in
    // its released mark.
    point.inactiveMark = destroyed;
    gameDatabase().strongPoints.push_back(point);
  }

  static StrongPointRecord& point(int index) { return gameDatabase().strongPoints[static_cast<size_t>(index)]; }

  UnitOrderBody releaseBody() const { return orderBody(garrison, 2, 2, 12); }

  int garrison = -1;
};

TEST_F(GarrisonReleaseTest, TheUnitGetsItsFullOperationPointsAndItsStrongPointGoesInactive) {
  executeReleaseUnit(releaseBody());
  const UnitRecord& record = unit(garrison);
  EXPECT_EQ(record.arrivalStatus, 0);
  EXPECT_EQ(record.operationPoints, 10);
  EXPECT_EQ(record.extraOperationPoints, 4);
  EXPECT_EQ(record.movedThisTurn, 0);
  EXPECT_EQ(point(0).destroyed, 1);
  EXPECT_EQ(point(0).inactiveMark, 1);
  EXPECT_EQ(point(0).released, 1);
  EXPECT_EQ(hexField(cell(2, 2), kStrongPointHighlight), 0);
  EXPECT_EQ(strongPoint(cell(2, 2)), kNoIndex);
}

TEST_F(GarrisonReleaseTest, UndoBringsBackOnlyTheStrongPointThisUnitReleased) {
  executeReleaseUnit(releaseBody());
  undoReleaseUnit(releaseBody());
  EXPECT_EQ(point(0).destroyed, 0);
  EXPECT_EQ(point(0).inactiveMark, 0);
  EXPECT_EQ(hexField(cell(2, 2), kStrongPointHighlight), 1);
  EXPECT_EQ(strongPoint(cell(2, 2)), 0);
  // This one is also destroyed and has the same garrison, but its released mark is 0, so the undo
  // must pass over it.
  EXPECT_EQ(point(1).destroyed, 1);
  EXPECT_EQ(point(1).released, 0);
  EXPECT_EQ(strongPoint(cell(1, 1)), kNoIndex);
}

TEST_F(GarrisonReleaseTest, ABodyNamingNoUnitReleasesNothing) {
  UnitOrderBody body = releaseBody();
  for (int16_t index : {int16_t{-1}, int16_t{40}}) {
    body.unitIndex = index;
    executeReleaseUnit(body);
  }
  EXPECT_EQ(point(0).destroyed, 0);
  // Still spent, which shows that the bad indexes did not reach the real garrison either.
  EXPECT_EQ(unit(garrison).operationPoints, 0);
}

TEST_F(GarrisonReleaseTest, TheOrderKeepsTheUndoMarksAndCarriesItsValue) {
  // Given without selecting a stack first, unlike the entrenchment orders, and the unit's mark
  // from the setup must survive.
  issueReleaseUnit(static_cast<int16_t>(garrison));
  EXPECT_EQ(undoSnapshot().kind, 8);
  EXPECT_EQ(undoSnapshot().orderBody, releaseBody());
  EXPECT_EQ(unit(garrison).undoMark, 1);
}

}  // namespace
