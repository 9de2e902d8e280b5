/*
 * Fills the undo snapshot, a unit's undo mark and five display options by hand, runs the turn
 * start reset and checks which of them it clears.
 */
#include "net/turn_start_reset.h"

#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/map/display_switches.h"
#include "rules/orders/undo/undo_snapshot.h"

namespace vostrel {
namespace turn_start_reset_test {
namespace {

class TurnStartResetTest : public ::testing::Test {
protected:
  void SetUp() override { putBack(); }
  void TearDown() override { putBack(); }

  // All three are global state, so they are reset before a test as well as after it.
  static void putBack() {
    resetGameGlobals();
    undoSnapshot() = UndoSnapshot{};
    clearDisplaySwitches();
  }
};

TEST_F(TurnStartResetTest, TheLastOrderCanNoLongerBeUndoneAndThePreviousTurnsOverlaysGoOff) {
  gameDatabase().units.resize(2);
  gameDatabase().units[1].undoMark = 1;
  undoSnapshot().available = 1;
  undoSnapshot().kind = kUndoStackMove;
  for (const int32_t number : {6, 7, 8, 9, 10}) setDisplayOption(number, 1);

  resetTurnStartState();

  EXPECT_EQ(undoSnapshot().available, 0);
  EXPECT_EQ(gameDatabase().units[1].undoMark, 0);
  // Options 7 to 9 go off, while 6 and 10 on either side stay on.
  const struct {
    int32_t number;
    int16_t value;
  } switches[] = {{6, 1}, {7, 0}, {8, 0}, {9, 0}, {10, 1}};
  for (const auto& expected : switches) {
    SCOPED_TRACE(expected.number);
    EXPECT_EQ(getDisplayOption(expected.number), expected.value);
  }
}

}  // namespace
}  // namespace turn_start_reset_test
}  // namespace vostrel
