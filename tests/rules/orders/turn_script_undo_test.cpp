/*
 * Takes an undone order's record back off the end of the turn script. A snapshot notes which
 * record its order is about to get, and removeUndoneOrderFromScript cuts the script only if that
 * record is still the last one and its code fits the kind of undo. Otherwise the script stays
 * whole, since cutting would lose a different order. The last test covers how a recording starts
 * and ends.
 */
#include <gtest/gtest.h>

#include "rules/orders/order_codes.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/orders/replay_fixture.h"
#include "rules/orders/undo/undo_snapshot.h"

namespace vostrel::test {
namespace {

// Orders offered to the script as the pipeline offers them, each with the
// undo snapshot taken before it was posted.
class ScriptUndoTest : public ReplayTest {
protected:
  void SetUp() override {
    ReplayTest::SetUp();
    turnScriptState().recording = 1;
  }

  // The record number must be noted before the append, while it still names the record this order
  // is about to get. The body length passed on is the message without its network header.
  static void offer(const std::vector<uint8_t>& message, bool takesSnapshot) {
    if (takesSnapshot) undoSnapshot().scriptRecord = nextScriptRecordForUndo();
    appendTurnScript(message, message.size() - kNetworkHeaderBytes);
  }

  static std::vector<uint8_t> unitOrder(int16_t code) {
    return orderMessage(code, UnitOrderBody{.column = 3, .row = 4, .unitIndex = 1, .value = 4});
  }
};

TEST_F(ScriptUndoTest, UndoingTheOnlyRecordedOrderEmptiesTheScript) {
  offer(release(1), true);
  ASSERT_EQ(fileBytes("BuildScript.dat").size(), 32u);

  removeUndoneOrderFromScript(kUndoReleaseUnit);
  // The script is cut to zero bytes but not deleted, and the count returns to 0, so the next order
  // is numbered 0 again.
  EXPECT_TRUE(std::filesystem::exists(replayFile("BuildScript.dat")));
  EXPECT_TRUE(fileBytes("BuildScript.dat").empty());
  EXPECT_EQ(turnScriptState().recordCount, 0);

  offer(release(2), true);
  const std::vector<uint8_t> script = fileBytes("BuildScript.dat");
  ASSERT_EQ(script.size(), 32u);
  EXPECT_EQ(script[0], 0);
  EXPECT_EQ(script[1], 0);
}

TEST_F(ScriptUndoTest, OnlyTheUndoneOrdersOwnLastRecordIsCut) {
  struct Case {
    const char* name;
    int16_t laterCode;  // an order offered after the move, 0 none
    bool laterTakesSnapshot;
    int16_t undoKind;
    size_t bytesLeft;
  };
  // A move takes 320 bytes and a release 32, so 352 is both kept and 640 is two moves. Loads and
  // refits are not recorded: a refit leaves the move last, so its undo cuts to 0, while undoing a
  // load finds no record of its own and must leave the move's 320.
  const Case cases[] = {
      {"a load after the move is undone", kOrderLoadTransport, true, kUndoLoadTransport, 320},
      {"a refit after the move does not stop its undo", kOrderRefitUnit, false, kUndoStackMove, 0},
      {"a kind that does not match the last record", 0, false, kUndoReleaseUnit, 320},
      {"a recorded order after the move keeps it", kOrderReleaseUnit, false, kUndoStackMove, 352},
      {"a later move without a snapshot keeps the first", kOrderStackMove, false, kUndoStackMove, 640},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file goes together with the counts, as each case needs to begin at record 0.
    std::filesystem::remove(replayFile("BuildScript.dat"));
    turnScriptState() = {};
    turnScriptState().recording = 1;
    offer(stackMove(false), true);
    if (c.laterCode == kOrderStackMove) {
      offer(stackMove(false), c.laterTakesSnapshot);
    } else if (c.laterCode != 0) {
      offer(unitOrder(c.laterCode), c.laterTakesSnapshot);
    }

    removeUndoneOrderFromScript(c.undoKind);
    EXPECT_EQ(fileBytes("BuildScript.dat").size(), c.bytesLeft);
  }
}

TEST_F(ScriptUndoTest, RecordingBeginsWithASaveAndAnEmptyScript) {
  turnScriptState() = {};
  MemorySavedGames::writeWholeFile(replayFile("BuildScript.dat").string(), "left from an earlier turn");
  beginTurnRecording();
  EXPECT_EQ(isTurnRecording(), 1);
  EXPECT_TRUE(saves.saves.contains("BuildSave"));
  // The old script is deleted rather than emptied; the first recorded order creates it anew.
  EXPECT_FALSE(std::filesystem::exists(replayFile("BuildScript.dat")));

  RecordingSession session;
  endTurnRecording();
  EXPECT_EQ(isTurnRecording(), 0);
  EXPECT_EQ(session.secureFileDeletions, 1);
}

}  // namespace
}  // namespace vostrel::test
