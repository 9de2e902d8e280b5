/*
 * Checks findUnitOmaPosition, which searches the OMAs of the unit's side for one in force with a
 * position on the given hex, and returns the slot and the position index, or nothing. The tests
 * change slot 2 to close it, copy it or limit it.
 */
#include "rules/units/lookups/unit_oma_position.h"

#include <gtest/gtest.h>

#include <functional>

#include "rules/units/unit_rules_fixture.h"

using namespace vostrel;
using vostrel::test::UnitRulesTest;

namespace {

// The Axis OMAs of the test scenario: slot 0 at (1, 1) in force on turns
// 1..9, slot 2 at (1, 5) on turns 3..9.
class UnitOmaPositionTest : public UnitRulesTest {
protected:
  void SetUp() override {
    UnitRulesTest::SetUp();
    gameState().turn = 3;
  }
  static OmaRecord& oma(int slot) { return gameDatabase().omas[kSideAxis][static_cast<size_t>(slot)]; }
};

TEST_F(UnitOmaPositionTest, FindsThePositionOfAnOmaInForce) {
  const std::optional<OmaPosition> found = findUnitOmaPosition(kCombat, 1, 5);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->oma, 2);
  EXPECT_EQ(found->position, 0);
  // The pair (-1, -1) stands for the unit's own hex, which matches no position until the unit is
  // moved to (1, 1).
  EXPECT_FALSE(findUnitOmaPosition(kCombat, -1, -1).has_value());
  unit(kCombat).column = 1;
  unit(kCombat).row = 1;
  EXPECT_EQ(findUnitOmaPosition(kCombat, -1, -1)->oma, 0);
}

TEST_F(UnitOmaPositionTest, SkipsOmasNotInForceAndReinforcementOnlyOmas) {
  const std::function<void()> closes[] = {
      [] { gameState().turn = 2; },  [] { gameState().turn = 10; }, [] { oma(2).active = 0; },
      [] { oma(2).omaType = 1; },
  };
  const OmaRecord kept = oma(2);
  for (const auto& close : closes) {
    close();
    EXPECT_FALSE(findUnitOmaPosition(kCombat, 1, 5).has_value());
    // Undoes both possible changes, so the next closure is the only reason for a miss.
    oma(2) = kept;
    gameState().turn = 3;
  }
}

TEST_F(UnitOmaPositionTest, TheHigherSlotAndTheFirstMatchingPositionWin) {
  // Slots 2 and 5 now both cover (1, 5). In slot 5, position 0 is at (0, 5) and misses, while 1
  // and 2 both match.
  oma(5) = oma(2);
  oma(5).positionColumn = {0, 1, 1};
  oma(5).positionRow = {5, 5, 5};
  const std::optional<OmaPosition> found = findUnitOmaPosition(kCombat, 1, 5);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->oma, 5);
  EXPECT_EQ(found->position, 1);
}

TEST_F(UnitOmaPositionTest, AnExitOnlyOmaTakesItsFormationWhileStepsMayLeave) {
  oma(2).omaType = 3;
  oma(2).exitFormation = 10;  // the corps' command patch
  oma(2).maxExitSteps = 5;
  // The bytes add up to the steps already gone: 1 + 2 + 1 = 4 is below the limit of 5, but 1 + 2 +
  // 2 = 5 reaches it. A limit of 0 means no limit.
  oma(2).omaBytes2 = {1, 2, 1};
  EXPECT_TRUE(findUnitOmaPosition(kCombat, 1, 5).has_value());
  EXPECT_FALSE(findUnitOmaPosition(kit::kSmallUnitDivisionCombat, 1, 5).has_value());
  oma(2).omaBytes2 = {1, 2, 2};
  EXPECT_FALSE(findUnitOmaPosition(kCombat, 1, 5).has_value());
  oma(2).maxExitSteps = 0;
  oma(2).omaBytes2 = {255, 255, 255};
  EXPECT_TRUE(findUnitOmaPosition(kCombat, 1, 5).has_value());
}

}  // namespace
