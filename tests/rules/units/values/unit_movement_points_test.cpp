/*
 * Checks the movement points a unit has and the move type that its transport gives it.
 */
#include "rules/units/values/unit_movement_points.h"

#include <gtest/gtest.h>

#include "rules/units/unit_rules_fixture.h"

using namespace vostrel;
using vostrel::test::UnitRulesTest;

namespace {

using UnitMovementPointsTest = UnitRulesTest;

// The sum of 300 does not fit in one byte, so it must not be narrowed.
TEST_F(UnitMovementPointsTest, PointsAddTheExtraPoints) {
  unit(kCombat).operationPoints = 200;
  unit(kCombat).extraOperationPoints = 100;
  EXPECT_EQ(unitMovementPoints(kCombat), 300);
  EXPECT_EQ(unitMovementPoints(-1), 0);
}

// Modes 1 and 2 replace the unit's own tracked type 4 by 3, while modes 0 and 3 keep it.
TEST_F(UnitMovementPointsTest, TrucksAndTrainsMoveAsWheels) {
  struct Case {
    uint8_t transportMode;
    int moveType;
  };
  const Case cases[] = {{0, 4}, {1, 3}, {2, 3}, {3, 4}};
  unit(kCombat).moveClass = kMoveClassTrack;
  for (const Case& test : cases) {
    unit(kCombat).transportMode = test.transportMode;
    EXPECT_EQ(unitMoveType(kCombat), test.moveType) << int{test.transportMode};
  }
}

}  // namespace
