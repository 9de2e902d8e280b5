#include "loading/saved_games/game_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/files/data_fingerprints.h"
#include "data/game_database.h"
#include "kit/demo_battle/demo_battle.h"
#include "loading/saved_games/saved_games.h"
#include "loading/scenario_loading.h"
#include "rules/dice.h"
#include "rules/map/game_in_play.h"
#include "support/files/temp_folder.h"
#include "support/games/kit_game_folder.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::test {
namespace {

namespace fs = std::filesystem;

// The demo battle's game folder with the battle loaded as its own scenario;
// the screens, the game-start screen and the session are recorded.
class GameLoaderTest : public ::testing::Test {
protected:
  void SetUp() override {
    workingFolder_ = fs::current_path();
    ASSERT_EQ(test::copyDemoGameFolder(game_.path()), "");
    resetAll();
    folders().programFolder = kit::programPath(game_.path());
    folders().battleFolder = battleFolder();
    folders().scenarioFolder = battleFolder();
    ASSERT_TRUE(loadScenario(kWholeBattleMap)) << lastScenarioLoadFailure();
    createSaveFolders();
    diceGenerator().diceNeedsSeed = false;
    seedDice(99);
  }

  void TearDown() override {
    // The loader moves into the program folder, which goes with the test.
    fs::current_path(workingFolder_);
    resetAll();
  }

  static void resetAll() {
    resetGameGlobals();
    resetScenarioLoadedWord();
    setGameInPlay(false);
  }

  std::string battleFolder() const { return kit::programPath(battleHostPath()); }
  fs::path battleHostPath() const { return game_.path() / "Scenarios" / std::string(kit::kDemoBattleFolderName); }
  fs::path emailFile(const std::string& name) const { return game_.path() / "SaveEmail" / "Play" / (name + ".dat"); }

  // Saves the game in play; an e-mail turn file is moved to where turn files are read.
  void save(int16_t kind, const std::string& name) const {
    ASSERT_EQ(saveGame(0, 0, name, kind, false), 1);
    if (kind == 1) fs::rename(game_.path() / "SaveEmail" / "Send" / (name + ".dat"), emailFile(name));
  }

  TempFolder game_;
  fs::path workingFolder_;
  RecordingScreen screen_;
  RecordingFrontEnd frontEnd_;
  RecordingSession session_;
};

TEST_F(GameLoaderTest, AGameOfTheDemoBattleLoadsWithItsScenarioAndReturnsToTheMap) {
  gameState().turn = 4;
  save(0, "Game");
  resetAll();
  folders().programFolder = kit::programPath(game_.path());

  EXPECT_EQ(loadGameWithScenario(0, "Game", 0, false, false), 0);

  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{102});
  EXPECT_EQ(gameState().turn, 4);
  EXPECT_FALSE(gameDatabase().units.empty());
  EXPECT_EQ(folders().scenarioFolder, battleFolder());
  EXPECT_TRUE(isGameInPlay());
}

// The start menu hands the folders over in the host's form, with slashes;
// the save keeps the battle's folder relative to the game folder, and loads.
TEST_F(GameLoaderTest, AGameStartedFromTheStartMenuSavesItsBattleFolderRelativeAndLoads) {
  folders().battleFolder = battleHostPath().string();
  folders().scenarioFolder = battleHostPath().string();
  ASSERT_TRUE(loadScenario(kWholeBattleMap)) << lastScenarioLoadFailure();
  gameState().turn = 3;
  save(0, "Game");
  resetAll();
  folders().programFolder = kit::programPath(game_.path());

  EXPECT_EQ(loadGameWithScenario(0, "Game", 0, false, false), 0);

  EXPECT_EQ(battleInfo().battleFolderName, "Scenarios\\Brenndorf");
  EXPECT_EQ(folders().battleFolder, battleFolder());
  EXPECT_EQ(gameState().turn, 3);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{102});
}

