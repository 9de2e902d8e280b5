/*
 * Checks how unitTerrainFeatureCode finds the lane index a unit may use, or -1. For a unit not
 * embarked, the lane's rule must admit it and its hex must carry the lane; the optional second
 * argument receives the lane's movement.
 */
#include "rules/units/lookups/unit_lane.h"

#include <gtest/gtest.h>

#include "rules/units/unit_rules_fixture.h"

using namespace vostrel;
using vostrel::test::UnitRulesTest;

namespace {

// Lane types of the test scenario's terrain table: lane index 0..5.
TerrainTypeRecord& laneType(int lane) { return gameDatabase().terrainTypes[static_cast<size_t>(21 + lane)]; }

// The Axis combat unit (country 0) stands on a hex of lane index 2.
class UnitLaneTest : public UnitRulesTest {
protected:
  void SetUp() override {
    UnitRulesTest::SetUp();
    for (int lane = 0; lane < 6; ++lane) {
      // Closes each lane, so a test opens just those it names; the costs 10 to 15 then show which
      // lane was read.
      laneType(lane).laneRule = 0;
      laneType(lane).moveCostGood[0] = static_cast<uint8_t>(10 + lane);
    }
    // The flag fields count lanes from 1, so field 3 is lane index 2.
    setHexField(cell(4, 4), laneFlagField(3), 1);
  }
};

TEST_F(UnitLaneTest, TheLaneRuleDecidesWhoMayUseTheLane) {
  struct Case {
    uint8_t rule;
    int code;
  };
  const Case cases[] = {{0, -1}, {1, 2}, {2, -1}, {3, 2}, {4, -1}, {9, -1}, {10, 2}, {255, 2}};
  for (const Case& test : cases) {
    laneType(2).laneRule = test.rule;
    EXPECT_EQ(unitTerrainFeatureCode(kCombat, nullptr), test.code) << int{test.rule};
  }
}

TEST_F(UnitLaneTest, TheMovementOfTheLaneFoundIsReported) {
  laneType(0).laneRule = 10;
  laneType(2).laneRule = 10;
  laneType(4).laneRule = 10;
  int movement = -1;
  EXPECT_EQ(unitTerrainFeatureCode(kCombat, &movement), 2);
  EXPECT_EQ(movement, 12);
}

TEST_F(UnitLaneTest, AnAdmittingLaneOffTheHexStillReportsItsMovement) {
  laneType(4).laneRule = 10;
  int movement = -1;
  EXPECT_EQ(unitTerrainFeatureCode(kCombat, &movement), -1);
  EXPECT_EQ(movement, 14);
}

TEST_F(UnitLaneTest, AnEmbarkedUnitReadsItsLaneFromItsArrivalStatus) {
  laneType(2).laneRule = 10;
  // Status 8 gives index 8 - 5 = 3, although that lane's rule is 0 and the hex carries only index
  // 2.
  unit(kCombat).arrivalStatus = 8;
  EXPECT_EQ(unitTerrainFeatureCode(kCombat, nullptr), 3);
}

}  // namespace
