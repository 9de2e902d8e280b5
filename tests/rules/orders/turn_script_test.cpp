/*
 * Appends executed orders to BuildScript.dat, the script from which the opponent later watches the
 * turn. An order run through execute reaches the script only while recording is on and no replay
 * is active, and only if the opponent may see it. Every record starts with its number and order
 * code, followed by the message, which is shortened for battles. The file and the counts in
 * turnScriptState have to agree, so an append that cannot be completed changes neither and sets
 * lastOfferNotRecorded instead.
 */
#include "rules/orders/replay/turn_script.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/files/file_system.h"
#include "platform/system_error.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_fixture.h"
#include "rules/records/order_bodies.h"
#include "rules/records/stack_move_record.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace {

class TurnScriptTest : public OrderTest {
protected:
  // The program folder is pointed at the temporary folder before anything is recorded, since the
  // script's path is built from it.
  void SetUp() override {
    OrderTest::SetUp();
    folders().programFolder = temp.path().string();
    temp.makeFolder("ReplayGame");
    turnScriptState().recording = 1;
  }

  // A missing script and an empty one both come back as no bytes; a test that must tell them apart
  // has to look at the file itself.
  std::vector<uint8_t> script() const {
    const std::filesystem::path path = temp.path() / "ReplayGame" / "BuildScript.dat";
    if (!std::filesystem::exists(path)) return {};
    const std::string text = readWholeFile(path);
    return {text.begin(), text.end()};
  }

  static std::vector<uint8_t> release(int16_t column, int16_t row, int16_t unit) {
    return orderMessage(kOrderReleaseUnit, UnitOrderBody{.column = column, .row = row, .unitIndex = unit, .value = 12});
  }

  TempFolder temp;
};