// Whatever form a save holds its battle's folder in, the battle below the
// game's scenario root is found by its last name; a folder outside the game
// folder is refused before any folder is used.
TEST_F(GameLoaderTest, TheBattleFolderOfASaveIsTakenInEveryFormInsideTheGameFolder) {
  save(0, "Game");
  const std::string game = folders().programFolder;
  const struct {
    const char* label;
    std::string stored;
    int16_t result;
  } cases[] = {
      {"backslashes", "Scenarios\\Brenndorf", 0},
      {"slashes", "Scenarios/Brenndorf", 0},
      {"the name alone", "Brenndorf", 0},
      {"an older absolute path inside", game + "/Scenarios/Brenndorf", 0},
      {"an absolute path outside", "/elsewhere/Scenarios/Brenndorf", 1},
      {"climbing out", "..\\Scenarios\\Brenndorf", 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.label);
    battleInfo().battleFolderName = test.stored;
    folders().battleFolder = "before";

    EXPECT_EQ(loadGameWithScenario(0, "Game", 0, false, true), test.result);

    EXPECT_EQ(folders().battleFolder, test.result == 0 ? battleFolder() : "before");
  }
}

TEST_F(GameLoaderTest, AScenarioWhoseFilesNoLongerMatchAsksForTheScenarioCheck) {
  scanDataFiles(folders().scenarioFolder, false, nullptr, nullptr);
  save(0, "Game");
  for (const auto& entry : fs::directory_iterator(battleHostPath())) {
    if (entry.is_regular_file()) std::ofstream(entry.path(), std::ios::binary | std::ios::app) << 'x';
  }

  EXPECT_EQ(loadGameWithScenario(0, "Game", 7, false, false), 2);

  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{131});
  EXPECT_EQ(frontEnd_.scenarioChecks, (std::vector<RecordingFrontEnd::ScenarioCheck>{{0, "Game", 7}}));
  EXPECT_EQ(frontEnd_.displayModes, std::vector<int32_t>{0});
  EXPECT_EQ(sharedTextBuffer(), "'" + battleFolder() + "' - '" + battleFolder() + "'");
  EXPECT_FALSE(isGameInPlay());
}

struct EmailCase {
  const char* label;
  const char* name;
  std::vector<std::pair<int, uint8_t>> seatStatuses;
  int16_t secureProblem;
  bool truncated;  // the body is cut short, the header still reads
  int16_t result;
  std::vector<int32_t> screens;
  std::vector<RecordingScreen::Prompt> prompts;
};

void PrintTo(const EmailCase& test, std::ostream* out) { *out << test.label; }

class EmailGameLoadTest : public GameLoaderTest, public ::testing::WithParamInterface<EmailCase> {};

// The unpacked copy of a received file goes whether the game takes it over
// or refuses it: nothing of a refused file is left in the Play folder.
TEST_P(EmailGameLoadTest, TheUnpackedTurnFileGoesOnceTheGameIsAcceptedOrRefused) {
  const EmailCase& test = GetParam();
  for (const auto& [seat, status] : test.seatStatuses) {
    gameSettings().seats.at(static_cast<size_t>(seat)).seatStatus = status;
  }
  save(1, test.name);
  if (test.truncated) fs::resize_file(emailFile(test.name), fs::file_size(emailFile(test.name)) - 40);
  session_.secureGameProblem = test.secureProblem;

  EXPECT_EQ(loadGameWithScenario(1, test.name, 0, false, false), test.result);

  EXPECT_EQ(screen_.requestedScreens, test.screens);
  EXPECT_EQ(screen_.prompts, test.prompts);
  EXPECT_EQ(frontEnd_.promptPendingFlags, test.prompts.empty() ? std::vector<int16_t>{} : std::vector<int16_t>{1});
  EXPECT_FALSE(fs::exists(emailFile(test.name)));
  EXPECT_EQ(isGameInPlay(), test.result == 0);
}

INSTANTIATE_TEST_SUITE_P(
    TurnFiles, EmailGameLoadTest,
    ::testing::Values(EmailCase{"Accepted", "Game", {{3, 16}}, 0, false, 0, {110}, {}},
                      EmailCase{"SecureCheckFails", "Game", {}, 1, false, 1, {}, {}},
                      EmailCase{"BodyCutShort", "Game", {}, 0, true, 1, {}, {}},
                      EmailCase{"SeatRefused", "Game", {{2, 7}, {5, 9}, {6, 16}}, 0, false, 1, {}, {{6, 9}}},
                      EmailCase{"BiddingSetUp", "Game_bidding_setup", {}, 0, false, 1, {24}, {}}),
    [](const ::testing::TestParamInfo<EmailCase>& info) { return info.param.label; });

// Whatever the peek and the scenario's load read over the game in play, a
// refused load puts it back: the file stands at turn 3 with seat 2 in its own
// state, the game in play at turn 7 with its first unit moved on.
struct RefusalCase {
  const char* label;
  int16_t kind;
  uint8_t fileSeatStatus;
  bool truncated;
  int16_t secureProblem;
};

