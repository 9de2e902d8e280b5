#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/saved_game_services.h"
#include "rules/turns/ai_test_games.h"
#include "rules/turns/turn_sequence.h"
#include "rules/victory/score.h"
#include "support/files/temp_folder.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::test {
namespace {

// Saves leave an empty file in the save folder, as a real save leaves one,
// and note what the game state held when they were made.
class FolderSavedGames : public SavedGameServices {
public:
  // The installed pointer is global, so it is set for just this object's lifetime. Copying is
  // ruled out because a copy's destructor would uninstall the original.
  explicit FolderSavedGames(std::filesystem::path folder) : folder_(std::move(folder)) { installSavedGames(this); }
  ~FolderSavedGames() override { installSavedGames(nullptr); }
  FolderSavedGames(const FolderSavedGames&) = delete;
  FolderSavedGames& operator=(const FolderSavedGames&) = delete;

  struct Save {
    std::string name;
    // The defaulted comparison lets a test check a whole list of saves at once.
    int kind;
    int16_t axisLevel;
    int16_t alliedLevel;
    uint8_t allVisible;
    bool operator==(const Save&) const = default;
  };

  bool saveGameAs(const std::string& name, int kind, bool) override {
    // The options are copied at this moment because they may be different again once the save is
    // done.
    const GameState& state = gameState();
    saves.push_back({name, kind, state.sideOptions[1][0], state.sideOptions[2][0], state.allVisible});
    std::filesystem::create_directories(folder_);
    // The file has to be on disk, since the next free result number is found from the saves
    // present: with AI_TestResult_01.sav there, the next is 02.
    std::ofstream(folder_ / (name + ".sav")).put('\0');
    return true;
  }
  bool loadGame(const std::string& name, int kind) override {
    loads.push_back(name + "/" + std::to_string(kind));
    return loadSucceeds;
  }

  // By default a load fails, as if the start save were gone, which ends the batch.
  bool loadSucceeds = false;
  std::vector<Save> saves;
  std::vector<std::string> loads;

private:
  std::filesystem::path folder_;
};

// A computer-against-computer game in its one and last turn, the Allied side
// ending it, with the program folder in a fresh temporary folder.
class AiTestGamesTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    // The record holds the running totals of a batch in a global, so it is cleared before and
    // after each test.
    aiTestRecord() = AiTestRecord{};
    folders().programFolder = root.path().string();
    // The folders as a loaded game holds them: the game folder joined to
    // the stored path, which the log names.
    folders().battleFolder = root.path().string() + "\\Scenarios\\Brenndorf";
    root.makeFolder("SaveGame");
    GameState& state = gameState();
    state.turn = 1;
    state.lastTurn = 1;
    state.firstSide = 1;
    // Side 1 moves first, so ending side 2's turn ends turn 1. The count goes to 2, past lastTurn,
    // and the game is over.
    state.sideToMove = 2;
    state.sideOptions[1][0] = 2;
    state.sideOptions[2][0] = 3;
  }
  void TearDown() override {
    aiTestRecord() = AiTestRecord{};
    resetGameGlobals();
  }

  // Lost units of one side give the other side their points.
  static void loseUnit(uint8_t side, uint8_t points) {
    UnitRecord unit;
    unit.side = side;
    unit.victoryPoints = points;
    unit.eliminationCount = 1;
    gameDatabase().units.push_back(unit);
  }

  static void addObjective(const char* name, uint8_t priority, uint8_t axisTurns, uint8_t alliedTurns) {
    ObjectiveRecord objective;
    objective.name = name;
    objective.namePriority = priority;
    objective.turnsHeldAxis = axisTurns;
    objective.turnsHeldAllied = alliedTurns;
    gameDatabase().objectives.push_back(objective);
  }

  std::filesystem::path saveFolder() const { return root.path() / "SaveGame"; }
  std::string results() const { return readWholeFile(saveFolder() / "Results.txt"); }

  // The folder is declared first because savedGames takes its path when constructed. Members are
  // destroyed in reverse order, so the folder also outlasts it.
  TempFolder root;
  RecordingScreen screen;
  FolderSavedGames savedGames{root.path() / "SaveGame"};
};

