/*
 * Runs the arrival rule over turns 1 to 11 of the demo battle and checks the Axis units that come
 * in by road. Their due turns and entry hexes are noted before the first advance, because
 * advancing counts arrivalTurn down in the units themselves.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "rules/arrivals/unit_arrivals.h"
#include "rules/map/demo_battle_fixture.h"

using namespace vostrel;
using vostrel::test::DemoBattleTest;

namespace {

struct Arrival {
  size_t unit;
  int turn;  // the turn the unit is due
  uint8_t column;
  uint8_t row;
};

// The Axis units that come in by road, with the turn they are due.
std::vector<Arrival> axisRoadArrivals() {
  std::vector<Arrival> arrivals;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (unit.side == kSideAxis && unit.arrivalStatus == 3 && unit.arrivalTurn > 0) {
      arrivals.push_back({index, unit.arrivalTurn, unit.column, unit.row});
    }
  }
  return arrivals;
}

TEST_F(DemoBattleTest, AxisRoadReinforcementsEnterOnTheirTurn) {
  const std::vector<Arrival> arrivals = axisRoadArrivals();
  // Without arrivals the loops below would check nothing and still pass.
  ASSERT_GE(arrivals.size(), 2u);
  for (int turn = 1; turn <= 11; ++turn) {
    gameState().turn = static_cast<int16_t>(turn);
    gameState().sideToMove = kSideAxis;
    advanceUnitArrivals();
    for (const Arrival& arrival : arrivals) {
      const UnitRecord& unit = gameDatabase().units[arrival.unit];
      const bool due = turn >= arrival.turn;
      EXPECT_EQ(unit.onMap, due ? 1 : 0) << unit.name << " on turn " << turn;
      // A unit due on turn 3 shows 2 after turn 1, 1 after turn 2, and 0 once it is on the map.
      EXPECT_EQ(unit.arrivalTurn, due ? 0 : arrival.turn - turn) << unit.name << " on turn " << turn;
      EXPECT_EQ(unit.column, arrival.column) << unit.name;
      EXPECT_EQ(unit.row, arrival.row) << unit.name;
    }
  }
}

}  // namespace
