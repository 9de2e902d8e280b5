/*
 * Presses the start button on a small loaded scenario and follows it to one of three ends: a game
 * begun, a stop at the areas prompt, or a secure e-mail game handed on. A begun game shows as turn
 * 1 with screen 103 requested, and a hand-off as turn 0 with screen 120. At the prompt the turn is
 * also 0 and no screen is requested. Tests set the choice words first, because the start command
 * reads them, and files land in a temporary program folder where they can be looked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "game_start_fixture.h"
#include "kit/scenario_builder.h"
#include "rules/formations/formation_rebuild.h"
#include "rules/map/display_switches.h"
#include "rules/map/game_in_play.h"
#include "rules/turns/ai_test_games.h"
#include "screens/game_start/game_start_controls.h"
#include "shell/prompts/prompt.h"
#include "support/files/temp_folder.h"
#include "support/games/small_scenario_game.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace game_start_play_test {
namespace {

// The small scenario loaded and the game-start screen's words fresh, with
// the program folder in a folder of the test's own.
class GameStartPlayTest : public ::testing::Test {
protected:
  // The prompt, the screen's words and the test-game record are globals that outlive a test, so
  // they are cleared here as well as in TearDown. The scenario is loaded from the temporary
  // folder, which exists by now because members are built before SetUp.
  void SetUp() override {
    resetPromptState();
    gameStartState() = GameStartState{};
    aiTestRecord() = AiTestRecord{};
    loadSmallScenarioGame(programFolder_.path());
  }
  void TearDown() override {
    endSmallScenarioGame();
    resetPromptState();
    gameStartState() = GameStartState{};
    aiTestRecord() = AiTestRecord{};
  }

  // Puts a fresh scenario in place in the middle of a test, for loops that begin one game per row.
  // Without it a row would go on from the game the row before had begun.
  void loadSmallScenario() {
    kit::buildSmallScenario();
    rebuildFormationLinks(false);
    // Building the scenario resets the folders with the other globals.
    folders().programFolder = programFolder_.path().string();
  }

  // A level of 0 is a human player and a higher one a computer level. The Allied side comes first,
  // as in the rows of the tables below.
  static void setPlayers(int16_t allied, int16_t axis) {
    gameStartChoice(kSideAllied, kOptionComputerLevel) = allied;
    gameStartChoice(kSideAxis, kOptionComputerLevel) = axis;
  }

  bool testGameSaved() const {
    return std::filesystem::exists(programFolder_.path() / "SaveGame" / "AITestGame (do not load).sav");
  }

  // Declared first and so destroyed last: the folder outlives the recorders and is still there
  // when TearDown ends the game.
  TempFolder programFolder_;
  GameStartFrontEnd frontEnd_;
  GameStartRecorder recorder_;
  RecordingScreen screen_;
};

TEST_F(GameStartPlayTest, BothSidesHumanWithHotSeatBeginTheGameInHotSeat) {
  setPlayers(0, 0);
  handleGameStartCommand(kGameStartHotSeatButton, 0);

  EXPECT_EQ(handleGameStartCommand(kGameStartStartButton, 0), 9);

  EXPECT_TRUE(isGameInPlay());
  EXPECT_EQ(gameState().turn, 1);
  EXPECT_EQ(gameState().hotSeat, 1);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{103});
  // Starting a game also writes the options file into the program folder.
  EXPECT_TRUE(std::filesystem::exists(programFolder_.path() / "options.txt"));
  EXPECT_FALSE(isAiTestMode());
}

TEST_F(GameStartPlayTest, WithoutHotSeatTheGameIsNoHotSeatGame) {
  setPlayers(0, 0);
  EXPECT_EQ(handleGameStartCommand(kGameStartStartButton, 0), 9);
  EXPECT_EQ(gameState().hotSeat, 0);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{103});
}

TEST_F(GameStartPlayTest, CtrlMakesAComputerTestGameOnlyWhenTheComputerPlaysBothSides) {
  const struct {
    const char* name;
    int16_t allied;
    int16_t axis;
    int16_t modifier;
    bool testGame;
  } cases[] = {
      {"one side human", 2, 0, kCommandModifierCtrl, false},
      {"the other side human", 0, 3, kCommandModifierCtrl, false},
      {"both computer without Ctrl", 1, 4, 0, false},
      {"both computer", 1, 4, kCommandModifierCtrl, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    loadSmallScenario();
    // The test-game record is global and is not part of the scenario, so it is cleared separately
    // to keep isAiTestMode from answering for an earlier row.
    aiTestRecord() = AiTestRecord{};
    screen_.requestedScreens.clear();
    setPlayers(test.allied, test.axis);
    EXPECT_EQ(handleGameStartCommand(kGameStartStartButton, test.modifier), 9);
    EXPECT_EQ(testGameSaved(), test.testGame);
    EXPECT_EQ(isAiTestMode(), test.testGame);
    EXPECT_EQ(gameState().turn, 1);
    EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{103});
    // A save left here would make testGameSaved true for the next row, whatever that row did.
    std::filesystem::remove_all(programFolder_.path() / "SaveGame");
  }
}

// In both rows the computer's side has the areas choice 12, which is what stops the start. The
// human side's choice, 0 or 3, plays no part.
TEST_F(GameStartPlayTest, AComputerSideWithoutAreasStopsAtThePromptWithEveryControlHidden) {
  const struct {
    const char* name;
    int16_t allied;
    int16_t axis;
    int16_t alliedAreas;
    int16_t axisAreas;
  } cases[] = {
      {"Allied computer", 1, 0, 12, 0},
      {"Axis computer", 0, 2, 3, 12},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Only the prompt and the screen's words need resetting between rows. The start stopped before
    // any game began, so the loaded scenario can be used again.
    resetPromptState();
    gameStartState() = GameStartState{};
    setPlayers(test.allied, test.axis);
    gameStartChoice(kSideAllied, kOptionAreasOfOps) = test.alliedAreas;
    gameStartChoice(kSideAxis, kOptionAreasOfOps) = test.axisAreas;

    EXPECT_EQ(handleGameStartCommand(kGameStartStartButton, 0), 2);

    ASSERT_TRUE(isPromptOpen());
    EXPECT_EQ(promptState().dialog, kPromptAreasOfOperation);
    EXPECT_EQ(promptState().captions[0], "Proceed");
    EXPECT_EQ(promptState().captions[1], "Back");
    // Walks the screen's real control table instead of a list of ids, so a control added to the
    // table is covered as well.
    forEachControl(gameStartControls(), [](const ControlRecord& control) {
      EXPECT_EQ(queryGameStartControlState(control.id), 2) << control.id;
    });
    EXPECT_FALSE(isGameInPlay());
    EXPECT_EQ(gameState().turn, 0);
    EXPECT_TRUE(screen_.requestedScreens.empty());
  }
  // A human side needs no areas.
  resetPromptState();
  gameStartState() = GameStartState{};
  // The Axis choice is still 12 from the last row, yet the start goes through because no computer
  // plays that side.
  setPlayers(0, 0);
  EXPECT_EQ(handleGameStartCommand(kGameStartStartButton, 0), 9);
  EXPECT_FALSE(isPromptOpen());
}

TEST_F(GameStartPlayTest, ProceedingFromThePromptStartsWithTheHistoricAreasAndNoTestGame) {
  setPlayers(2, 1);
  gameStartChoice(kSideAllied, kOptionAreasOfOps) = 12;
  gameStartChoice(kSideAxis, kOptionAreasOfOps) = 3;
  // Both sides are computer players and Ctrl is held, which would make a test game if the start
  // went straight through. The stop at the prompt loses the modifier, so the checks below find no
  // save and no test mode.
  handleGameStartCommand(kGameStartStartButton, kCommandModifierCtrl);
  // Answering takes the hovered button, and button 0 is "Proceed".
  promptState().hovered = 0;

  answerPrompt();

  EXPECT_EQ(gameStartState().promptShown, 0);
  // Only the side that caused the prompt is changed: the Allied 12 becomes 0, while the Axis 3 is
  // kept.
  EXPECT_EQ(gameStartChoice(kSideAllied, kOptionAreasOfOps), 0);
  EXPECT_EQ(gameStartChoice(kSideAxis, kOptionAreasOfOps), 3);
  EXPECT_EQ(gameState().turn, 1);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{103});
  EXPECT_EQ(recorder_.viewOrigins.size(), 1u);
  EXPECT_FALSE(testGameSaved());
  EXPECT_FALSE(isAiTestMode());
}

// The origin is the minimum location less one in each direction, kept within the map. (10, 8)
// gives 9,7, and column 0 stays at 0 instead of going to -1. On the 40 x 30 map (30, 25) would
// give 29,24, but it is held back to 13,12.
TEST_F(GameStartPlayTest, TheViewStartsOneHexBeforeTheScenariosMinimumLocation) {
  const struct {
    const char* name;
    uint8_t column;
    uint8_t row;
    uint8_t mapColumns;
    uint8_t mapRows;
    const char* origin;
  } cases[] = {
      {"minimum location (1, 1)", 1, 1, 40, 30, "0,0"},
      {"column 0", 0, 5, 40, 30, "0,4"},
      {"(30, 25) on 40 x 30", 30, 25, 40, 30, "13,12"},
      {"(10, 8) on 40 x 30", 10, 8, 40, 30, "9,7"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    loadSmallScenario();
    // The recorder adds to its list on every start, and the comparison below expects exactly one
    // origin for the row.
    recorder_.viewOrigins.clear();
    setPlayers(0, 0);
    ScenarioInfo& scenario = activeScenario();
    // The location and map size are written after the load, which would otherwise replace them.
    scenario.areaLeft = test.column;
    scenario.areaTop = test.row;
    scenario.mapColumns = test.mapColumns;
    scenario.mapRows = test.mapRows;
    handleGameStartCommand(kGameStartStartButton, 0);
    EXPECT_EQ(recorder_.viewOrigins, std::vector<std::string>{test.origin});
  }
}

TEST_F(GameStartPlayTest, TheChosenLayoutIsPutInForceBeforeTheGameBegins) {
  setPlayers(0, 0);
  setDisplayOption(SWITCH_RESOLUTION, 1);
  handleGameStartCommand(kGameStartStartButton, 0);
  EXPECT_EQ(frontEnd_.displayModes, std::vector<int32_t>{1});
}

TEST_F(GameStartPlayTest, ASecureEmailGameIsHandedOffWithItsOptions) {
  GameSettings& settings = gameSettings();
  settings.playModeWords[kPlayModeEmailGame] = 1;
  settings.playModeWords[kPlayModeSecurity] = 1;
  settings.currentSeat = 3;
  setPlayers(0, 0);
  gameStartChoice(kSideAxis, kOptionPointsHandicap) = 4;

  EXPECT_EQ(handleGameStartCommand(kGameStartStartButton, 0), 9);

  EXPECT_EQ(settings.currentSeat, 0);
  // The choices must reach the game state before the hand-off, although no turn is begun here: the
  // handicap of 4 is already in the side's options while the turn is still 0.
  EXPECT_EQ(gameState().sideOptions[kSideAxis][kOptionPointsHandicap], 4);
  EXPECT_EQ(recorder_.secureRecords, 1);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{120});
  EXPECT_EQ(gameState().turn, 0);
  EXPECT_TRUE(recorder_.viewOrigins.empty());
}

TEST_F(GameStartPlayTest, APlainEmailGameBeginsHereFromTheFirstSeat) {
  GameSettings& settings = gameSettings();
  settings.playModeWords[kPlayModeEmailGame] = 1;
  settings.currentSeat = 3;
  setPlayers(0, 0);
  handleGameStartCommand(kGameStartHotSeatButton, 0);

  EXPECT_EQ(handleGameStartCommand(kGameStartStartButton, 0), 9);

  EXPECT_EQ(settings.currentSeat, 0);
  EXPECT_EQ(recorder_.secureRecords, 0);
  EXPECT_EQ(gameState().turn, 1);
  // The hot-seat button was pressed, but e-mail play does not allow hot seat, so the game begins
  // without it.
  EXPECT_EQ(gameState().hotSeat, 0);
}

}  // namespace
}  // namespace game_start_play_test
}  // namespace vostrel::test