TEST_F(AiTestGamesTest, TheEndOfATestGameRecordsItsResultAndEndsWhenTheStartSaveIsGone) {
  setAiTestMode();
  loseUnit(2, 12);
  // Just this objective reaches the log: it has priority 1 and both sides have held it. The next
  // was held by one side only, and the third has priority 2.
  addObjective("Kessel", 1, 3, 2);
  addObjective("Held by one side", 1, 0, 5);
  addObjective("Minor village", 2, 4, 4);
  root.writeFile("SaveGame/autosave_3.sav", "x");
  // Differs from the first autosave in upper and lower case to show that the match ignores it.
  root.writeFile("SaveGame/Autosave_Old.SAV", "x");
  root.writeFile("SaveGame/kept.sav", "x");

  endPlayerTurn();

  EXPECT_EQ(gameState().turn, 2);
  EXPECT_EQ(results(),
            "------------------ [ Test AI Results ] ------------------\n"
            "Battle Directory = Scenarios\\Brenndorf\n"
            "\nGame Number 1  [ Wins Axis = 1, Allies = 0  Draws = 0 ] Average = -12\n"
            "Axis Player won by 12 points\n"
            "axs [ 3] ald [ 2] Kessel\n");
  // SetUp gave the sides computer levels 2 and 3, but the save holds 0 for both with everything
  // visible. The levels are changed before the save is made.
  EXPECT_EQ(savedGames.saves, (std::vector<FolderSavedGames::Save>{{"AI_TestResult_01", 0, 0, 0, 1}}));
  EXPECT_FALSE(std::filesystem::exists(saveFolder() / "autosave_3.sav"));
  EXPECT_FALSE(std::filesystem::exists(saveFolder() / "Autosave_Old.SAV"));
  EXPECT_TRUE(std::filesystem::exists(saveFolder() / "kept.sav"));
  EXPECT_EQ(savedGames.loads, std::vector<std::string>{"AITestGame (do not load)/0"});
  // The failed load leads to screen 123; the successful one in the next test leads to 103.
  EXPECT_EQ(screen.requestedScreens, std::vector<int32_t>{123});
  int16_t average = 0;
  EXPECT_EQ(aiTestAverage(average), 1);
  EXPECT_EQ(average, -12);
}

TEST_F(AiTestGamesTest, AReloadedStartSaveBeginsTheNextGame) {
  setAiTestMode();
  // Turn 2 is past lastTurn, the state in which the end of the last player turn leaves the game.
  gameState().turn = 2;
  loseUnit(2, 6);
  computeScore();
  savedGames.loadSucceeds = true;

  EXPECT_TRUE(restartAiTestGame());

  EXPECT_EQ(savedGames.loads, std::vector<std::string>{"AITestGame (do not load)/0"});
  EXPECT_EQ(screen.requestedScreens, std::vector<int32_t>{103});
  int16_t average = 99;
  // The number moves on to 2 because the reload worked; after the failed reload in the test
  // before, it stayed at 1.
  EXPECT_EQ(aiTestAverage(average), 2);
  EXPECT_EQ(average, -6);
  EXPECT_NE(results().find("Game Number 1 "), std::string::npos);
  EXPECT_TRUE(isAiTestMode());
}

TEST_F(AiTestGamesTest, LaterResultsTakeTheNextNumberUnderOneHeading) {
  // A scenario folder adds its own line to the heading, which is written once for all three
  // results.
  folders().scenarioFolder = folders().battleFolder + "\\Day 2";
  gameState().turn = 2;
  loseUnit(2, 12);
  computeScore();
  writeAiTestResult();
  // Earlier losses would otherwise count again: the second game scores 20, not 20 less 12.
  gameDatabase().units.clear();
  loseUnit(1, 20);
  computeScore();
  writeAiTestResult();
  gameDatabase().units.clear();
  computeScore();
  writeAiTestResult();

  // The average is taken over all games and cut to a whole number: -12, then (-12 + 20) / 2 = 4,
  // then 8 / 3 = 2 with the draw counted as 0.
  EXPECT_EQ(results(),
            "------------------ [ Test AI Results ] ------------------\n"
            "Battle Directory = Scenarios\\Brenndorf\n"
            "Scenario Directory = Scenarios\\Brenndorf\\Day 2\n"
            "\nGame Number 1  [ Wins Axis = 1, Allies = 0  Draws = 0 ] Average = -12\n"
            "Axis Player won by 12 points\n"
            "\nGame Number 2  [ Wins Axis = 1, Allies = 1  Draws = 0 ] Average = 4\n"
            "Allied Player won by 20 points\n"
            "\nGame Number 3  [ Wins Axis = 1, Allies = 1  Draws = 1 ] Average = 2\n"
            "Draw Resulted\n");
  ASSERT_EQ(savedGames.saves.size(), 3u);
  EXPECT_EQ(savedGames.saves[2].name, "AI_TestResult_03");
}

