/*
 * Builds a small map with one stack for tests of the selected stack, and gives direct access to
 * its units and hexes.
 */
#pragma once

#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/selection/selected_stack.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {

// Three units of side 1 on (2, 2) with 12 operation points each, on clear
// hexes that cost 2 to enter.
class SelectedStackTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The selection and the search parameters are global, so they are reset before the map is
    // built and again in TearDown(); otherwise one test's selection would carry over into the
    // next.
    resetSelectedStack();
    moveSearchParams() = MoveSearchParams{};
    SmallMapLayout layout;
    layout.terrainCosts = {{.terrainType = 1, .goodCost = 2, .badCost = 2}};
    layout.units = {{.side = 1, .country = 0, .moveClass = 1, .column = 2, .row = 2},
                    {.side = 1, .country = 0, .moveClass = 1, .column = 2, .row = 2},
                    {.side = 1, .country = 0, .moveClass = 1, .column = 2, .row = 2}};
    buildSmallMap(layout);
    for (UnitRecord& unit : gameDatabase().units) {
      unit.operationPoints = 12;
      unit.unitOps = 12;
    }
  }
  void TearDown() override {
    resetSelectedStack();
    moveSearchParams() = MoveSearchParams{};
    resetGameGlobals();
  }
  UnitRecord& unit(int index) { return gameDatabase().units[static_cast<size_t>(index)]; }
  // Dereferences the lookup without a check, so the column and row must lie on the small map.
  HexCell& hex(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }
};

}  // namespace vostrel::test
