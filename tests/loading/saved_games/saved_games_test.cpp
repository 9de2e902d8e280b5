#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/serializers/data_stream.h"
#include "loading/saved_games/save_load_state.h"
#include "loading/saved_games/saved_game_body.h"
#include "loading/saved_games/saved_games.h"
#include "loading/saved_games/saved_games_fixture.h"
#include "platform/system_error.h"
#include "rules/map/game_in_play.h"
#include "rules/turns/start/scenario_start.h"

namespace vostrel::test {
namespace {

int readInt16(const std::string& bytes, size_t offset) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[offset]) | (static_cast<uint8_t>(bytes[offset + 1]) << 8));
}

std::string bodyBytes(int16_t kind) {
  DataStream out = DataStream::writer();
  writeSavedGameBody(out, kind);
  return std::string(out.written().begin(), out.written().end());
}

TEST_F(SavedGamesTest, EveryKindWritesItsTagHeaderOriginAndBodyInPlace) {
  struct Case {
    int16_t kind;
    const char* file;
    size_t headerAt;
  };
  const Case cases[] = {{0, "SaveGame/G.sav", 0}, {3, "SaveTemp/G.sav", 24}, {7, "SaveEmail/Secure/G.sav", 24}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.kind);
    ASSERT_EQ(saveGame(4, 5, "G", test.kind, true), 1);
    const std::string bytes = bytesAt(test.file);
    if (test.headerAt == 24) {
      EXPECT_EQ(bytes.substr(0, 20), std::string("Secure Game\0\0\0\0\0\0\0\0\0", 20));
      EXPECT_EQ(bytes.substr(20, 4), std::string("\x25\0\0\0", 4));
    }
    EXPECT_EQ(readInt16(bytes, test.headerAt + 23), 1);
    EXPECT_EQ(readInt16(bytes, test.headerAt + 27), 36);
    EXPECT_EQ(readInt16(bytes, test.headerAt + 29), 0);
    EXPECT_EQ(readInt16(bytes, test.headerAt + 31), 4);
    EXPECT_EQ(readInt16(bytes, test.headerAt + 33), 5);
    EXPECT_EQ(bytes.substr(test.headerAt + 35), bodyBytes(test.kind));
  }
  EXPECT_EQ(saveLoadState().savedOrLoaded, 1);
}

TEST_F(SavedGamesTest, TheViewOriginIsKeptInsideTheMapForTheLayout) {
  struct Case {
    int32_t layout;
    int16_t column, row;
    int storedColumn, storedRow;
  };
  const Case cases[] = {
      {kDisplayLayout1024x768, 20, 25, 13, 12},  // 40 - 27, 30 - 19 + 1
      {kDisplayLayout1024x768, -3, -1, 0, 0},
      {kDisplayLayout1024x768, 13, 12, 13, 12},
      {kDisplayLayout1280x1024, 20, 25, 5, 4},  // 40 - 35, 30 - 27 + 1
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.column << ", " << test.row);
    displayLayout = test.layout;
    ASSERT_EQ(saveGame(test.column, test.row, "View", 0, true), 1);
    const std::string bytes = bytesAt("SaveGame/View.sav");
    EXPECT_EQ(readInt16(bytes, 31), test.storedColumn);
    EXPECT_EQ(readInt16(bytes, 33), test.storedRow);
  }
}

