#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "autoplay/autoplay_game.h"
#include "data/files/scenario_data_file.h"
#include "editor/scenario/new_scenario/new_scenario_creation.h"
#include "editor/round_trip/round_trip_fixture.h"
#include "rules/dice.h"

namespace vostrel::test::new_scenario_play_test {
namespace {

// The battle's own files, without its scenarios' folders.
FolderBytes battleFilesOf(const std::filesystem::path& folder) {
  FolderBytes files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = readWholeFile(entry.path());
  }
  return files;
}

class NewScenarioPlayTest : public RoundTripTest {
protected:
  void SetUp() override {
    RoundTripTest::SetUp();
    resetDice();
    setDiceClock([] { return 1000; });
  }
  void TearDown() override {
    resetDice();
    RoundTripTest::TearDown();
  }
};

TEST_F(NewScenarioPlayTest, AScenarioCutFromTheBattleIsListedLoadsAndPlaysItsTurns) {
  const FolderBytes battleFiles = battleFilesOf(battleFolder());
  ScenarioInfo& scenario = activeScenario();
  scenario.areaLeft = 9;
  scenario.areaTop = 5;
  scenario.areaRight = 28;
  scenario.areaBottom = 20;
  scenario.turnCount = 12;
  ASSERT_TRUE(createNewScenario("Ridge", "Ridge")) << promptState().message;
  EXPECT_EQ(battleFilesOf(battleFolder()), battleFiles);

  const ScenarioInfo* listed = readScenarioData((battleFolder() / "Ridge").string());
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->scenarioName, "Ridge");
  EXPECT_EQ(listed->ownPictures, 0);

  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(gameFolder().string(), "Ridge", failure)) << failure;
  const autoplay::GameOutcome outcome = autoplay::playWholeGame(3, {});
  EXPECT_TRUE(outcome.finished);
  EXPECT_EQ(outcome.finalTurn, 12);
}

}  // namespace
}  // namespace vostrel::test::new_scenario_play_test
