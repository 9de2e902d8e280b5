/*
 * Checks how play begins once the areas of operation are settled: computer sides get the historic
 * areas, the options are written, the game goes into play and the map view is placed. The fixture
 * loads the small scenario before each test, when its recorders already exist, and they keep what
 * is asked of the map and the screens. One test goes through the prompt's answer; the other calls
 * the start directly for several layouts and map sizes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/system/display_layout.h"
#include "kit/scenario_builder.h"
#include "prompt_test_fixture.h"
#include "rules/formations/formation_rebuild.h"
#include "rules/map/display_switches.h"
#include "rules/map/game_in_play.h"
#include "shell/start_up/historic_areas_start.h"
#include "shell/prompts/prompt.h"
#include "support/stand_ins/recording_map_view.h"
#include "support/games/small_scenario_game.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace {

constexpr size_t kAxisBlock = 1;
constexpr size_t kAlliedBlock = 2;

// The small scenario as loaded and the areas-of-operation prompt open, with
// the program folder in a folder of the test's own.
class StartPlayTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetPromptState();
    loadSmallScenarioGame(programFolder.path());
  }
  void TearDown() override {
    endSmallScenarioGame();
    resetPromptState();
  }

  // Members are built before SetUp and destroyed after TearDown, so the folder and the recorders
  // outlast the loaded game.
  TempFolder programFolder;
  PromptAnswerRecorder answers;
  RecordingFrontEnd frontEnd;
  RecordingScreen screen;
  RecordingGamePanels panels;
  RecordingMapView view;
};

TEST_F(StartPlayTest, ProceedGivesComputerSidesTheHistoricAreasAndBeginsTheGame) {
  SideOptionBlocks& choices = frontEnd.gameStartChoices();
  // Both sides begin with 12, so a change shows: the Allied level 2 must turn its 12 into 0, while
  // the Axis level 0 must leave its 12 alone.
  choices[kAlliedBlock][kOptionComputerLevel] = 2;
  choices[kAlliedBlock][kOptionAreasOfOps] = 12;
  choices[kAxisBlock][kOptionComputerLevel] = 0;
  choices[kAxisBlock][kOptionAreasOfOps] = 12;
  setPromptKind(16, 0);
  showPrompt(nullptr, kPromptAreasOfOperation);
  // Points at "Proceed" by hand, since answerPrompt is called here without a mouse event.
  promptState().hovered = 0;

  answerPrompt();

  EXPECT_FALSE(isPromptOpen());
  EXPECT_EQ(choices[kAlliedBlock][kOptionAreasOfOps], 0);
  EXPECT_EQ(choices[kAxisBlock][kOptionAreasOfOps], 12);
  EXPECT_TRUE(std::filesystem::exists(programFolder.path() / "options.txt"));
  EXPECT_TRUE(isGameInPlay());
  EXPECT_EQ(gameState().turn, 1);
  EXPECT_EQ(gameState().sideOptions[kAlliedBlock][kOptionAreasOfOps], 0);
  EXPECT_EQ(screen.requestedScreens, std::vector<int32_t>{103});
  EXPECT_TRUE(frontEnd.displayModes.empty());
}

TEST_F(StartPlayTest, TheViewStartsOneHexBeforeTheScenarioInsideTheMap) {
  // Start 10,8 gives view 9,7. Start 50,35 would give 49,34, but the view stops at 33,22, which is
  // 27 columns and 18 rows short of the 60 x 40 map's end; the larger layout stops at 25,14. A
  // result below 0 becomes 0.
  const struct {
    const char* name;
    int32_t layout;
    int16_t resolutionSwitch;
    uint8_t startColumn;
    uint8_t startRow;
    uint8_t mapColumns;
    uint8_t mapRows;
    std::string view;
    std::vector<int32_t> displayModes;
  } cases[] = {
      {"inside", kDisplayLayout1024x768, 0, 10, 8, 60, 40, "view 9,7", {}},
      {"at the map's corner", kDisplayLayout1024x768, 0, 1, 0, 60, 40, "view 0,0", {}},
      {"far corner", kDisplayLayout1024x768, 0, 50, 35, 60, 40, "view 33,22", {}},
      {"far corner, larger view", kDisplayLayout1280x1024, 1, 50, 35, 60, 40, "view 25,14", {}},
      {"map smaller than the view", kDisplayLayout1024x768, 0, 5, 5, 12, 10, "view 0,0", {}},
      {"switches to the chosen layout", kDisplayLayout1024x768, 1, 10, 8, 60, 40, "view 9,7", {1}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    kit::buildSmallScenario();
    rebuildFormationLinks(false);
    // Building the scenario resets the folders with the other globals.
    folders().programFolder = programFolder.path().string();
    answers.calls.clear();
    frontEnd.displayModes.clear();
    displayLayout = test.layout;
    setDisplayOption(SWITCH_RESOLUTION, test.resolutionSwitch);
    ScenarioInfo& scenario = activeScenario();
    // Written after the build, which would otherwise replace these values.
    scenario.areaLeft = test.startColumn;
    scenario.areaTop = test.startRow;
    scenario.mapColumns = test.mapColumns;
    scenario.mapRows = test.mapRows;
    startPlayWithHistoricAreas();
    EXPECT_EQ(answers.calls, std::vector<std::string>{test.view});
    EXPECT_EQ(frontEnd.displayModes, test.displayModes);
  }
}

}  // namespace
}  // namespace vostrel::test
