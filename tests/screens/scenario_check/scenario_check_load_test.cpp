/*
 * Takes one saved game through the whole mismatch path. The demo battle's cut scenario is saved,
 * two of its files are altered, and the load must then stop at the scenario check screen, whose
 * search finds a near copy and whose start-anyway command loads from that copy. Loader, screen and
 * search pass their results on through shared global state, so the order counts: save before
 * altering, copy before altering, search before starting anyway.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "data/files/data_fingerprints.h"
#include "data/game_database.h"
#include "kit/demo_battle/demo_battle.h"
#include "loading/saved_games/game_loader.h"
#include "loading/saved_games/saved_games.h"
#include "loading/scenario_loading.h"
#include "rules/map/game_in_play.h"
#include "screens/scenario_check/scenario_check_screen.h"
#include "support/files/temp_folder.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace scenario_check_load_test {
namespace {

namespace fs = std::filesystem;

// The real front end hands the loader's message to the screen.
class ScenarioCheckFrontEnd : public RecordingFrontEnd {
public:
  // The base call keeps the recording. The second call needs its namespace: the bare name would
  // find this member again and recurse without end.
  void setScenarioCheckMessage(int16_t kind, const std::string& name, int16_t checkValue) override {
    RecordingFrontEnd::setScenarioCheckMessage(kind, name, checkValue);
    vostrel::setScenarioCheckMessage(kind, name, checkValue);
  }
};

// Folders are listed as well as files, and the set sorts a folder ahead of what lies in it, which
// the clean-up in TearDown relies on.
std::set<fs::path> filesBelow(const fs::path& folder) {
  std::set<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) paths.insert(entry.path());
  return paths;
}

// The temporary stream closes at the end of the statement, so the added bytes are in the file
// before anything reads it again.
void appendTo(const fs::path& file) { std::ofstream(file, std::ios::binary | std::ios::app) << "changed"; }

// The demo battle's game folder, whose cut scenario "Bridgehead" is played
// and saved; everything the test changes in the folder is put back.
class ScenarioCheckLoadTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    before_ = filesBelow(DemoView::gameFolder());
    // Read before the test alters anything, in the order of kChangedFiles, because TearDown pairs
    // bytes and names by index.
    for (const char* name : kChangedFiles) keptBytes_.push_back(readWholeFile(cutPath() / name));
    resetScenarioCheckState();
  }

  void TearDown() override {
    closeScreen();
    screenState() = ScreenState{};
    resetScenarioCheckState();
    resetDataFileSearch();
    setGameInPlay(false);
    for (size_t index = 0; index < keptBytes_.size(); ++index) {
      std::ofstream(cutPath() / kChangedFiles[index], std::ios::binary | std::ios::trunc) << keptBytes_[index];
    }
    for (const fs::path& path : filesBelow(DemoView::gameFolder())) {
      // The loop runs over a finished list, so removing is no trouble for it. Once "Copy" is
      // removed with its contents, the entries below it are still listed but gone, hence the check
      // for existence.
      if (!before_.contains(path) && fs::exists(path)) fs::remove_all(path);
    }
  }

  static fs::path battlePath() {
    return DemoView::gameFolder() / "Scenarios" / std::string(kit::kDemoBattleFolderName);
  }
  static fs::path cutPath() { return battlePath() / std::string(kit::kDemoCutFolderName); }

  static constexpr const char* kChangedFiles[] = {"bridges.tev", "operation.tev"};

  DemoView view_;
  RecordingScreen screen_;
  ScenarioCheckFrontEnd frontEnd_;
  std::set<fs::path> before_;
  std::vector<std::string> keptBytes_;
};

// The save's "bridges.tev" and "operation.tev" changed; a copy of the
// scenario elsewhere in the battle differs only in "reinforce.tev". An
// exact copy would have been taken by the loader itself without the check.
TEST_F(ScenarioCheckLoadTest, TheCheckFindsTheBestFittingCopyAndTryToStartAnywayLoadsFromIt) {
  folders().battleFolder = kit::programPath(battlePath());
  folders().scenarioFolder = kit::programPath(cutPath());
  ASSERT_TRUE(loadScenario(kWindowedMap)) << lastScenarioLoadFailure();
  // Scanned while the files are untouched, so that the later change to two of them shows up as a
  // difference.
  scanDataFiles(folders().scenarioFolder, false, nullptr, nullptr);
  // Expected again at the end, after the globals have been reset, as the sign that the saved game
  // itself was read.
  gameState().turn = 4;
  createSaveFolders();
  ASSERT_EQ(saveGame(0, 0, "Checked", 0, false), 1);

  const fs::path copy = battlePath() / "Copy";
  // The copy has to come before the appending below, so that it holds the unaltered "bridges.tev"
  // and "operation.tev". Its "reinforce.tev" is then replaced by the battle's own, and without
  // overwrite_existing copy_file would fail on a file already there.
  fs::copy(cutPath(), copy, fs::copy_options::recursive);
  fs::copy_file(battlePath() / "reinforce.tev", copy / "reinforce.tev", fs::copy_options::overwrite_existing);
  for (const char* name : kChangedFiles) appendTo(cutPath() / name);
  resetGameGlobals();
  resetScenarioLoadedWord();
  folders().programFolder = kit::programPath(DemoView::gameFolder());

  // The result 2 comes with a request for screen 131 in place of a started game. The 7 has to
  // reappear as loadValue in the check state.
  ASSERT_EQ(loadGameWithScenario(0, "Checked", 7, false, false), 2);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{131});
  EXPECT_EQ(scenarioCheckState().saveName, "Checked");
  EXPECT_EQ(scenarioCheckState().loadValue, 7);

  openScenarioCheckScreen();
  ASSERT_NE(screenState().table, nullptr);
  // State 1 holds the button back until a search has run; the same query gives 0 afterwards.
  EXPECT_EQ(queryScenarioCheckControlState(kScenarioCheckTryAnyway), 1);
  EXPECT_EQ(handleScenarioCheckCommand(kScenarioCheckSearch, 0), 9);
  const std::string copyFolder = kit::programPath(copy);
  EXPECT_EQ(scenarioCheckState().bestFitFolderText, copyFolder);
  // One of the 15 compared files differs in the copy, so 14 match. The altered original has two
  // changed files, reaches 13 and loses.
  EXPECT_EQ(dataFileSearch().bestFitMatchCount, 14u);
  EXPECT_EQ(dataFileSearch().bestFitFileStates[0], kDataFileDiffers);
  EXPECT_EQ(dataFileSearch().bestFitFileStates[1], kDataFileMatches);
  EXPECT_EQ(queryScenarioCheckControlState(kScenarioCheckTryAnyway), 0);

  EXPECT_EQ(handleScenarioCheckCommand(kScenarioCheckTryAnyway, 0), 9);

  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{131, 102}));
  EXPECT_EQ(folders().scenarioFolder, copyFolder);
  // The copy lies in the same battle folder, so only the scenario folder moves.
  EXPECT_EQ(folders().battleFolder, kit::programPath(battlePath()));
  EXPECT_EQ(gameState().turn, 4);
  EXPECT_TRUE(isGameInPlay());
}

}  // namespace
}  // namespace scenario_check_load_test
}  // namespace vostrel::test
