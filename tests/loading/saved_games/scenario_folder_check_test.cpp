/*
 * Checks how a scenario's folder is taken over and how it is found again when the stored path no
 * longer fits. adoptScenarioFolder splits a path into battle and scenario folders,
 * verifyScenarioFolder searches by the fingerprints held in the active scenario, and
 * adoptBestFitScenarioFolder takes the folder that a search left in dataFileSearch(). All of them
 * change the shared folders() and scenario records, which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/files/data_fingerprints.h"
#include "kit/demo_battle/demo_battle.h"
#include "loading/saved_games/saved_games.h"
#include "loading/saved_games/saved_games_fixture.h"

namespace vostrel::test {
namespace {

TEST_F(SavedGamesTest, AScenarioFolderGivesTheBattleAndScenarioFolders) {
  temp.writeFile("Scenarios/Battle/ScenarioPicts.qvr", "");
  temp.makeFolder("Scenarios/Battle/Area");
  const std::string program = folders().programFolder;
  struct Case {
    const char* path;
    int16_t ownPictures;
    const char* battleName;
    const char* subfolder;
    const char* scenarioFolder;
  };
  // The battle folder is its own scenario, so its name serves as the subfolder too and its picture
  // archive sets ownPictures to 1. Area holds no archive, which gives 0, and its battle is the
  // folder above.
  const Case cases[] = {
      {"\\Scenarios\\Battle", 1, "Battle", "Battle", "\\Scenarios\\Battle"},
      {"\\Scenarios\\Battle\\Area", 0, "Battle", "Area", "\\Scenarios\\Battle\\Area"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.path);
    adoptScenarioFolder(program + test.path);
    EXPECT_EQ(activeScenario().ownPictures, test.ownPictures);
    EXPECT_EQ(battleInfo().battleFolderName, program + "\\Scenarios\\" + test.battleName);
    EXPECT_EQ(activeScenario().scenarioSubfolder, test.subfolder);
    EXPECT_EQ(folders().battleFolder, program + "\\Scenarios\\Battle");
    EXPECT_EQ(folders().scenarioFolder, program + test.scenarioFolder);
  }
}

TEST_F(SavedGamesTest, AGameWithoutFingerprintsNeedsNoScenarioCheck) {
  activeScenario().fileChecksums.fill(0);
  // This folder does not exist, so a result of 1 with the path unchanged shows that no search took
  // place.
  folders().scenarioFolder = folders().programFolder + "\\Nowhere";
  EXPECT_EQ(verifyScenarioFolder(), 1);
  EXPECT_EQ(folders().scenarioFolder, folders().programFolder + "\\Nowhere");
}

// The game's scenario moved: the check finds the folder whose data files
// match and takes it; with fingerprints no folder has it finds none.
TEST_F(SavedGamesTest, TheScenarioCheckFindsAndAdoptsTheMatchingFolder) {
  const kit::DemoFolderResult written = kit::writeDemoGameFolder(temp.path());
  ASSERT_TRUE(written.written) << written.failure;
  const std::string battle = folders().programFolder + "\\Scenarios\\Brenndorf";
  scanDataFiles(battle + "\\Bridgehead", false, nullptr, nullptr);
  temp.makeFolder("Scenarios/Moved");
  folders().scenarioFolder = folders().programFolder + "\\Scenarios\\Moved";

  EXPECT_EQ(verifyScenarioFolder(), 1);
  EXPECT_EQ(folders().scenarioFolder, battle + "\\Bridgehead");
  EXPECT_EQ(folders().battleFolder, battle);
  EXPECT_EQ(activeScenario().scenarioSubfolder, "Bridgehead");

  // One changed bit in one checksum is enough for no folder to match. The scenario folder is
  // pointed at Moved again because the successful check above replaced it.
  activeScenario().fileChecksums[0] ^= 1;
  folders().scenarioFolder = folders().programFolder + "\\Scenarios\\Moved";
  EXPECT_EQ(verifyScenarioFolder(), 0);
}

TEST_F(SavedGamesTest, TheBestFitFolderBecomesTheScenarioFolder) {
  temp.makeFolder("Scenarios/Battle/Area");
  dataFileSearch().bestFitFolder = folders().programFolder + "\\Scenarios\\Battle\\Area";
  EXPECT_EQ(adoptBestFitScenarioFolder(), 1);
  EXPECT_EQ(folders().scenarioFolder, folders().programFolder + "\\Scenarios\\Battle\\Area");
  EXPECT_EQ(battleInfo().battleFolderName, folders().programFolder + "\\Scenarios\\Battle");
}

}  // namespace
}  // namespace vostrel::test
