#include "rules/orders/replay/replay.h"

#include <gtest/gtest.h>

#include "rules/orders/order_codes.h"
#include "rules/orders/replay/replay_script_reader.h"
#include "rules/orders/replay_fixture.h"
#include "rules/records/stack_move_record.h"

namespace vostrel::test {
namespace {

TEST_F(ReplayTest, ABattleOfThreeAttackersAndOneDefenderComesBackWithTheOtherSlotsEmpty) {
  recordReplayScript({battle(3, 1)});
  const std::vector<uint8_t> script = fileBytes("ReplayScript.dat");
  ASSERT_EQ(script.size(), 146u);

  const std::optional<ScriptRecord> record = readScriptRecord(script, 0);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->size, 146u);
  BattleRecord rebuilt;
  ASSERT_TRUE(decodeOrderBody(std::span<const uint8_t>(record->message).subspan(12), rebuilt));
  EXPECT_EQ(rebuilt.targetCol, 4);
  for (size_t i = 0; i < 24; ++i) EXPECT_EQ(rebuilt.attackers[i].unit, i < 3 ? static_cast<int16_t>(i) : -1) << i;
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(rebuilt.defenders[i].unit, i < 1 ? 10 : -1) << i;
  EXPECT_FALSE(readScriptRecord(script, record->size)) << "the script ends after it";
}

TEST_F(ReplayTest, AMoveHiddenThroughoutIsNotCounted) {
  recordReplayScript({release(1), stackMove(true), stackMove(false), fire(2), battle(1, 1)});
  countReplayScript();
  EXPECT_EQ(replayState().total, 4);
  EXPECT_EQ(replayState().firesAndBattlesTotal, 2);
  EXPECT_EQ(replayState().battlesTotal, 1);
}

TEST_F(ReplayTest, RunningToTheNextFireStopsAfterItAndShowsIt) {
  recordReplayScript({release(1), release(2), fire(2), release(3)});
  saves.saveGameAs("ReplaySave", 4, true);
  startReplay();
  ASSERT_EQ(replayState().replayActive, 1);

  setReplayMode(3);
  tickUntilPaused();
  EXPECT_EQ(replayState().played, 3);
  EXPECT_EQ(replayState().lastReplayedCode, kOrderBombard);
  EXPECT_EQ(replayState().firesAndBattlesPlayed, 1);
  EXPECT_EQ(panels.fireDisplays.size(), 1u);
  EXPECT_EQ(currentOrderState().targetHexMarked, 1);
  EXPECT_EQ(replayState().statusText, "3/4 Art Fire");
}

TEST_F(ReplayTest, ARunShowsNothingAndEndsTheScript) {
  recordReplayScript({release(1), fire(2), release(3)});
  saves.saveGameAs("ReplaySave", 4, true);
  startReplay();

  setReplayMode(1);
  tickUntilPaused();
  EXPECT_EQ(replayState().played, 3);
  EXPECT_EQ(replayState().statusText, "End of Replay");
  EXPECT_TRUE(panels.fireDisplays.empty());
  EXPECT_EQ(currentOrderState().targetHexMarked, 0);
  EXPECT_EQ(replayControlEnabled(kReplayStepButton), 1);
  EXPECT_EQ(replayState().replayActive, 1) << "the replay stays until it is ended";
}

TEST_F(ReplayTest, EndingRightAfterTheStartRestoresTheGameAndDeletesTheReturnSave) {
  recordReplayScript({release(1)});
  const uint8_t column = unit(1).column;
  unit(1).column = static_cast<uint8_t>(column + 1);
  saves.saveGameAs("ReplaySave", 4, true);
  unit(1).column = column;

  startReplay();
  EXPECT_EQ(unit(1).column, column + 1) << "the replay starts from its own save";
  EXPECT_TRUE(std::filesystem::exists(replayFile("ReplayTemp.sav")));
  EXPECT_EQ(playbackState(), kReplayPlaying);

  endReplay();
  EXPECT_EQ(unit(1).column, column);
  EXPECT_FALSE(std::filesystem::exists(replayFile("ReplayTemp.sav")));
  EXPECT_EQ(replayState().replayActive, 0);
  EXPECT_EQ(panels.screenSteps.back(), "main screen");
}

// A replay that selected a unit's hex leaves no hex selected behind it, though
// the game that comes back has no stack selected.
TEST_F(ReplayTest, EndingTheReplayLeavesNoHexSelected) {
  recordReplayScript({release(1)});
  saves.saveGameAs("ReplaySave", 4, true);
  startReplay();
  view.selectHex(unit(1).column, unit(1).row);
  view.selectedHexes.clear();
  endReplay();
  ASSERT_FALSE(view.selectedHexes.empty());
  EXPECT_EQ(view.selectedHexes.back().column, 0);
  EXPECT_EQ(view.selectedHexes.back().row, 0);
}

TEST_F(ReplayTest, NoReturnSaveNoReplay) {
  recordReplayScript({release(1)});
  saves.saveGameAs("ReplaySave", 4, true);
  saves.refused = "ReplayTemp";
  startReplay();
  EXPECT_EQ(replayState().replayActive, 0);
  EXPECT_TRUE(saves.loads.empty());
}

// The script is never played over what a start save that failed left: the
// replay ends there and the game comes back from the return save.
TEST_F(ReplayTest, AStartSaveThatFailsEndsTheReplayAndTheGameComesBack) {
  for (const bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "restart" : "start");
    recordReplayScript({release(1)});
    const uint8_t column = unit(1).column;
    unit(1).column = static_cast<uint8_t>(column + 1);
    saves.saveGameAs("ReplaySave", 4, true);
    unit(1).column = column;
    saves.loads.clear();
    saves.failsPartWay = restart ? "" : "ReplaySave";
    startReplay();
    if (restart) {
      ASSERT_EQ(replayState().replayActive, 1);
      saves.failsPartWay = "ReplaySave";
      restartReplay();
    }

    EXPECT_EQ(replayState().replayActive, 0);
    EXPECT_EQ(unit(1).column, column);
    EXPECT_EQ(saves.loads.back(), "ReplayTemp");
    EXPECT_FALSE(std::filesystem::exists(replayFile("ReplayTemp.sav")));
    EXPECT_EQ(panels.screenSteps.back(), "main screen");
  }
}

