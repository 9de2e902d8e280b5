/*
 * Swaps folders of the game folder for directory symlinks to a separate temp folder and checks
 * that cleanup, saving, loading and folder creation do not reach through them. Each test plants
 * its link, runs the saved-game calls, then lists the outside folder to see whether anything was
 * added or lost there. Real folders are used as well, so that a refusal can be told from a call
 * that fails anyway.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "loading/saved_games/saved_game_body.h"
#include "loading/saved_games/saved_games.h"
#include "loading/saved_games/saved_games_fixture.h"

namespace vostrel::test {
namespace {

// A folder outside the game folder that links planted in the game folder
// point to; nothing the program does may reach it.
class PlantedLinksTest : public SavedGamesTest {
protected:
  // remove_all deletes an existing link without following it, so planting over an earlier link
  // leaves the outside folder's files alone. The parent is created for nested names such as
  // "SaveEmail/Send".
  void plantLink(const std::string& relative) const {
    std::filesystem::remove_all(at(relative));
    std::filesystem::create_directories(at(relative).parent_path());
    std::filesystem::create_directory_symlink(outside.path(), at(relative));
  }
  std::set<std::string> outsideNames() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(outside.path())) names.insert(entry.path().filename());
    return names;
  }

  TempFolder outside;
};

TEST_F(PlantedLinksTest, StartUpCleanupDeletesNothingThroughAReplayFolderLink) {
  const std::set<std::string> files = {"BuildSave.sav", "BuildScript.dat", "ReplayScript.dat", "ReplaySave.sav"};
  for (const std::string& name : files) outside.writeFile(name, "theirs");
  plantLink("ReplayGame");

  deleteReplayTempFiles();

  EXPECT_EQ(outsideNames(), files);
  EXPECT_TRUE(std::filesystem::is_symlink(at("ReplayGame")));
}

TEST_F(PlantedLinksTest, NoSaveIsWrittenOrReadThroughAFolderLink) {
  const struct {
    const char* link;
    int16_t kind;
  } cases[] = {{"SaveGame", 0}, {"SaveEmail", 1}, {"SaveEmail/Send", 1}, {"SaveTemp", 3},
               {"ReplayGame", 4}, {"SaveEmail/Secure", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    // Clears what an earlier case left under SaveEmail, so the link planted next is the one under
    // test.
    std::filesystem::remove_all(at("SaveEmail"));
    plantLink(c.link);
    EXPECT_EQ(saveGame(0, 0, "Planted", c.kind, true), 0);
    EXPECT_TRUE(outsideNames().empty());
    std::filesystem::remove(at(c.link));
  }

  // With the link gone the same kind 0 call succeeds, so the zeros above come from the links.
  // Moving this valid save outside then makes the load fail for the link and not for a missing
  // file.
  ASSERT_EQ(saveGame(0, 0, "Planted", 0, true), 1);
  std::filesystem::rename(at("SaveGame/Planted.sav"), outside.path() / "Planted.sav");
  plantLink("SaveGame");
  EXPECT_EQ(loadGame("Planted", 0, false, true), 0) << "a save is not read through the link either";
}

TEST_F(PlantedLinksTest, TheSaveFoldersAreNotMadeThroughALink) {
  plantLink("SaveEmail");
  createSaveFolders();
  EXPECT_TRUE(outsideNames().empty());
  EXPECT_TRUE(std::filesystem::is_directory(at("ReplayGame"))) << "a real folder is still made";
}

}  // namespace
}  // namespace vostrel::test
