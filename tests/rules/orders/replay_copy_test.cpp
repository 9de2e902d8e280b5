/*
 * Checks the step that turns the files of the turn being recorded into the pair a replay uses.
 * Each test starts with recording switched on in a fresh program folder, writes some of the four
 * files, makes the copy and reads back what the folder holds.
 */
#include "rules/orders/replay/replay_copy.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/game_database.h"
#include "rules/orders/replay/turn_script.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace replay_copy_test {
namespace {

class ReplayCopyTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    folders().programFolder = temp_.path().string();
    temp_.makeFolder("ReplayGame");
    turnScriptState() = TurnScriptState{};
    turnScriptState().recording = 1;
  }
  void TearDown() override {
    turnScriptState() = TurnScriptState{};
    resetGameGlobals();
  }

  // The marker text keeps an absent file apart from one that exists but is empty.
  std::string replayFile(const char* name) const {
    const std::filesystem::path path = temp_.path() / "ReplayGame" / name;
    return std::filesystem::exists(path) ? readWholeFile(path) : "<missing>";
  }

  TempFolder temp_;
};

TEST_F(ReplayCopyTest, TheRecordingStopsAndTheBuildSaveAndScriptReplaceTheReplayPair) {
  temp_.writeFile("ReplayGame/BuildSave.sav", "start of this turn");
  temp_.writeFile("ReplayGame/BuildScript.dat", "orders of this turn");
  // Longer than its replacement, so old bytes left at the end by an overwrite that did not cut the
  // file would show.
  temp_.writeFile("ReplayGame/ReplaySave.sav", "start of the last turn, longer than the new one");
  temp_.writeFile("ReplayGame/ReplayScript.dat", "orders of the last turn");

  copyBuildFilesToReplay();

  EXPECT_EQ(turnScriptState().recording, 0);
  EXPECT_EQ(replayFile("ReplaySave.sav"), "start of this turn");
  EXPECT_EQ(replayFile("ReplayScript.dat"), "orders of this turn");
  // The build files are copied, not moved, so they must still be there unchanged.
  EXPECT_EQ(replayFile("BuildSave.sav"), "start of this turn");
  EXPECT_EQ(replayFile("BuildScript.dat"), "orders of this turn");
}

// With neither build file present, the old save survives and no empty script appears, but
// recording is switched off all the same.
TEST_F(ReplayCopyTest, WithoutARecordingThePreviousPairStaysAndNothingIsMadeUp) {
  temp_.writeFile("ReplayGame/ReplaySave.sav", "start of the last turn");

  copyBuildFilesToReplay();

  EXPECT_EQ(turnScriptState().recording, 0);
  EXPECT_EQ(replayFile("ReplaySave.sav"), "start of the last turn");
  EXPECT_EQ(replayFile("ReplayScript.dat"), "<missing>");
}

}  // namespace
}  // namespace replay_copy_test
}  // namespace vostrel::test