TEST_F(ReplayTest, AReturnSaveThatDoesNotLoadIsKept) {
  recordReplayScript({release(1)});
  saves.saveGameAs("ReplaySave", 4, true);
  startReplay();
  saves.refused = "ReplayTemp";
  endReplay();
  EXPECT_TRUE(std::filesystem::exists(replayFile("ReplayTemp.sav")));
}

// Damaged records end the script where they stand, when counting and when
// replaying.
TEST_F(ReplayTest, ADamagedRecordEndsTheScript) {
  recordReplayScript({release(1), battle(1, 1)});
  const std::vector<uint8_t> good = fileBytes("ReplayScript.dat");
  struct Case {
    const char* name;
    size_t at;  // offset of the byte changed; the file is cut there when `cut`
    uint8_t value;
    bool cut;
  };
  // The release takes 32 bytes: the battle's counts are at 36 and 37.
  const Case cases[] = {
      {"25 attackers", 36, 25, false}, {"5 defenders", 37, 5, false}, {"length 11", 4, 11, false},
      {"length 513", 5, 2, false},     {"battle cut short", 60, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = good;
    if (c.cut) {
      bytes.resize(c.at);
    } else {
      bytes[c.at] = c.value;
      if (c.at == 5) bytes[4] = 1;  // 0x0201
    }
    MemorySavedGames::writeWholeFile(replayFile("ReplayScript.dat").string(),
                                     std::string(bytes.begin(), bytes.end()));
    countReplayScript();
    const int16_t expected = c.at < 32 ? 0 : 1;
    EXPECT_EQ(replayState().total, expected);
    replayState().fileOffset = 0;
    replayState().played = 0;
    while (replayNextOrder() == 1) {
    }
    EXPECT_EQ(replayState().played, expected);
  }
}

// The handler executes a record by its header's type, while the count, the
// loss counters and the pauses go by the record's code: a record whose two
// differ is dropped, when counting and when replaying.
TEST_F(ReplayTest, ARecordWhoseHeaderNamesAnotherOrderIsDropped) {
  struct Case {
    const char* name;
    std::vector<uint8_t> message;
    int16_t headerType;
  };
  const Case cases[] = {{"a release headed as a fire", release(1), kOrderBombard},
                        {"a battle headed as a move", battle(1, 1), kOrderStackMove}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recordReplayScript({c.message, release(2)});
    std::vector<uint8_t> bytes = fileBytes("ReplayScript.dat");
    // Both forms of record hold the message header from byte 6 on.
    bytes[6] = static_cast<uint8_t>(c.headerType & 0xFF);
    bytes[7] = static_cast<uint8_t>(c.headerType >> 8);
    MemorySavedGames::writeWholeFile(replayFile("ReplayScript.dat").string(),
                                     std::string(bytes.begin(), bytes.end()));

    countReplayScript();
    EXPECT_EQ(replayState().total, 1);
    EXPECT_EQ(replayState().firesAndBattlesTotal, 0);
    EXPECT_EQ(replayState().battlesTotal, 0);
    replayState().fileOffset = 0;
    replayState().played = 0;
    EXPECT_EQ(replayNextOrder(), 0);
    EXPECT_EQ(replayNextOrder(), 1);
    EXPECT_EQ(replayState().lastReplayedCode, kOrderReleaseUnit);
    EXPECT_EQ(replayState().played, 1);
    EXPECT_EQ(replayNextOrder(), 2);
  }
}

// A move of a unit the game does not have: its order is dropped, and the
// replay goes straight on to the next record.
std::vector<uint8_t> movementOfNoUnit() {
  StackMoveRecord record;
  record.startCol = 3;
  record.startRow = 4;
  record.movingUnits[0] = 999;
  setBits(record.stackFlags, kRouteVisible, 1);
  record.route[0] = 3;
  return orderMessage(kOrderStackMove, record);
}

// Each move takes 320 bytes in the script: the head, the length, the message
// header and the 302-byte move record.
constexpr int32_t kMoveRecordBytes = 320;

TEST_F(ReplayTest, ATickGoesThroughAtMostSixteenDroppedMoves) {
  std::vector<std::vector<uint8_t>> messages(40, movementOfNoUnit());
  messages.push_back(release(1));
  recordReplayScript(messages);
  saves.saveGameAs("ReplaySave", 4, true);
  startReplay();
  setReplayMode(1);

  replayTick();
  EXPECT_EQ(replayState().fileOffset, 16 * kMoveRecordBytes);
  EXPECT_EQ(replayState().mode, 1) << "the run goes on at the next tick";
  replayTick();
  EXPECT_EQ(replayState().fileOffset, 32 * kMoveRecordBytes);
  tickUntilPaused();
  EXPECT_EQ(replayState().played, 1);
  EXPECT_EQ(replayState().lastReplayedCode, kOrderReleaseUnit);
  EXPECT_EQ(replayState().statusText, "End of Replay");
}

TEST_F(ReplayTest, AStepThroughDroppedMovesStopsAtTheNextOrderShown) {
  std::vector<std::vector<uint8_t>> messages = {release(2)};
  messages.insert(messages.end(), 20, movementOfNoUnit());
  messages.push_back(release(1));
  recordReplayScript(messages);
  saves.saveGameAs("ReplaySave", 4, true);
  startReplay();

  setReplayMode(2);
  tickUntilPaused();
  EXPECT_EQ(replayState().played, 1);
  setReplayMode(2);
  tickUntilPaused();
  EXPECT_EQ(replayState().played, 2);
  EXPECT_EQ(replayState().lastReplayedCode, kOrderReleaseUnit);
  EXPECT_EQ(replayState().fileOffset, 2 * 32 + 20 * kMoveRecordBytes);
}

// The script is read once, when the replay starts: a replay of many records
// does not read the file again for each of them.
TEST_F(ReplayTest, TheScriptIsReadOnceWhenTheReplayStarts) {
  recordReplayScript({release(1), release(2), fire(2)});
  saves.saveGameAs("ReplaySave", 4, true);
  startReplay();
  std::filesystem::remove(replayFile("ReplayScript.dat"));

  setReplayMode(1);
  tickUntilPaused();
  EXPECT_EQ(replayState().played, 3);
  restartReplay();
  setReplayMode(1);
  tickUntilPaused();
  EXPECT_EQ(replayState().played, 3) << "a restart plays the script read at the start";
}

TEST_F(ReplayTest, ButtonsFollowTheCounters) {
  ReplayState& replay = replayState();
  replay.total = 2;
  replay.played = 1;
  replay.firesAndBattlesTotal = 1;
  replay.firesAndBattlesPlayed = 1;
  replay.battlesTotal = 1;
  EXPECT_EQ(replayControlEnabled(kReplayRunButton), 0);
  EXPECT_EQ(replayControlEnabled(kReplayRestartButton), 1);
  EXPECT_EQ(replayControlEnabled(kReplayStepButton), 0);
  EXPECT_EQ(replayControlEnabled(kReplayNextFireButton), 1);
  EXPECT_EQ(replayControlEnabled(kReplayNextBattleButton), 0);
  EXPECT_EQ(replayControlEnabled(kReplayEndButton), 1);
  replay.idle = 1;
  EXPECT_EQ(replayControlEnabled(kReplayRestartButton), 0);
  EXPECT_EQ(replayControlEnabled(kReplayEndButton), 0);
}

}  // namespace
}  // namespace vostrel::test
