/*
 * Drops a held snapshot, clears the units' undo marks and reports which kind of playback is
 * running.
 */
#include "rules/orders/undo/undo_snapshot.h"

#include <gtest/gtest.h>

#include "rules/orders/order_fixture.h"

namespace vostrel::test {
namespace {

class UndoSnapshotTest : public OrderTest {
protected:
  void SetUp() override {
    OrderTest::SetUp();
    // The snapshot is shared between tests, so it is blanked both before and after each one.
    undoSnapshot() = {};
    // All units start out marked, so a missed one shows up.
    for (UnitRecord& record : gameDatabase().units) record.undoMark = 1;
  }
  void TearDown() override {
    undoSnapshot() = {};
    OrderTest::TearDown();
  }

  static bool anyUndoMark() {
    for (const UnitRecord& record : gameDatabase().units) {
      if (record.undoMark != 0) return true;
    }
    return false;
  }
};

TEST_F(UndoSnapshotTest, DroppingAHeldSnapshotKeepsItsKindAndClearsTheMarks) {
  undoSnapshot() = {.kind = kUndoDigIn, .available = 1};
  dropUndoSnapshot();
  EXPECT_EQ(isUndoAvailable(), 0);
  // Only availability is withdrawn; the kind stays until an undo resets it.
  EXPECT_EQ(undoSnapshotKind(), kUndoDigIn);
  EXPECT_EQ(panels.actionsShown, std::vector<int16_t>{0});
  EXPECT_FALSE(anyUndoMark());
}

TEST_F(UndoSnapshotTest, DroppingWithNothingHeldChangesNothing) {
  // With nothing held it returns early, so the marks stay and the indicator is not redrawn.
  // Clearing them then takes clearUnitUndoMarks.
  dropUndoSnapshot();
  EXPECT_TRUE(panels.actionsShown.empty());
  EXPECT_TRUE(anyUndoMark());
  clearUnitUndoMarks();
  EXPECT_FALSE(anyUndoMark());
}

using PlaybackStateTest = OrderTest;

TEST_F(PlaybackStateTest, AnOpenComputerTurnComesBeforeAReplay) {
  EXPECT_EQ(playbackState(), 0);
  replayState().replayActive = 1;
  EXPECT_EQ(playbackState(), 1);
  // The replay is still active here, so 2 shows that the computer's turn is checked first.
  computer.turnOpen = 1;
  EXPECT_EQ(playbackState(), 2);
}

}  // namespace
}  // namespace vostrel::test
