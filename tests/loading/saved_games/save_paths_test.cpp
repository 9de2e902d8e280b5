/*
 * Checks how a save's kind and name become a path, by saving and loading real files in the test's
 * game folder. A kind picks both folder and extension, and for some kinds the write folder differs
 * from the read folder, so several tests move or copy a file between saveGame and loadGame. Other
 * tests cover names that must be refused, the folders made ahead of time, and the replay files a
 * lesson brings along.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kit/demo_battle/demo_battle.h"
#include "loading/saved_games/save_load_state.h"
#include "loading/saved_games/saved_games.h"
#include "loading/saved_games/saved_games_fixture.h"

namespace vostrel::test {
namespace {

TEST_F(SavedGamesTest, EachKindIsWrittenToItsFolderWithItsExtension) {
  struct Case {
    int16_t kind;
    const char* file;
  };
  // These are the write locations. Kind 1 goes to SaveEmail/Send, while a load of kind 1 looks in
  // SaveEmail/Play.
  const Case cases[] = {{0, "SaveGame/G.sav"},  {1, "SaveEmail/Send/G.dat"}, {2, "SaveNetwork/G.net"},
                        {3, "SaveTemp/G.sav"},  {4, "ReplayGame/G.sav"},     {5, "G.les"},
                        {6, "G.sav"},           {7, "SaveEmail/Secure/G.sav"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.kind);
    ASSERT_EQ(saveGame(0, 0, "G", test.kind, true), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(at(test.file)));
  }
  EXPECT_TRUE(std::filesystem::is_directory(at("SaveEmail/Play")));
}

TEST_F(SavedGamesTest, ALessonIsReadFromTheTutorialFolderAndAFullPathAsGiven) {
  ASSERT_EQ(saveGame(0, 0, "Lesson", 5, true), 1);
  // A lesson is written to the top of the game folder but read from Tutorial, so this load fails
  // until the file has been moved.
  EXPECT_EQ(loadGame("Lesson", 5, false, true), 0);

  std::filesystem::create_directories(at("Tutorial"));
  std::filesystem::rename(at("Lesson.les"), at("Tutorial/Lesson.les"));
  EXPECT_EQ(loadGame("Lesson", 5, false, true), 1);

  ASSERT_EQ(saveGame(0, 0, "Chosen", 6, true), 1);
  // Kind 6 is saved by bare name but loaded by full path, extension included.
  EXPECT_EQ(loadGame(kit::programPath(at("Chosen.sav")), 6, false, true), 1);
}

TEST_F(SavedGamesTest, ANameThatLeavesItsFolderIsRefusedBeforeAnyFileIsUsed) {
  // A valid save where "..\x" would reach from the e-mail play folder.
  ASSERT_EQ(saveGame(0, 0, "x", 1, true), 1);
  // From SaveEmail/Play, "..\x" with the kind's .dat extension would name this copy. Since the
  // file is there and valid, a refusal must come from the name check and not from a missing file.
  std::filesystem::copy_file(at("SaveEmail/Send/x.dat"), at("SaveEmail/x.dat"));

  struct Case {
    int16_t kind;
    const char* name;
  };
  // The names cover a parent step, a subfolder with a forward slash, an empty name, a bare "..", a
  // drive prefix and a parent step for a lesson.
  const Case cases[] = {{1, "..\\x"}, {0, "a/b"}, {0, ""}, {3, ".."}, {0, "c:x"}, {5, "..\\Lesson"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_FALSE(savedGameWritePath(test.name, test.kind));
    EXPECT_FALSE(savedGameReadPath(test.name, test.kind));
    EXPECT_EQ(saveGame(0, 0, test.name, test.kind, true), 0);
    EXPECT_EQ(loadGame(test.name, test.kind, false, true), 0);
  }
  EXPECT_TRUE(std::filesystem::exists(at("SaveEmail/x.dat")));
  // Refusing "a/b" must not leave a folder "a" behind.
  EXPECT_FALSE(std::filesystem::exists(at("a")));
}

// The game loader deletes an e-mail turn file once it has accepted the game;
// reading it, or only looking at it, keeps it.
TEST_F(SavedGamesTest, AnEmailTurnFileIsKeptByAPeekAndByALoad) {
  ASSERT_EQ(saveGame(0, 0, "Turn", 1, true), 1);
  // Loads read from Play, so the written turn is copied there from Send first.
  std::filesystem::copy_file(at("SaveEmail/Send/Turn.dat"), at("SaveEmail/Play/Turn.dat"));

  EXPECT_EQ(loadGame("Turn", 1, true, true), 1);
  EXPECT_TRUE(std::filesystem::exists(at("SaveEmail/Play/Turn.dat")));
  EXPECT_EQ(loadGame("Turn", 1, false, true), 1);
  EXPECT_TRUE(std::filesystem::exists(at("SaveEmail/Play/Turn.dat")));
}

TEST_F(SavedGamesTest, TheSaveFoldersAreMadeAndExistingOnesKept) {
  // Written before the call, so the last check shows that an existing folder keeps its contents.
  temp.writeFile("SaveEmail/Play/Waiting.dat", "kept");
  createSaveFolders();
  for (const char* folder : {"SaveEmail/Profiles", "SaveEmail/Tournament", "SaveEmail/Play", "SaveEmail/Secure",
                             "SaveEmail/Send", "ReplayGame"}) {
    EXPECT_TRUE(std::filesystem::is_directory(at(folder))) << folder;
  }
  EXPECT_EQ(bytesAt("SaveEmail/Play/Waiting.dat"), "kept");
}

// A lesson brings its recorded replay, script and start save, from the
// scenario's folder into the replay folder.
TEST_F(SavedGamesTest, ALessonTakesItsReplayPairIntoTheReplayFolder) {
  ASSERT_EQ(saveGame(0, 0, "Lesson", 5, true), 1);
  std::filesystem::create_directories(at("Tutorial"));
  std::filesystem::rename(at("Lesson.les"), at("Tutorial/Lesson.les"));
  // The lesson's name is part of both source names; the copies in ReplayGame carry the plain names
  // ReplayScript.dat and ReplaySave.sav.
  temp.writeFile("Battle/ReplayScript_Lesson.dat", "script");
  temp.writeFile("Battle/ReplaySave_Lesson.sav", "save");

  ASSERT_EQ(loadGame("Lesson", 5, false, true), 1);
  EXPECT_EQ(bytesAt("ReplayGame/ReplayScript.dat"), "script");
  EXPECT_EQ(bytesAt("ReplayGame/ReplaySave.sav"), "save");
}

}  // namespace
}  // namespace vostrel::test
