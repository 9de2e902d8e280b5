/*
 * Runs saves against real files in the fixture's folder and checks three effects together: the
 * save file, the remembered name with its options file, and the selection mark on the map view. A
 * recording view stands in for the map, so the order in which the mark is taken off and put back
 * can be compared. Failing saves are checked for what they must leave untouched.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "loading/saved_games/saved_games_fixture.h"
#include "platform/system_error.h"
#include "rules/saved_game_services.h"
#include "shell/screens/save_game_as.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {
namespace {

using ViewHex = RecordingMapView::Hex;

class SaveGameAsTest : public SavedGamesTest {
protected:
  void SetUp() override {
    SavedGamesTest::SetUp();
    view.viewOrigin = {7, 4};
    view.selectHex(5, 6);
    // Empties the record of the setup's own selection, so the tests see only the selections made
    // by the save; hex (5, 6) is the one it has to restore.
    view.selectedHexes.clear();
  }

  bool optionsWritten() const { return std::filesystem::exists(at("options.txt")); }

  RecordingMapView view;
};

TEST_F(SaveGameAsTest, APlayersSaveIsRememberedAndWrittenAtTheViewWithoutTheSelectionMark) {
  EXPECT_EQ(saveGameAs("Alpha.sav", 0, 0), 1);

  EXPECT_EQ(gameSettings().lastSavedGame, "Alpha");
  ASSERT_TRUE(std::filesystem::exists(at("SaveGame/Alpha.sav")));
  const std::string bytes = bytesAt("SaveGame/Alpha.sav");
  // Bytes 31 and 33 hold the view origin {7, 4} from SetUp.
  EXPECT_EQ(bytes[31], 7);
  EXPECT_EQ(bytes[33], 4);
  // Selecting (0, 0) takes the mark off for the writing, then (5, 6) brings it back.
  EXPECT_EQ(view.selectedHexes, (std::vector<ViewHex>{{0, 0}, {5, 6}}));
  ASSERT_TRUE(optionsWritten());
  EXPECT_NE(bytesAt("options.txt").find("Last Saved Game = Alpha\r\n"), std::string::npos);
}

TEST_F(SaveGameAsTest, SavesThePlayerDidNotNameKeepTheLastSavedGame) {
  // Each case has a single reason not to be remembered: the first its flag, the second its kind,
  // which also changes folder and extension.
  const struct {
    const char* name;
    int16_t kind;
    int16_t notThePlayers;
    const char* file;
  } cases[] = {{"AutoSave", 0, 1, "SaveGame/AutoSave.sav"}, {"Turn3", 1, 0, "SaveEmail/Send/Turn3.dat"}};
  for (const auto& entry : cases) {
    gameSettings().lastSavedGame = "Earlier";
    EXPECT_EQ(saveGameAs(entry.name, entry.kind, entry.notThePlayers), 1) << entry.name;
    EXPECT_EQ(gameSettings().lastSavedGame, "Earlier") << entry.name;
    EXPECT_TRUE(std::filesystem::exists(at(entry.file))) << entry.file;
    EXPECT_TRUE(optionsWritten()) << entry.name;
  }
}

TEST_F(SaveGameAsTest, ANameThatLeavesItsFolderFailsBeforeAnythingChanges) {
  gameSettings().lastSavedGame = "Earlier";
  for (const char* name : {"..\\x", "../x", "", "a\\b.sav"}) {
    EXPECT_EQ(saveGameAs(name, 0, 0), 0) << name;
  }
  EXPECT_EQ(gameSettings().lastSavedGame, "Earlier");
  EXPECT_FALSE(optionsWritten());
  // No recorded selection means the name was refused before the mark was taken off.
  EXPECT_TRUE(view.selectedHexes.empty());
  EXPECT_FALSE(std::filesystem::exists(at("x.sav")));
}

// The options file keeps naming the last save that was written, which the
// title's "Load Last Game" then still finds.
TEST_F(SaveGameAsTest, AFailedSaveLeavesTheOptionsAndPutsTheMarkBack) {
  std::filesystem::remove_all(at("SaveGame"));
  // A plain file where the folder belongs makes opening anything beneath it fail with ENOTDIR.
  std::ofstream(at("SaveGame")) << "not a folder";
  gameSettings().lastSavedGame = "Earlier";

  EXPECT_EQ(saveGameAs("Beta", 0, 0), 0);

  // The error code must outlast the restoring of the mark.
  EXPECT_EQ(platform::lastSystemError(), ENOTDIR);
  EXPECT_EQ(gameSettings().lastSavedGame, "Earlier");
  EXPECT_FALSE(optionsWritten());
  EXPECT_EQ(view.selectedHexes, (std::vector<ViewHex>{{0, 0}, {5, 6}}));
}

TEST_F(SaveGameAsTest, TheRulesSaveThroughIt) {
  installShellSavedGames(true);
  EXPECT_TRUE(savedGames().saveGameAs("Gamma.sav", 0, false));
  EXPECT_TRUE(savedGames().saveGameAs("ReplayStart", 4, true));
  // The second save passes true, so "Gamma" stays remembered.
  EXPECT_EQ(gameSettings().lastSavedGame, "Gamma");
  EXPECT_TRUE(savedGames().loadGame("Gamma", 0));
  installShellSavedGames(false);
}

}  // namespace
}  // namespace vostrel::test