TEST_F(TurnScriptTest, AUnitOrderIsRecordedWholeAfterItsNumberAndCode) {
  execute(release(3, 4, 5));

  // Two bytes of record number and two of order code, then the 14 byte message header and the 14
  // byte body: 32 in all. Words are stored low byte first, so column 3 is 03 00.
  const std::vector<uint8_t> expected = {0x00, 0x00, 0xD0, 0x00, 0x1A, 0x00, 0xD0, 0x00, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x04, 0x00,
                                         0x05, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(script(), expected);
  EXPECT_EQ(turnScriptState().recordCount, 1);

  execute(release(6, 2, 5));
  const std::vector<uint8_t> both = script();
  ASSERT_EQ(both.size(), 64u);
  // The second record starts at byte 32 and carries number 1, as numbering begins at 0.
  EXPECT_EQ(both[32], 0x01);
  EXPECT_EQ(turnScriptState().lastRecordOffset, 32);
  EXPECT_EQ(turnScriptState().lastRecordedCode, kOrderReleaseUnit);
}

TEST_F(TurnScriptTest, OrdersTheOpponentNeverSeesAreNotRecorded) {
  const UnitOrderBody refit{.column = 3, .row = 4, .unitIndex = 1, .value = 6};
  for (int16_t code : {kOrderInitiateCombat, kOrderLoadTransport, kOrderRefitUnit}) {
    SCOPED_TRACE(code);
    // Cleared on every pass, so the 1 expected below must come from this order and not from the
    // one before.
    turnScriptState().lastOfferNotRecorded = 0;
    if (code == kOrderInitiateCombat) {
      // A combat order carries a battle hex as its body, while the other two carry a unit order.
      execute(orderMessage(code, BattleHexBody{.column = 3, .row = 4}));
    } else {
      execute(orderMessage(code, refit));
    }
    EXPECT_EQ(turnScriptState().lastOfferNotRecorded, 1);
  }
  turnScriptState().lastOfferNotRecorded = 0;
  execute(orderMessage(kOrderUnitLands, refit));
  EXPECT_EQ(turnScriptState().lastOfferNotRecorded, 0) << "a landing is never offered";
  EXPECT_TRUE(script().empty());
  EXPECT_EQ(turnScriptState().recordCount, 0);
}

TEST_F(TurnScriptTest, AnActionOfAHiddenUnitIsNotRecorded) {
  // Sighting 2 hides the unit from the opponent; with 1 the same dig-in order is recorded.
  unit(1).sighting = 2;
  execute(orderMessage(kOrderDigIn, UnitOrderBody{.column = 3, .row = 4, .unitIndex = 1, .value = 7}));
  EXPECT_TRUE(script().empty());
  unit(1).sighting = 1;
  execute(orderMessage(kOrderDigIn, UnitOrderBody{.column = 3, .row = 4, .unitIndex = 1, .value = 7}));
  EXPECT_EQ(script().size(), 32u);
}

TEST_F(TurnScriptTest, AMoveIsRecordedOnlyWhenItsRouteIsShown) {
  struct Case {
    const char* name;
    bool routeVisible;
    uint8_t firstStep;
    size_t recordBytes;
  };
  // Both conditions are needed: the route must be flagged visible and its first step must be
  // nonzero. A recorded move takes 320 bytes.
  const Case cases[] = {{"hidden route", false, 3, 0}, {"no first step", true, 0, 0}, {"shown", true, 3, 320}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file and the count are reset together, because a count without its script makes the next
    // append fail.
    std::filesystem::remove(temp.path() / "ReplayGame" / "BuildScript.dat");
    turnScriptState().recordCount = 0;
    StackMoveRecord move;
    setBits(move.stackFlags, kRouteVisible, c.routeVisible ? 1 : 0);
    move.route[0] = c.firstStep;
    // The order itself succeeds in all three cases; only the recording differs.
    EXPECT_EQ(execute(orderMessage(kOrderStackMove, move)), 0);
    EXPECT_EQ(script().size(), c.recordBytes);
  }
}

TEST_F(TurnScriptTest, ABattleKeepsItsHeadAndTheEntriesInUse) {
  BattleRecord battle;
  // Marks all unit slots as empty first, so the entries in use can be counted up to the first
  // empty slot.
  clearBattleRecord(battle);
  battle.targetCol = 4;
  battle.crtNumber = 1;
  battle.columnBase = 1;
  setBits(battle.oddsWord, kDie1, 1);
  for (int16_t i = 0; i < 3; ++i) battle.attackers[static_cast<size_t>(i)].unit = static_cast<int16_t>(10 + i);
  battle.attackers[4].unit = 13;  // after the first empty slot: not counted
  battle.defenders[0].unit = 7;
  execute(orderMessage(kOrderResolveCombat, battle));

  const std::vector<uint8_t> record = script();
  // Only the used entries are kept, so the length varies with the battle. Three attackers of ten
  // bytes each have their units at 108, 118 and 128, and the first defender's unit follows at 138.
  ASSERT_EQ(record.size(), 146u);
  EXPECT_EQ(record[2], 0xCA);
  // The counts, three attackers and one defender, stand where a unit order's message begins. A
  // reader needs them to find where the defenders start.
  EXPECT_EQ(record[4], 3);
  EXPECT_EQ(record[5], 1);
  EXPECT_EQ(record[6], 0xCA);
  EXPECT_EQ(record[18], 4);
  EXPECT_EQ(record[108], 10);
  EXPECT_EQ(record[128], 12);
  EXPECT_EQ(record[138], 7);
}

TEST_F(TurnScriptTest, NothingIsWrittenWhileNotRecordingOrDuringAReplay) {
  turnScriptState().recording = 0;
  execute(release(3, 4, 5));
  // Recording is switched back on, so the second order is held back by the active replay alone.
  turnScriptState().recording = 1;
  replayState().replayActive = 1;
  execute(release(3, 4, 5));
  EXPECT_TRUE(script().empty());
  EXPECT_EQ(turnScriptState().recordCount, 0);
}

TEST_F(TurnScriptTest, AScriptThatCannotBeWrittenSkipsTheOrder) {
  // With its folder gone the script cannot be created. The count stays 0, so it still matches what
  // is on disk.
  std::filesystem::remove(temp.path() / "ReplayGame");
  execute(release(3, 4, 5));
  EXPECT_EQ(turnScriptState().recordCount, 0);
  EXPECT_EQ(turnScriptState().lastOfferNotRecorded, 1);
}

// Records already counted are never lost: a script that cannot be read back
// whole, or would grow past what the replay reads (16 MiB), takes no record,
// and the file and counts stay as they were.
TEST_F(TurnScriptTest, ARecordTheScriptCannotTakeLeavesItAsItWas) {
  // The record is 32 bytes long. From 16777216 - 31 it would end one byte past the limit, from
  // 16777216 - 32 exactly on it. The first script is already one byte too long before the append.
  const struct {
    const char* what;
    size_t scriptBytes;
    bool recorded;
  } cases[] = {{"cannot be read back", 16777217, false},
               {"would pass the limit", 16777216 - 31, false},
               {"reaches the limit exactly", 16777216 - 32, true}};
  const std::filesystem::path path = temp.path() / "ReplayGame" / "BuildScript.dat";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    temp.writeFile("ReplayGame/BuildScript.dat", "");
    // Growing the file this way fills it with zeros, which will do because the append looks at its
    // size and not at the records in it.
    std::filesystem::resize_file(path, c.scriptBytes);
    turnScriptState().recordCount = 3;
    // A made-up offset that a real append would replace, so finding it again shows that the
    // refused one left it alone.
    turnScriptState().lastRecordOffset = 100;

    const bool appended = appendTurnScript(release(3, 4, 5), kUnitOrderBodyBytes);

    EXPECT_EQ(appended, c.recorded);
    EXPECT_EQ(turnScriptState().recordCount, c.recorded ? 4 : 3);
    EXPECT_EQ(turnScriptState().lastOfferNotRecorded, c.recorded ? 0 : 1);
    EXPECT_EQ(std::filesystem::file_size(path), c.recorded ? 16777216u : c.scriptBytes);
    if (!c.recorded) {
      EXPECT_EQ(platform::lastSystemError(), EFBIG);
    }
    if (!c.recorded) {
      EXPECT_EQ(turnScriptState().lastRecordOffset, 100);
    }
  }
}

