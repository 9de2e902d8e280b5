// writeDemoGameFolder stops at a file that cannot be written and names it
// with the system's reason, and writes into its game folder exactly as given.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "kit/demo_battle/demo_battle.h"
#include "support/files/temp_folder.h"

using namespace vostrel;
using namespace vostrel::kit;
namespace fs = std::filesystem;

namespace {

// The fixture object, and with it the temporary folder, is new for each test, while the game
// globals outlive it. TearDown therefore resets them so that one test's data set does not reach
// the next.
class DemoFolderPathsTest : public ::testing::Test {
protected:
  void TearDown() override { resetGameGlobals(); }

  fs::path battleFolder(const fs::path& game) const { return game / "Scenarios" / kDemoBattleFolderName; }

  test::TempFolder temp;
};

// One case of a save that must fail, with the files that must still be missing afterwards. The
// lists also pin down the order of writing: a file moved ahead of the blocked one would now exist
// and fail its case.
struct BlockedFile {
  const char* description;
  std::string relative;  // below the battle folder: a folder is put there
  std::vector<std::string> notWritten;  // below the battle folder
};

TEST_F(DemoFolderPathsTest, AFileThatCannotBeWrittenStopsTheSaveAndIsNamedWithTheReason) {
  // With its slash this serves both as a prefix for files of the cut and, by itself, as the cut
  // folder, whose absence shows that the save never got that far.
  const std::string cut = std::string(kDemoCutFolderName) + "/";
  const std::vector<BlockedFile> cases = {
      {"the hex map of the battle", "terrain.tev", {"newunits.tev", "ScenarioData.tev", "Demo_Axis.ai", cut}},
      {"the unit table", "newunits.tev", {"unknown.tev", "battleData.tev"}},
      {"the last data table", "prescribedData.tev", {"battleData.tev", "ScenarioData.tev", "Demo_Axis.ai"}},
      {"the scenario description", "ScenarioData.tev", {"Demo_Axis.ai", cut}},
      {"a computer-opponent file", "Demo_Allied.ai", {cut}},
      {"a table of the cut scenario", cut + "crtData.tev", {cut + "countryData.tev", cut + "ScenarioData.tev"}},
      {"the picture archive", "ScenarioPicts.qvr", {"region.tev", "ScenarioData.tev"}},
  };
  for (const BlockedFile& c : cases) {
    SCOPED_TRACE(c.description);
    // The loop variable is a reference into the vector, so the address difference is the case's
    // position: the first case writes to game-0, the last to game-6. A folder of its own keeps
    // files saved by one case out of the next one's checks.
    const fs::path game = temp.path() / (std::string("game-") + std::to_string(&c - cases.data()));
    const fs::path blocked = battleFolder(game) / c.relative;
    // A directory standing under the file's name makes opening it for writing fail whatever the
    // user's rights, which removed write permission would not do for root. Parents are made too,
    // so the case inside the cut creates the cut folder itself and cannot list it as missing.
    fs::create_directories(blocked);

    const DemoFolderResult result = writeDemoGameFolder(game);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.failure, "cannot write " + blocked.string() + ": Is a directory");
    // The save must not clear the obstacle away to make room for its file.
    EXPECT_TRUE(fs::is_directory(blocked));
    for (const std::string& file : c.notWritten) {
      EXPECT_FALSE(fs::exists(battleFolder(game) / file)) << file;
    }
  }
}

// A folder is named as a file is, in the words the tool's usage gives.
TEST_F(DemoFolderPathsTest, AFolderThatCannotBeMadeIsNamedAsNotWrittenWithTheReason) {
  // Nothing can be created below a regular file, so the very first folder the save needs already
  // fails.
  const fs::path file = temp.writeFile("plain-file", "not a folder");
  const fs::path game = file / "game";

  const DemoFolderResult result = writeDemoGameFolder(game);

  EXPECT_FALSE(result.written);
  // The message names the whole battle folder that was asked for, not the parent at which the
  // creation broke off.
  EXPECT_EQ(result.failure, "cannot write " + battleFolder(game).string() + ": Not a directory");
}

TEST_F(DemoFolderPathsTest, AGameFolderNameHoldingABackslashIsUsedAsGiven) {
  // The literal holds a single backslash, which is an ordinary character in a POSIX file name.
  const fs::path game = temp.path() / "back\\slash";
  const DemoFolderResult result = writeDemoGameFolder(game);
  ASSERT_TRUE(result.written) << result.failure;
  EXPECT_TRUE(fs::is_regular_file(battleFolder(game) / "ScenarioData.tev"));
  EXPECT_TRUE(fs::is_regular_file(battleFolder(game) / kDemoCutFolderName / "newunits.tev"));
  EXPECT_TRUE(fs::is_regular_file(battleFolder(game) / "Demo_Axis.ai"));
  EXPECT_TRUE(fs::is_directory(game / "SaveAI"));
  // Nothing went to the folder the backslash would name as a separator.
  EXPECT_FALSE(fs::exists(temp.path() / "back"));
  // Comparing the full listing also catches a stray entry under a name the test did not think of.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(temp.path()), fs::directory_iterator()),
            std::vector<fs::path>{game});
}

TEST_F(DemoFolderPathsTest, AGameFolderDifferingFromAnotherOnlyInCaseIsUsedAsGiven) {
  // This folder exists before the save, so a lookup that ignored case would find it and write
  // there instead of making "Game".
  const fs::path other = temp.makeFolder("game/Scenarios/brenndorf");
  const fs::path game = temp.path() / "Game";
  const DemoFolderResult result = writeDemoGameFolder(game);
  ASSERT_TRUE(result.written) << result.failure;
  EXPECT_TRUE(fs::is_regular_file(battleFolder(game) / "ScenarioData.tev"));
  EXPECT_TRUE(fs::is_directory(game / "SaveAI"));
  EXPECT_TRUE(fs::is_empty(other));
  EXPECT_FALSE(fs::exists(temp.path() / "game" / "SaveAI"));
}

TEST_F(DemoFolderPathsTest, TheFolderTextsOfTheDataSetAreKept) {
  // Three different texts, so that a value lost, rewritten or swapped with another during the save
  // shows up below.
  folders().programFolder = "\\Program";
  folders().battleFolder = "\\Program\\Scenarios\\Battle";
  folders().scenarioFolder = "\\Program\\Scenarios\\Battle\\Day1";
  const DemoFolderResult result = writeDemoGameFolder(temp.path() / "game");
  ASSERT_TRUE(result.written) << result.failure;
  EXPECT_EQ(folders().programFolder, "\\Program");
  EXPECT_EQ(folders().battleFolder, "\\Program\\Scenarios\\Battle");
  EXPECT_EQ(folders().scenarioFolder, "\\Program\\Scenarios\\Battle\\Day1");
}

}  // namespace
