/*
 * Checks how units get their operation points for a turn, with headquarters handled in one call
 * and other units in another, chosen by the second argument. Supply in the unit's hex decides
 * whether points are refilled, command decides whether the headquarters' extra points are added,
 * and transport replaces the normal rate. The starting values 3 and 1 differ from the refilled
 * ones, so a unit that was passed over can be told apart.
 */
#include "rules/supply/turn_operation_points.h"

#include <gtest/gtest.h>

#include "rules/formations/formation_rebuild.h"
#include "rules/supply/supply_fixture.h"

namespace vostrel::test {
namespace {

// Unit 0: an Axis headquarters on (1, 1); unit 1: a combat unit of its
// formation on (2, 1). Both hexes have supply for country 0.
class TurnOperationPointsTest : public SupplyTest {
protected:
  void SetUp() override {
    buildMap({hq(kSideAxis, 0, 1, 1), combat(kSideAxis, 0, 2, 1)});
    FormationRecord formation;
    formation.formationKey = 1;
    formation.hqUnit = 0;
    gameDatabase().formations = {formation};
    for (UnitRecord& record : gameDatabase().units) {
      record.formationKey = 1;
      record.formationIndex = 0;
      record.operationPoints = 3;
      record.extraOperationPoints = 1;
    }
    // Limited supply is enough for a refill: the headquarters tests below get full points at level
    // 1.
    setHexField(cell(1, 1), supplyLevelField(0), 1);
    setHexField(cell(2, 1), supplyLevelField(0), 3);
  }
};

TEST_F(TurnOperationPointsTest, ComputerHeadquartersGetTwiceTheirOperationPoints) {
  struct Case {
    int16_t computerLevel;
    uint8_t unitOps;
    uint8_t expected;
  };
  // Level 0 gives the plain value, and the levels above it double it alike. The result must fit a
  // byte: 127 becomes 254, while 128 would be 256 and is held at 255, as is 200.
  for (const Case& test : {Case{0, 100, 100}, Case{1, 100, 200}, Case{4, 127, 254}, Case{2, 128, 255},
                           Case{3, 200, 255}}) {
    SCOPED_TRACE(testing::Message() << test.computerLevel << " " << int{test.unitOps});
    gameState().sideOptions[kSideAxis][kOptionComputerLevel] = test.computerLevel;
    unit(0).unitOps = test.unitOps;
    unit(1).unitOps = test.unitOps;
    unit(1).operationPoints = 3;

    resetUnitOperationPoints(kSideAxis, true);

    EXPECT_EQ(unit(0).operationPoints, test.expected);
    EXPECT_EQ(unit(1).operationPoints, 3);  // not in the headquarters' pass
  }
}

TEST_F(TurnOperationPointsTest, UnitsInCommandGetTheHeadquartersExtraPoints) {
  unit(0).opsResupplyPercent = 4;
  unit(1).unitOps = 12;
  // The extra points are worked out beforehand and stored in the unit; the reset below only hands
  // them out.
  computeUnitHqSupport();
  ASSERT_EQ(unit(1).hqExtraOps, 12);
  struct Case {
    uint8_t hqRangeActive;
    uint8_t inHqRange;
    uint8_t extra;
  };
  // Either flag alone puts the unit in command. With neither, the extra points keep the 1 they had
  // instead of dropping to 0.
  for (const Case& test : {Case{1, 0, 12}, Case{0, 1, 12}, Case{0, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << int{test.hqRangeActive} << int{test.inHqRange});
    unit(1).hqRangeActive = test.hqRangeActive;
    unit(1).inHqRange = test.inHqRange;
    unit(1).extraOperationPoints = 1;

    resetUnitOperationPoints(kSideAxis, false);

    EXPECT_EQ(unit(1).operationPoints, 12);
    EXPECT_EQ(unit(1).extraOperationPoints, test.extra);
  }
}

TEST_F(TurnOperationPointsTest, UnsuppliedUnitsKeepTheirPointsAndTransportSetsItsRate) {
  unit(1).unitOps = 12;
  // The unit is in command with 6 extra points waiting, so the unchanged 1 below shows that lack
  // of supply blocks these as well.
  unit(1).inHqRange = 1;
  unit(1).hqExtraOps = 6;
  setHexField(cell(2, 1), supplyLevelField(0), 0);
  resetUnitOperationPoints(kSideAxis, false);
  EXPECT_EQ(unit(1).operationPoints, 3);
  EXPECT_EQ(unit(1).extraOperationPoints, 1);

  // Country 0 moves 2 by road and 6 by rail, supplied or not.
  struct Case {
    uint8_t transportMode;
    uint8_t expected;
  };
  for (const Case& test : {Case{1, 2}, Case{2, 6}}) {
    // The hex still has no supply here, so 2 and 6 come from the transport alone, and command adds
    // no extra points to them.
    unit(1).arrivedOnTransport = 1;
    unit(1).transportMode = test.transportMode;
    resetUnitOperationPoints(kSideAxis, false);
    EXPECT_EQ(unit(1).operationPoints, test.expected);
    EXPECT_EQ(unit(1).extraOperationPoints, 1);
  }
}

}  // namespace
}  // namespace vostrel::test