// The game-state word `turn` tells whether anything of a refused file reached
// the game data: the file was saved at turn 1 and the game now stands at 9.
TEST_F(SavedGamesTest, AWrongTagOrVersionIsRefusedBeforeTheGameDataIsTouched) {
  struct Case {
    const char* what;
    int16_t kind;
    size_t offset;
    std::string bytes;
    bool loads;
  };
  const Case cases[] = {
      {"kind 3 as written", 3, 0, "", true},
      {"kind 3 with the secure data tag", 3, 0, std::string("Vostrel Secure Data\0", 20), true},
      {"kind 7 with the secure data tag", 7, 0, std::string("Vostrel Secure Data\0", 20), true},
      {"kind 3 with another version after the tag", 3, 20, std::string("\x63\0\0\0", 4), true},
      {"kind 3 with another text", 3, 0, "Secure Gamf", false},
      {"kind 3 with a longer text", 3, 11, "X", false},
      {"kind 3 with version 37", 3, 51, std::string("\x25\0", 2), false},
      {"kind 0 with version 35", 0, 27, std::string("\x23\0", 2), false},
      {"kind 0 with version 37", 0, 27, std::string("\x25\0", 2), false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    gameState().turn = 1;
    ASSERT_EQ(saveGame(0, 0, "Game", test.kind, true), 1);
    const char* file = test.kind == 3   ? "SaveTemp/Game.sav"
                       : test.kind == 7 ? "SaveEmail/Secure/Game.sav"
                                        : "SaveGame/Game.sav";
    patch(file, test.offset, test.bytes);
    gameState().turn = 9;
    saveLoadState().savedOrLoaded = 0;

    EXPECT_EQ(loadGame("Game", test.kind, false, true), test.loads ? 1 : 0);
    EXPECT_EQ(gameState().turn, test.loads ? 1 : 9);
    EXPECT_EQ(saveLoadState().savedOrLoaded, test.loads ? 1 : 0);
  }
}

// The save stands at turn 1 with its first unit elsewhere, the game in play
// at turn 9: whatever part of the file fails, nothing of it stays, and the
// game stays in play.
TEST_F(SavedGamesTest, ARefusedBodyLeavesTheWholeDataSetAndTheGameInPlayAsTheyWere) {
  // Turns begun, so that the save keeps the units where they stand.
  activeScenario().prepared = 1;
  UnitRecord& first = gameDatabase().units.at(0);
  const uint8_t column = first.column;
  gameState().turn = 1;
  first.column = static_cast<uint8_t>(column + 2);
  ASSERT_EQ(saveGame(0, 0, "Cut", 0, true), 1);
  const std::string saved = bytesAt("SaveGame/Cut.sav");
  gameDatabase().units.at(0).column = column;
  gameState().turn = 9;
  gameSettings().lastGameName = "Before";
  setGameInPlay(true);
  const GameGlobals before = gameGlobals();

  const struct {
    const char* where;
    size_t length;
  } cuts[] = {{"in the save header", 35 + 40}, {"in the hex cells", 35 + 2000}, {"in the history", saved.size() - 1}};
  for (const auto& cut : cuts) {
    SCOPED_TRACE(cut.where);
    writeAt("SaveGame/Cut.sav", saved.substr(0, cut.length));

    EXPECT_EQ(loadGame("Cut", 0, false, false), 0);
    EXPECT_TRUE(gameGlobals() == before);
    EXPECT_EQ(gameState().turn, 9);
    EXPECT_EQ(gameDatabase().units.at(0).column, column);
    EXPECT_TRUE(isGameInPlay());
  }
  writeAt("SaveGame/Cut.sav", saved);
  ASSERT_EQ(loadGame("Cut", 0, false, false), 1);
  EXPECT_EQ(gameState().turn, 1);
  EXPECT_EQ(gameDatabase().units.at(0).column, column + 2);
}

// An e-mail turn file's script and start save replace the replay pair only
// when the whole file was read: a refused one leaves the pair of the last
// turn and the turn being built.
TEST_F(SavedGamesTest, ARefusedTurnFileLeavesTheReplayAndBuildFiles) {
  temp.writeFile("ReplayGame/BuildScript.dat", "carried script");
  temp.writeFile("ReplayGame/BuildSave.sav", "carried start save");
  ASSERT_EQ(saveGame(0, 0, "Turn", 1, true), 1);
  const std::string saved = bytesAt("SaveEmail/Send/Turn.dat");
  writeAt("ReplayGame/BuildScript.dat", "own script");
  writeAt("ReplayGame/BuildSave.sav", "own start save");
  temp.writeFile("ReplayGame/ReplayScript.dat", "last script");
  temp.writeFile("ReplayGame/ReplaySave.sav", "last start save");

  writeAt("SaveEmail/Play/Turn.dat", saved.substr(0, saved.size() - 1));
  EXPECT_EQ(loadGame("Turn", 1, false, true), 0);
  EXPECT_EQ(bytesAt("ReplayGame/ReplayScript.dat"), "last script");
  EXPECT_EQ(bytesAt("ReplayGame/ReplaySave.sav"), "last start save");
  EXPECT_EQ(bytesAt("ReplayGame/BuildScript.dat"), "own script");
  EXPECT_EQ(bytesAt("ReplayGame/BuildSave.sav"), "own start save");

  writeAt("SaveEmail/Play/Turn.dat", saved);
  ASSERT_EQ(loadGame("Turn", 1, false, true), 1);
  EXPECT_EQ(bytesAt("ReplayGame/ReplayScript.dat"), "carried script");
  EXPECT_EQ(bytesAt("ReplayGame/ReplaySave.sav"), "carried start save");
  EXPECT_FALSE(std::filesystem::exists(at("ReplayGame/BuildScript.dat")));
}

// The readers take a script of at most 16 MiB and a save of at most 64 MiB:
// a turn file never carries, and no save is, what they would refuse.
TEST_F(SavedGamesTest, NothingIsWrittenThatTheReadersWouldRefuse) {
  temp.writeFile("ReplayGame/BuildScript.dat", "");
  temp.writeFile("ReplayGame/BuildSave.sav", "a start save");
  std::filesystem::resize_file(at("ReplayGame/BuildScript.dat"), 16777217);
  ASSERT_EQ(saveGame(0, 0, "Turn", 1, true), 1);
  EXPECT_LT(std::filesystem::file_size(at("SaveEmail/Send/Turn.dat")), 1u << 20)
      << "a script the replay cannot read is not carried";

  std::filesystem::resize_file(at("ReplayGame/BuildScript.dat"), 16777216);
  std::filesystem::resize_file(at("ReplayGame/BuildSave.sav"), 50u << 20);
  EXPECT_EQ(saveGame(0, 0, "Turn", 1, true), 0);
  EXPECT_EQ(platform::lastSystemError(), EFBIG);
  EXPECT_LT(std::filesystem::file_size(at("SaveEmail/Send/Turn.dat")), 1u << 20) << "the old file stays";
}

TEST_F(SavedGamesTest, ALoadHandsOutTheStoredViewOriginAndRemembersTheName) {
  ASSERT_EQ(saveGame(6, 7, "Origin", 0, true), 1);
  gameSettings().lastGameName.clear();

  ASSERT_EQ(loadGame("Origin", 0, false, false), 1);
  int16_t column = 0;
  int16_t row = 0;
  takeSavedViewOrigin(column, row, false);
  EXPECT_EQ(column, 6);
  EXPECT_EQ(row, 7);
  EXPECT_EQ(gameSettings().lastGameName, "Origin");
}

// After a replay the game comes back from the replay's own save, which is
// not the player's game: the save dialog goes on naming the game loaded before.
TEST_F(SavedGamesTest, TheReplaysReturnSaveLeavesThePlayersGameRemembered) {
  ASSERT_EQ(saveGame(0, 0, "Mine", 0, true), 1);
  ASSERT_EQ(loadGame("Mine", 0, false, false), 1);
  ASSERT_EQ(saveGame(0, 0, "ReplayTemp", 4, true), 1);
  EXPECT_EQ(gameSettings().lastGameName, "Mine");
  ASSERT_EQ(loadGame("ReplayTemp", 4, false, false), 1);
  EXPECT_EQ(gameSettings().lastGameName, "Mine");
}

// A game that has begun, saved, read back and saved again must give the same
// file: every part of the state the body holds is read into the place it was
// written from.
TEST_F(SavedGamesTest, AGameInPlaySavedLoadedAndSavedAgainGivesTheSameFile) {
  beginScenarioTurns(false);
  ASSERT_FALSE(gameDatabase().units.empty());
  struct Case {
    int16_t kind;
    const char* first;
    const char* second;
  };
  const Case cases[] = {{0, "SaveGame/First.sav", "SaveGame/Second.sav"},
                        {3, "SaveTemp/First.sav", "SaveTemp/Second.sav"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.kind);
    ASSERT_EQ(saveGame(2, 3, "First", test.kind, true), 1);
    ASSERT_EQ(loadGame("First", test.kind, false, true), 1);
    ASSERT_EQ(saveGame(2, 3, "Second", test.kind, true), 1);
    EXPECT_FALSE(gameDatabase().units.empty());
    EXPECT_TRUE(bytesAt(test.first) == bytesAt(test.second));
  }
}

}  // namespace
}  // namespace vostrel::test
