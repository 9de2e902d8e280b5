#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "data/serializers/data_stream.h"
#include "kit/demo_battle/demo_battle.h"
#include "kit/tutorial/lesson_file.h"
#include "kit/tutorial/tutorial_folder.h"
#include "loading/saved_games/save_load_state.h"
#include "loading/saved_games/saved_games.h"
#include "loading/scenario_loading.h"
#include "rules/map/game_in_play.h"
#include "rules/saved_game_services.h"
#include "support/files/temp_folder.h"
#include "support/games/kit_game_folder.h"

using namespace vostrel;

namespace tutorial_folder_test {
namespace {

class TutorialFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    resetScenarioLoadedWord();
  }
  void TearDown() override {
    saveLoadState() = SaveLoadState{};
    setGameInPlay(false);
    resetGameGlobals();
    resetScenarioLoadedWord();
  }
};

// The title screen's "Tutorial": the tutorial folder as battle and scenario
// folder, the editor mode cleared, the scenario loaded on the whole battle
// map, the lesson mode set, then "Lesson 1" of the lesson kind.
TEST_F(TutorialFolderTest, TheTitleScreensCallsLoadTheTutorialAndItsFirstLesson) {
  test::TempFolder game;
  ASSERT_EQ(test::copyKitGameFolder(game.path()), "");
  folders().programFolder = kit::programPath(game.path());
  folders().battleFolder = kit::programPath(game.path() / "Tutorial");
  folders().scenarioFolder = folders().battleFolder;
  setGameInPlay(true);
  ASSERT_TRUE(loadScenario(kWholeBattleMap)) << lastScenarioLoadFailure();
  EXPECT_EQ(activeScenario().scenarioName, "Brenndorf Tutorial");
  EXPECT_EQ(gameState().turn, 0);
  const size_t units = gameDatabase().units.size();
  saveLoadState().lessonActive = 1;

  ASSERT_EQ(loadGame("Lesson 1", kSaveKindLesson, false, false), 1);

  // The first turn of the cut battle, the Axis to move, the Allies played by the computer.
  const GameState& state = gameState();
  EXPECT_EQ(state.turn, 1);
  EXPECT_EQ(state.lastTurn, kit::kDemoCutTurnCount);
  EXPECT_EQ(state.sideToMove, kSideAxis);
  EXPECT_EQ(state.sideOptions[kSideAxis][kOptionComputerLevel], 0);
  EXPECT_EQ(state.sideOptions[kSideAllied][kOptionComputerLevel], 1);
  EXPECT_EQ(gameDatabase().units.size(), units);
  int onMapInside = 0;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.onMap != 0 && kit::insideDemoCutArea(unit.column, unit.row)) ++onMapInside;
  }
  EXPECT_GT(onMapInside, 10);
}

// The lesson's older block, read back as the loader reads it, gives back
// every word it holds a place for; the dice tables come back cleared, and
// words 269 and 279 and byte 557 keep what the game had.
TEST(LessonFile, TheOlderBlockReadsBackAsTheLoaderConvertsIt) {
  const auto patterned = [](uint8_t salt) {
    std::array<uint8_t, kGameStateBytes> bytes{};
    for (size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<uint8_t>(at * 7 + salt);
    GameState state;
    DataStream in = DataStream::reader(bytes);
    serializeGameState(state, in);
    return state;
  };
  const auto bytesOf = [](GameState state) {
    DataStream out = DataStream::writer();
    serializeGameState(state, out);
    return out.written();
  };
  const GameState saved = patterned(1);
  GameState loaded = patterned(100);
  const std::vector<uint8_t> before = bytesOf(loaded);
  convertLessonGameState(kit::lessonGameStateBlock(saved), loaded);
  const std::vector<uint8_t> savedBytes = bytesOf(saved);
  const std::vector<uint8_t> after = bytesOf(loaded);
  const auto word = [](const std::vector<uint8_t>& bytes, size_t k) { return bytes[2 * k] | bytes[2 * k + 1] << 8; };
  for (size_t k = 0; k < 600; ++k) {
    SCOPED_TRACE(k);
    if (k >= 51 && k <= 266) {
      EXPECT_EQ(word(after, k), 0);
    } else if (k == 269 || k == 279) {
      EXPECT_EQ(word(after, k), word(before, k));
    } else if (k == 278) {
      EXPECT_EQ(after[556], savedBytes[556]);
      EXPECT_EQ(after[557], before[557]);
    } else {
      EXPECT_EQ(word(after, k), word(savedBytes, k));
    }
  }
}

}  // namespace
}  // namespace tutorial_folder_test
