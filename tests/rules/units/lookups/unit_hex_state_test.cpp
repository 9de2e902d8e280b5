/*
 * Checks that setUnitStateFromHex marks a unit as at sea when its arrival status names the lane
 * its hex carries. The call only adds the mark and does not clear one already set, and it accepts
 * an index outside the unit list.
 */
#include "rules/units/lookups/unit_hex_state.h"

#include <gtest/gtest.h>

#include "data/game_database.h"
#include "support/games/small_map_builder.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

// A unit on (2, 2), a hex on sea lane 2.
class UnitHexStateTest : public ::testing::Test {
protected:
  void SetUp() override {
    SmallMapLayout layout;
    layout.units = {{.side = 1, .column = 2, .row = 2}};
    buildSmallMap(layout);
    setHexField(*hexAt(gameDatabase().hexMap, 2, 2), laneFlagField(2), 1);
  }
  void TearDown() override { resetGameGlobals(); }
};

TEST_F(UnitHexStateTest, AUnitEmbarkedOnTheLaneOfItsHexIsAtSea) {
  struct Case {
    uint8_t arrivalStatus;
    uint8_t atSea;
  };
  // Statuses 5..10 are lanes 1..6; the others are no embarkation.
  for (const Case& test : {Case{6, 1}, Case{5, 0}, Case{7, 0}, Case{4, 0}, Case{11, 0}, Case{0, 0}}) {
    // Starts afresh for each case, since a mark set by the first would persist. Status 6 is lane 6
    // - 4 = 2, the hex's own; 5 and 7 are its neighbours, lanes 1 and 3.
    SetUp();
    UnitRecord& unit = gameDatabase().units[0];
    unit.arrivalStatus = test.arrivalStatus;

    setUnitStateFromHex(0);

    EXPECT_EQ(unit.atSea, test.atSea) << int{test.arrivalStatus};
  }
}

TEST_F(UnitHexStateTest, AUnitAlreadyAtSeaStaysSoAndAMissingUnitIsNoFault) {
  gameDatabase().units[0].arrivalStatus = 5;
  gameDatabase().units[0].atSea = 1;

  setUnitStateFromHex(0);
  setUnitStateFromHex(1);
  setUnitStateFromHex(-1);

  EXPECT_EQ(gameDatabase().units[0].atSea, 1);
}

}  // namespace