void PrintTo(const RefusalCase& test, std::ostream* out) { *out << test.label; }

class RefusedLoadTest : public GameLoaderTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedLoadTest, LeavesTheGameInPlayAsItWas) {
  const RefusalCase& test = GetParam();
  gameState().turn = 3;
  gameSettings().seats[2].seatStatus = test.fileSeatStatus;
  save(test.kind, "Game");
  const fs::path file = test.kind == 1 ? emailFile("Game") : game_.path() / "SaveGame" / "Game.sav";
  if (test.truncated) fs::resize_file(file, fs::file_size(file) - 40);
  gameState().turn = 7;
  gameSettings().seats[2].seatStatus = 0;
  gameDatabase().units.at(0).column = static_cast<uint8_t>(gameDatabase().units.at(0).column + 1);
  session_.secureGameProblem = test.secureProblem;
  setGameInPlay(true);
  const GameGlobals before = gameGlobals();

  EXPECT_EQ(loadGameWithScenario(test.kind, "Game", 0, false, false), 1);

  EXPECT_TRUE(gameGlobals() == before);
  EXPECT_EQ(gameState().turn, 7);
  EXPECT_TRUE(isGameInPlay());
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedLoadTest,
                         ::testing::Values(RefusalCase{"SeatRefused", 1, 9, false, 0},
                                           RefusalCase{"EmailBodyCutShort", 1, 16, true, 0},
                                           RefusalCase{"SecureCheckFails", 1, 16, false, 1},
                                           RefusalCase{"PlayersSaveCutShort", 0, 0, true, 0}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.label; });

// A text as a save stores it: a 16-bit length that counts its NUL, the
// characters, the NUL.
std::string storedText(const std::string& text) {
  const size_t counted = text.size() + 1;
  std::string stored{static_cast<char>(counted & 0xFF), static_cast<char>(counted >> 8)};
  return stored + text + '\0';
}