TEST_F(TurnScriptTest, AMissingScriptWithRecordsCountedTakesNoMore) {
  // Two records are counted but no file exists. Starting a new file here would give a script whose
  // first record carries number 2.
  turnScriptState().recordCount = 2;
  EXPECT_FALSE(appendTurnScript(release(3, 4, 5), kUnitOrderBodyBytes));
  EXPECT_TRUE(script().empty()) << "the new record is not written alone";
  EXPECT_EQ(turnScriptState().recordCount, 2);
}

// A link planted in the replay folder's place is not followed: the script,
// the build save and the start-up's cleanup stay out of the folder it names.
TEST_F(TurnScriptTest, AReplayFolderLinkIsNotFollowed) {
  const TempFolder outside;
  const std::filesystem::path victim = outside.writeFile("BuildScript.dat", "kept");
  // The real folder has to go first, as the link takes over its name.
  std::filesystem::remove(temp.path() / "ReplayGame");
  std::filesystem::create_directory_symlink(outside.path(), temp.path() / "ReplayGame");

  EXPECT_FALSE(appendTurnScript(release(3, 4, 5), kUnitOrderBodyBytes));
  EXPECT_FALSE(createReplayFolder());
  for (const std::string_view name : {kBuildScriptFile, kBuildSaveFile, kReplayScriptFile}) {
    // An empty path stands for a refused folder, and deleteFile fails on it, so nothing is removed
    // through the link.
    EXPECT_EQ(replayFilePath(name), "");
    EXPECT_FALSE(platform::deleteFile(replayFilePath(name)));
  }
  EXPECT_EQ(readWholeFile(victim), "kept");
}

}  // namespace
}  // namespace vostrel::test
