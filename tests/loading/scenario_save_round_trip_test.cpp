/*
 * Checks that saving is stable: a scenario loaded and saved twice gives the same files byte for
 * byte. Each round goes from disk through the global database and back to the same folder, whose
 * contents are read into a map in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "loading/scenario_folders_fixture.h"
#include "loading/scenario_loading.h"
#include "editor/scenario_save.h"
#include "kit/scenario_builder.h"
#include "support/files/temp_folder.h"

using namespace vostrel;
using namespace vostrel::test;

namespace scenario_save_round_trip_test {

namespace {

// Every file of a folder by name.
std::map<std::string, std::string> folderFiles(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  // Subfolders are neither entered nor listed.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = readWholeFile(entry.path());
  }
  return files;
}

using ScenarioSaveRoundTripTest = ScenarioFoldersTest;

TEST_F(ScenarioSaveRoundTripTest, LoadSaveLoadAgainGivesByteEqualFiles) {
  kit::buildSmallScenario();
  saveAsScenario(true);
  ASSERT_TRUE(loadSaved(true, kWholeBattleMap));
  saveScenarioData();
  // This copy must be taken before the second round, which saves into the same folder.
  const auto firstFiles = folderFiles(scenarioPath(true));

  ASSERT_TRUE(loadSaved(true, kWholeBattleMap));
  saveScenarioData();
  const auto secondFiles = folderFiles(scenarioPath(true));

  // The lower bound keeps the comparison from passing on a nearly empty folder. Equal counts,
  // together with the lookup of each first name below, mean that neither round has a file the
  // other lacks.
  ASSERT_GT(firstFiles.size(), 15u);
  ASSERT_EQ(firstFiles.size(), secondFiles.size());
  for (const auto& [name, bytes] : firstFiles) {
    ASSERT_TRUE(secondFiles.contains(name)) << name;
    EXPECT_TRUE(secondFiles.at(name) == bytes) << name;
  }
}

}  // namespace

}  // namespace scenario_save_round_trip_test