// The file with the stored text `from` put as `to`, whatever its length:
// as another program, not this one, could have written it.
void replaceStoredText(const fs::path& file, const std::string& from, const std::string& to) {
  std::string bytes = readWholeFile(file);
  const size_t at = bytes.find(storedText(from));
  ASSERT_NE(at, std::string::npos) << from;
  bytes.replace(at, storedText(from).size(), storedText(to));
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A received turn file: its game's name and the Allied player's address as
// they came, the tournament block's first player name when it is a
// tournament's file; whether it is refused as a bad header.
struct ReceivedFileCase {
  const char* label;
  std::string gameName;
  std::string alliedAddress = "allies@two.example";
  const char* file = "Game";
  std::string blockPlayer = "Anna";
  int16_t secureProblem = 0;
  bool badHeader = true;
};

void PrintTo(const ReceivedFileCase& test, std::ostream* out) { *out << test.label; }

class ReceivedFileTest : public GameLoaderTest, public ::testing::WithParamInterface<ReceivedFileCase> {
protected:
  fs::path replayFile(std::string_view name) const { return game_.path() / "ReplayGame" / name; }
};

// A name that comes with a received file becomes part of the names of the
// files its turns are sent in: one a player could not type here, a header
// that cannot be read and a tournament player's name the same are refused
// as a bad header. A refused file leaves nothing it carried: the replay
// pair of the last turn stays, and "Play Previous" offers what it offered.
// An accepted file lays its turn down for the replay.
TEST_P(ReceivedFileTest, NamesThatCannotBeTypedAreRefusedAsABadHeaderLeavingTheReplayAsItWas) {
  const ReceivedFileCase& test = GetParam();
  constexpr const char* kSentName = "The sent game";
  // The turn as its sender played it, which the file carries.
  game_.writeFile("ReplayGame/BuildScript.dat", "the received turn's script");
  game_.writeFile("ReplayGame/BuildSave.sav", "the received turn's start");
  gameSettings().settingsTexts[0] = kSentName;
  gameSettings().seatTexts2[1] = "allies@two.example";
  session_.tournament.texts = {test.blockPlayer, "anna@x.org", "Boris", "boris@y.org", ""};
  save(1, test.file);
  replaceStoredText(emailFile(test.file), kSentName, test.gameName);
  replaceStoredText(emailFile(test.file), "allies@two.example", test.alliedAddress);
  // The last turn's pair, here before the file came.
  fs::remove(replayFile("BuildScript.dat"));
  fs::remove(replayFile("BuildSave.sav"));
  game_.writeFile("ReplayGame/ReplayScript.dat", "the last turn's script");
  game_.writeFile("ReplayGame/ReplaySave.sav", "the last turn's start");
  session_.secureGameProblem = test.secureProblem;
  const bool accepted = !test.badHeader && test.secureProblem == 0;

  EXPECT_EQ(loadGameWithScenario(1, test.file, 0, false, false), accepted ? 0 : 1);

  EXPECT_EQ(session_.receivedFileRefusals, test.badHeader ? 1 : 0);
  EXPECT_EQ(isGameInPlay(), accepted);
  EXPECT_FALSE(fs::exists(emailFile(test.file)));
  EXPECT_EQ(readWholeFile(replayFile("ReplayScript.dat")),
            accepted ? "the received turn's script" : "the last turn's script");
  EXPECT_EQ(readWholeFile(replayFile("ReplaySave.sav")), accepted ? "the received turn's start" : "the last turn's start");
}

INSTANTIATE_TEST_SUITE_P(
    ReceivedFiles, ReceivedFileTest,
    ::testing::Values(
        ReceivedFileCase{.label = "Accepted", .gameName = "Crossing", .badHeader = false},
        // The 35 characters of the set-up's field, and a tournament's round.
        ReceivedFileCase{.label = "AsLongAsATournamentGamesName", .gameName = std::string(35, 'g') + "_03",
                         .badHeader = false},
        ReceivedFileCase{.label = "LongerThanItsField", .gameName = std::string(39, 'g')},
        ReceivedFileCase{.label = "ClimbingOutWithBackslashes", .gameName = "..\\x"},
        ReceivedFileCase{.label = "ClimbingOutWithSlashes", .gameName = "../../../../../../outside/x"},
        ReceivedFileCase{.label = "WithASlash", .gameName = "a/b"},
        ReceivedFileCase{.label = "ACommand", .gameName = "$(id)"},
        ReceivedFileCase{.label = "ACommandInBackquotes", .gameName = "`id`"},
        ReceivedFileCase{.label = "AHiddenFile", .gameName = ".x"},
        // Longer than a save can hold: the header cannot be read.
        ReceivedFileCase{.label = "OfThreeHundredCharacters", .gameName = std::string(300, 'g')},
        ReceivedFileCase{.label = "AnAddressOf306Characters", .gameName = "Crossing",
                         .alliedAddress = std::string(290, 'a') + "@two.example.org"},
        ReceivedFileCase{.label = "ATournamentPlayerClimbingOut", .gameName = "Cup", .file = "Cup_tournament",
                         .blockPlayer = "../x"},
        // Refused by the secure game's record, after the whole file was read.
        ReceivedFileCase{.label = "RefusedByTheSecureRecord", .gameName = "Crossing", .secureProblem = 5,
                         .badHeader = false}),
    [](const ::testing::TestParamInfo<ReceivedFileCase>& info) { return info.param.label; });

struct TournamentSeedCase {
  const char* label;
  int16_t tournamentSeed;
};

class TournamentLoadTest : public GameLoaderTest, public ::testing::WithParamInterface<TournamentSeedCase> {};

std::vector<int16_t> nextD6Rolls() {
  std::vector<int16_t> rolls;
  for (int roll = 0; roll < 6; ++roll) rolls.push_back(rollDice(1, 6, 0));
  return rolls;
}

TEST_P(TournamentLoadTest, BothPlayersRollTheTournamentDiceAfterOneThrowAwayRoll) {
  const int16_t tournamentSeed = GetParam().tournamentSeed;
  session_.tournament.diceSeed = tournamentSeed;
  session_.tournament.texts = {"Anna", "anna@x.org", "Boris", "boris@y.org", "cc@z.org"};
  session_.tournament.round = 3;
  gameSettings().settingsTexts[0] = "Cup";
  save(1, "Cup_tournament");
  seedDice(99);

  ASSERT_EQ(loadGameWithScenario(1, "Cup_tournament", 0, false, false), 0);
  const std::vector<int16_t> rolled = nextD6Rolls();

  if (tournamentSeed != 0) {
    seedDice(static_cast<uint32_t>(tournamentSeed));
  } else {
    seedDice(99);
    rollDice(1, 6, 0);
  }
  EXPECT_EQ(rolled, nextD6Rolls());
  EXPECT_EQ(session_.tournamentFileNames, std::vector<std::string>{"Cup_tournament"});
  EXPECT_EQ(gameSettings().seats[0].seatStatus, 16);
  EXPECT_EQ(gameSettings().seats[1].seatStatus, 16);
  EXPECT_EQ(gameSettings().playModeWords[2], 1);
  EXPECT_EQ(gameSettings().settingsTexts[0], "Cup_03");
  EXPECT_EQ(gameSettings().seatTexts1[0], "Anna");
  EXPECT_EQ(gameSettings().seatTexts2[0], "anna@x.org");
  EXPECT_EQ(gameSettings().seatTexts1[1], "Boris");
  EXPECT_EQ(gameSettings().seatTexts2[1], "boris@y.org");
  EXPECT_EQ(gameSettings().settingsTexts[1], "cc@z.org");
}

INSTANTIATE_TEST_SUITE_P(Seeds, TournamentLoadTest,
                         ::testing::Values(TournamentSeedCase{"Seeded", 1234}, TournamentSeedCase{"Unseeded", 0}),
                         [](const ::testing::TestParamInfo<TournamentSeedCase>& info) { return info.param.label; });

// The seat's scenario folder below the scenario root reads with either separator.
TEST_F(GameLoaderTest, ASeatsScenarioFolderIsTakenWithEitherSeparator) {
  folders().scenarioFolder = battleFolder() + "\\Bridgehead";
  ASSERT_TRUE(loadScenario(kWindowedMap)) << lastScenarioLoadFailure();
  save(1, "Game");
  for (const char* seatFolder : {"Brenndorf\\Bridgehead", "Brenndorf/Bridgehead"}) {
    SCOPED_TRACE(seatFolder);
    gameSettings().currentSeat = 0;
    gameSettings().seatScenarioFolder[0] = seatFolder;
    ASSERT_TRUE(fs::exists(emailFile("Game")));

    EXPECT_EQ(loadGameWithScenario(1, "Game", 0, false, true), 0);

    EXPECT_EQ(folders().scenarioFolder, battleFolder() + "\\Bridgehead");
    EXPECT_EQ(folders().battleFolder, battleFolder());
    save(1, "Game");
  }
}

// Names a save carries that would reach outside the scenario root.
struct FolderRefusalCase {
  const char* label;
  int16_t kind;
  const char* seatFolder;
  const char* battleFolderName;
  const char* scenarioSubfolder;
  int16_t ownPictures;
};

void PrintTo(const FolderRefusalCase& test, std::ostream* out) { *out << test.label; }

class FolderRefusalTest : public GameLoaderTest, public ::testing::WithParamInterface<FolderRefusalCase> {};

TEST_P(FolderRefusalTest, IsRefusedBeforeAnyFolderIsUsed) {
  const FolderRefusalCase& test = GetParam();
  gameSettings().currentSeat = 0;
  gameSettings().seatScenarioFolder[0] = test.seatFolder;
  battleInfo().battleFolderName = test.battleFolderName;
  activeScenario().scenarioSubfolder = test.scenarioSubfolder;
  activeScenario().ownPictures = test.ownPictures;
  const FolderTexts before = folders();

  EXPECT_EQ(loadGameWithScenario(test.kind, "Game", 0, false, true), 1);

  EXPECT_EQ(folders().scenarioFolder, before.scenarioFolder);
  EXPECT_EQ(folders().battleFolder, before.battleFolder);
  EXPECT_TRUE(screen_.requestedScreens.empty());
  EXPECT_TRUE(frontEnd_.scenarioChecks.empty());
}

INSTANTIATE_TEST_SUITE_P(
    SavedNames, FolderRefusalTest,
    ::testing::Values(FolderRefusalCase{"SeatFolderClimbsOut", 1, "..\\..\\x", "Brenndorf", "", 1},
                      FolderRefusalCase{"SeatFolderOfThreeNames", 1, "Brenndorf\\Bridgehead\\x", "Brenndorf", "", 1},
                      FolderRefusalCase{"EmptySeatFolder", 1, "", "Brenndorf", "", 1},
                      FolderRefusalCase{"BattleFolderEndsInParent", 0, "", "C:\\Games\\Scenarios\\..", "", 1},
                      FolderRefusalCase{"BattleFolderWithSlash", 0, "", "C:\\Games\\Scenarios\\a/b", "", 1},
                      FolderRefusalCase{"SubfolderIsParent", 0, "", "Brenndorf", "..", 0}),
    [](const ::testing::TestParamInfo<FolderRefusalCase>& info) { return info.param.label; });

}  // namespace
}  // namespace vostrel::test
