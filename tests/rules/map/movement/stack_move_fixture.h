#pragma once

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/orders/order_fixture.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "support/games/small_map_builder.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::test {

// A 9 x 9 map of clear hexes at 3 operation points a step, held by side 1
// whose turn it is, with the order road and every seam recorded. Moves are
// walked to their end as a run without a screen does.
class StackMoveTest : public OrderTest {
protected:
  void SetUp() override {
    OrderTest::SetUp();
    resetMoveState();
  }
  void TearDown() override {
    resetMoveState();
    OrderTest::TearDown();
  }

  static void resetMoveState() {
    moveSearchParams() = MoveSearchParams{};
    moveAnimation() = MoveAnimation{};
    undoSnapshot() = UndoSnapshot{};
    resetSelectedStack();
  }

  // Builds the map with the units given; each gets 12 operation points.
  static void buildMap(std::vector<SmallMapUnit> units, std::vector<std::string> controlRows = {}) {
    SmallMapLayout layout;
    layout.columns = 9;
    layout.rows = 9;
    layout.playArea = {0, 9, 0, 9};
    layout.terrainCosts = {{.terrainType = 1, .goodCost = 3, .badCost = 3}};
    layout.controlRows = std::move(controlRows);
    layout.units = std::move(units);
    buildSmallMap(layout);
    GameState& state = gameState();
    state.turn = 1;
    state.sideToMove = 1;
    state.currentCountry = 0;
    state.selectedCountry = 0;
    for (UnitRecord& record : gameDatabase().units) {
      record.operationPoints = 12;
      record.unitOps = 12;
    }
  }

  // Runs the move's picture steps until it stops; the number of calls made.
  static int walkToTheEnd() {
    int calls = 0;
    while (stepMoveAnimation() != kAnimIdle && calls < 10000) ++calls;
    return calls;
  }

  RecordingSound sound;
  RecordingSession session;
};

}  // namespace vostrel::test