TEST_F(AiTestGamesTest, NoResultIsRecordedWithoutAFreeNumberOrAResultsFile) {
  struct Case {
    const char* what;
    bool allNumbersTaken;
    bool resultsFileBlocked;
  };
  const Case cases[] = {{"all 99 result saves present", true, false}, {"results file cannot open", false, true}};
  for (const Case& test : cases) {
    TempFolder folder;
    folders().programFolder = folder.path().string();
    folder.makeFolder("SaveGame");
    if (test.allNumbersTaken) {
      // Result numbers have two digits, so 99 saves use them all up.
      for (int number = 1; number <= 99; ++number) {
        char name[64];
        std::snprintf(name, sizeof name, "SaveGame/AI_TestResult_%02d.sav", number);
        folder.writeFile(name, "x");
      }
    }
    // A folder under the log's name cannot be opened as a file.
    if (test.resultsFileBlocked) folder.makeFolder("SaveGame/Results.txt");
    gameState().turn = 2;
    loseUnit(2, 12);
    computeScore();

    writeAiTestResult();

    EXPECT_EQ(test.resultsFileBlocked, std::filesystem::is_directory(folder.path() / "SaveGame/Results.txt"))
        << test.what;
    EXPECT_TRUE(savedGames.saves.empty()) << test.what;
    int16_t average = 99;
    aiTestAverage(average);
    // Neither failure may leave half a result: no save, no counted game, an average of 0, and the
    // computer levels as they were.
    EXPECT_EQ(average, 0) << test.what;
    EXPECT_EQ(aiTestRecord().gamesScored, 0) << test.what;
    EXPECT_EQ(gameState().sideOptions[1][0], 2) << test.what;
  }
}

// The log is read, appended in memory and written whole: a link planted
// under its name is neither read nor written through, and the game whose
// result it would have taken is not counted.
TEST_F(AiTestGamesTest, TheResultsLogIsNeverWrittenThroughALink) {
  const TempFolder outside;
  const std::filesystem::path victim = outside.writeFile("victim.txt", "theirs\n");
  std::filesystem::create_symlink(victim, saveFolder() / "Results.txt");
  gameState().turn = 2;
  loseUnit(2, 12);
  computeScore();

  writeAiTestResult();

  EXPECT_EQ(readWholeFile(victim), "theirs\n");
  // The link itself also stays, so the log is not put in its place as a new file.
  EXPECT_TRUE(std::filesystem::is_symlink(saveFolder() / "Results.txt"));
  EXPECT_TRUE(savedGames.saves.empty());
  EXPECT_EQ(aiTestRecord().gamesScored, 0);
  // The heading is still owed, so the first result that does get written will bring it.
  EXPECT_TRUE(aiTestRecord().headerPending);
}

TEST_F(AiTestGamesTest, AResultIsAppendedToTheLogAsItStood) {
  root.writeFile("SaveGame/Results.txt", "earlier batch\n");
  // Marks the heading as already written, so only the game's own lines follow the earlier text.
  // The number is 1 because it comes from the saves, not from the log.
  aiTestRecord().headerPending = false;
  gameState().turn = 2;
  computeScore();

  writeAiTestResult();

  EXPECT_EQ(results(),
            "earlier batch\n\nGame Number 1  [ Wins Axis = 0, Allies = 0  Draws = 1 ] Average = 0\n"
            "Draw Resulted\n");
  EXPECT_EQ(aiTestRecord().gamesScored, 1);
}

TEST_F(AiTestGamesTest, NothingIsWrittenOrDeletedThroughASaveFolderLink) {
  const TempFolder outside;
  for (const char* name : {"Results.txt", "autosave_1.sav", "AI_TestResult_01.sav"}) outside.writeFile(name, "theirs");
  // SetUp made a real folder of this name, which must go before the link can take its place.
  std::filesystem::remove_all(saveFolder());
  std::filesystem::create_directory_symlink(outside.path(), saveFolder());
  gameState().turn = 2;
  loseUnit(2, 12);
  computeScore();

  // The three names cover the three calls: each would find something to delete or write if it
  // followed the link.
  clearAiTestResults();
  writeAiTestResult();
  deleteAutosaves();

  for (const char* name : {"Results.txt", "autosave_1.sav", "AI_TestResult_01.sav"}) {
    EXPECT_EQ(readWholeFile(outside.path() / name), "theirs") << name;
  }
  // Still three entries, so nothing was added outside either.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.path()), {}), 3);
  EXPECT_TRUE(savedGames.saves.empty());
  EXPECT_EQ(aiTestRecord().gamesScored, 0);
}

TEST_F(AiTestGamesTest, ClearingResultsLeavesOtherSavesAlone) {
  // The first four names are to go, autosaves included. The start save stays because the next game
  // needs it, the name with 100 because result numbers have exactly two digits, and autosave.txt
  // because it is no .sav file.
  for (const char* name : {"Results.txt", "autosave_12.sav", "AI_TestResult_07.sav", "AI_TestResult_99.sav",
                           "AITestGame (do not load).sav", "AI_TestResult_100.sav", "autosave.txt"}) {
    root.writeFile(std::string("SaveGame/") + name, "x");
  }

  clearAiTestResults();

  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(saveFolder())) left.push_back(entry.path().filename());
  // A directory iterator gives its entries in no fixed order, so they are sorted before comparing.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"AITestGame (do not load).sav", "AI_TestResult_100.sav", "autosave.txt"}));
}

}  // namespace
}  // namespace vostrel::test
