#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "rules/orders/replay/replay.h"
#include "rules/orders/replay_fixture.h"
#include "rules/orders/undo/undo.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/orders/undo/unit_order_undo.h"

namespace vostrel::test {
namespace {

// Side 1 watches the replay of side 2's turn 1 at the start of its own turn
// 2, after it has already given an order: the replay shows side 2's turn, so
// the order is not there to be taken back.
TEST_F(ReplayTest, TheWatchersOwnOrderIsNotUndoneInTheReplayedTurn) {
  recordReplayScript({release(2)});
  GameState& state = gameState();
  state.sideToMove = 2;
  state.turn = 1;
  saves.saveGameAs("ReplaySave", 4, true);
  state.sideToMove = 1;
  state.turn = 2;
  takeReleaseUnitUndoSnapshot({.column = unit(1).column, .row = unit(1).row, .unitIndex = 1, .value = 12});
  unit(1).column = static_cast<uint8_t>(unit(1).column + 1);
  const UnitRecord watcherOrdered = unit(1);
  ASSERT_EQ(isUndoAvailable(), 1);

  startReplay();
  ASSERT_EQ(replayState().replayActive, 1);
  EXPECT_EQ(isUndoAvailable(), 0);
  const std::vector<UnitRecord> replayed = gameDatabase().units;
  undoLastOrder();
  EXPECT_EQ(gameDatabase().units, replayed);

  endReplay();
  EXPECT_EQ(unit(1), watcherOrdered);
  EXPECT_EQ(isUndoAvailable(), 0);
}

}  // namespace
}  // namespace vostrel::test
