#include "editor/scenario/new_scenario/new_scenario_creation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/files/scenario_data_file.h"
#include "data/game_database.h"
#include "editor/editor_scenario_fixture.h"
#include "editor/scenario_save.h"
#include "shell/prompts/prompt.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace {

using NewScenarioFolderBytes = std::map<std::string, std::string>;

// The small scenario saved as a battle into a folder of its own, which the
// editor edits.
class NewScenarioCreationTest : public EditorScenarioTest {
protected:
  void SetUp() override {
    EditorScenarioTest::SetUp();
    folders().battleFolder = battle.path().string();
    folders().scenarioFolder = battle.path().string();
    activeScenario().ownPictures = 1;
    ASSERT_EQ(saveScenarioData(), 1);
    battleBytes = filesOf(battle.path());
    promptState() = PromptState{};
  }
  void TearDown() override {
    promptState() = PromptState{};
    EditorScenarioTest::TearDown();
  }

  static NewScenarioFolderBytes filesOf(const std::filesystem::path& folder) {
    NewScenarioFolderBytes files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.is_regular_file()) files[entry.path().filename().string()] = readWholeFile(entry.path());
    }
    return files;
  }

  static void setLocation(uint8_t minColumn, uint8_t minRow, uint8_t maxColumn, uint8_t maxRow) {
    ScenarioInfo& scenario = activeScenario();
    scenario.areaLeft = minColumn;
    scenario.areaTop = minRow;
    scenario.areaRight = maxColumn;
    scenario.areaBottom = maxRow;
  }

  TempFolder battle;
  NewScenarioFolderBytes battleBytes;
};

TEST_F(NewScenarioCreationTest, MakesTheFolderAndSavesTheCutScenarioIntoIt) {
  setLocation(2, 2, 8, 6);
  ASSERT_TRUE(createNewScenario("Ridge", "Ridge"));

  const std::filesystem::path folder = battle.path() / "Ridge";
  EXPECT_EQ(folders().scenarioFolder, folder.string());
  EXPECT_EQ(folders().battleFolder, battle.path().string());
  EXPECT_EQ(activeScenario().ownPictures, 0);
  EXPECT_EQ(promptState().open, 0);
  const ScenarioInfo* stored = readScenarioData(folder.string());
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->scenarioName, "Ridge");
  EXPECT_EQ(stored->ownPictures, 0);
  EXPECT_EQ(stored->playFirstColumn, 2);
  EXPECT_EQ(stored->playEndColumn, 9);
  EXPECT_EQ(filesOf(battle.path()), battleBytes);
}

TEST_F(NewScenarioCreationTest, RefusesAFolderThatIsNoSingleNameOrHoldsAScenario) {
  const std::filesystem::path old = battle.makeFolder("Old");
  std::filesystem::copy_file(battle.path() / "ScenarioData.tev", old / "ScenarioData.tev");
  setLocation(2, 2, 8, 6);
  const auto before = std::make_unique<GameGlobals>(gameGlobals());
  for (const char* name : {"", ".", "..", "a\\b", "a/b", "c:x", "Old", "OLD"}) {
    promptState() = PromptState{};
    EXPECT_FALSE(createNewScenario("Ridge", name)) << name;
    EXPECT_EQ(promptState().open, 1) << name;
    EXPECT_EQ(promptState().title, "Cannot Create Scenario") << name;
    EXPECT_TRUE(gameGlobals() == *before) << name;
    EXPECT_EQ(filesOf(battle.path()), battleBytes) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(battle.path() / "a"));
  EXPECT_FALSE(std::filesystem::exists(battle.path() / "c:x"));
}

TEST_F(NewScenarioCreationTest, ASaveFailingPartWayShowsThePromptAndChangesNothing) {
  // A folder where the first data file must go cannot be replaced by it.
  battle.makeFolder("Ridge/region.tev");
  setLocation(2, 2, 8, 6);
  const auto before = std::make_unique<GameGlobals>(gameGlobals());

  EXPECT_FALSE(createNewScenario("Ridge", "Ridge"));

  EXPECT_EQ(promptState().open, 1);
  EXPECT_EQ(promptState().title, "Save Failed");
  EXPECT_NE(promptState().message.find("region.tev"), std::string::npos);
  EXPECT_TRUE(gameGlobals() == *before);
  EXPECT_EQ(filesOf(battle.path()), battleBytes);
}

}  // namespace
}  // namespace vostrel::test
