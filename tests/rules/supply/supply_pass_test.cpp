/*
 * Checks the supply pass as a whole, from the hex levels to the state of the units standing on
 * them. Both tests start from the same two units with spent values and a leftover supply level.
 * One leaves the scenario without sources and expects nothing to change; the other adds them and
 * expects cleared, refilled and readied units.
 */
#include "rules/supply/supply_pass.h"

#include <gtest/gtest.h>

#include "rules/map/movement/move_cost_grid.h"
#include "rules/supply/supply_fixture.h"

namespace vostrel::test {
namespace {

class SupplyPassTest : public SupplyTest {
protected:
  void SetUp() override {
    buildMap({combat(kSideAxis, 0, 1, 1), hq(kSideAxis, 0, 2, 2)});
    for (UnitRecord& record : gameDatabase().units) {
      record.operationPoints = 5;
      record.unitOps = 12;
      record.doneFlag = 1;
    }
    // A leftover level out of reach of the sources tells whether the pass ran: it stays 3 when the
    // pass is skipped and becomes 0 when the map is marked afresh.
    setHexField(cell(0, 5), supplyLevelField(0), 3);
  }
};

TEST_F(SupplyPassTest, ScenarioWithoutSourcesSkipsThePass) {
  // An unchanged dice state proves that the skipped pass drew no roll, which would shift the later
  // random results.
  const uint32_t dice = diceGenerator().diceState;

  runSupplyPass(kSideAxis, false);

  EXPECT_EQ(diceGenerator().diceState, dice);
  EXPECT_EQ(supplyOf(0, 5, 0), 3);
  EXPECT_EQ(supplyOf(1, 1, 0), 0);
  for (int index = 0; index < 2; ++index) {
    EXPECT_EQ(unit(index).operationPoints, 5);
    EXPECT_EQ(unit(index).doneFlag, 1);
  }
  EXPECT_EQ(moveSearchParams().searchFlags & kSearchSupplyPass, 0);
}

TEST_F(SupplyPassTest, SuppliedUnitsAreReadiedWithTheirOperationPoints) {
  addSmallScenarioSources();
  // With activation distance 0 no unit is pinned for being far from the enemy, which would take
  // its operation points away again.
  gameDatabase().sideRules.axisRules.turnDistances[1][0] = 0;

  runSupplyPass(kSideAxis, false);

  // The main source on (1, 2) bursts two clear steps: both units stand in it.
  EXPECT_EQ(supplyOf(0, 5, 0), 0);
  for (int index = 0; index < 2; ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(unit(index).inSupply, 1);
    EXPECT_EQ(unit(index).suppliedThisTurn, 1);
    EXPECT_EQ(unit(index).operationPoints, 12);
    EXPECT_EQ(unit(index).doneFlag, 0);
  }
  EXPECT_EQ(unit(1).hqTraced, 1);
  EXPECT_EQ(moveSearchParams().searchFlags & kSearchSupplyPass, 0);
}

}  // namespace
}  // namespace vostrel::test
