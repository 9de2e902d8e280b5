/*
 * Checks the conversion between full paths and the form kept in files, which is relative to the
 * game folder and uses backslashes. storedPathOf makes that form or refuses the path,
 * resolveStoredPath joins it to the game folder again, and shownPathOf gives the text a person
 * reads. All three depend on the program folder in the global state, which the fixture points at a
 * real temporary folder and resets after each test.
 */
#include "data/files/stored_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "data/game_database.h"
#include "support/files/temp_folder.h"

namespace vostrel {
namespace {

class StoredPathsTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    temp.makeFolder("game/Scenarios/Brenndorf");
    // The folder must exist before this call, since canonical fails on a missing path. It also
    // resolves links in the temporary path, so gameFolder is the resolved form that the link test
    // relies on.
    gameFolder = std::filesystem::canonical(temp.path() / "game").string();
    folders().programFolder = gameFolder;
  }
  void TearDown() override { resetGameGlobals(); }

  test::TempFolder temp;
  std::string gameFolder;
};

struct StoredPathCase {
  const char* label;
  // Put after the game folder when `absolute`.
  const char* path;
  bool absolute;
  // None when the path is refused.
  std::optional<std::string> stored;
};

TEST_F(StoredPathsTest, APathIsStoredRelativeToTheGameFolderWithBackslashes) {
  // Refusal is decided by whole path names, not by matching text: "game2/Scenarios" starts with
  // the game folder's text but is another folder. A relative path that climbs out is refused even
  // when it would lead back in, as "..\game\Scenarios\Brenndorf" does.
  const StoredPathCase cases[] = {
      {"backslashes", "Scenarios\\Brenndorf", false, "Scenarios\\Brenndorf"},
      {"slashes", "Scenarios/Brenndorf", false, "Scenarios\\Brenndorf"},
      {"mixed, doubled and trailing", "Scenarios//Brenndorf\\Day 1\\", false, "Scenarios\\Brenndorf\\Day 1"},
      {"a single name", "Brenndorf", false, "Brenndorf"},
      {"dot names passed over", ".\\Scenarios\\.\\Brenndorf", false, "Scenarios\\Brenndorf"},
      {"host path inside", "/Scenarios/Brenndorf", true, "Scenarios\\Brenndorf"},
      {"program path inside", "\\Scenarios\\Brenndorf", true, "Scenarios\\Brenndorf"},
      {"a name beside the game folder's", "2/Scenarios/Brenndorf", true, std::nullopt},
      {"the game folder itself", "", true, std::nullopt},
      {"climbs out of the game folder", "/../elsewhere", true, std::nullopt},
      {"climbs out relatively", "..\\game\\Scenarios\\Brenndorf", false, std::nullopt},
      {"climbs out below", "Scenarios\\..\\..\\etc", false, std::nullopt},
      {"absolute elsewhere", "/elsewhere/Scenarios/Brenndorf", false, std::nullopt},
      {"absolute at the root", "\\Scenarios\\Brenndorf", false, std::nullopt},
      {"a drive", "C:\\Games\\Vostrel\\Scenarios\\Brenndorf", false, std::nullopt},
      {"empty", "", false, std::nullopt},
      {"separators only", "\\/", false, std::nullopt},
  };
  for (const StoredPathCase& test : cases) {
    SCOPED_TRACE(test.label);
    const std::string path = test.absolute ? gameFolder + test.path : std::string(test.path);
    EXPECT_EQ(storedPathOf(path), test.stored);
  }
  // The length of 19 keeps the text behind the zero byte in the string. Without it the string
  // would end at "Scenarios\Bren", an acceptable path, and the refusal would not be tested.
  EXPECT_EQ(storedPathOf(std::string("Scenarios\\Bren\0dorf", 19)), std::nullopt);
}

TEST_F(StoredPathsTest, AStoredPathResolvesBelowTheGameFolder) {
  // The result is the game folder in its host form followed by the stored path with backslashes,
  // so both kinds of separator can occur in it.
  EXPECT_EQ(resolveStoredPath("Scenarios/Brenndorf"), gameFolder + "\\Scenarios\\Brenndorf");
  EXPECT_EQ(resolveStoredPath(gameFolder + "/Scenarios/Brenndorf"), gameFolder + "\\Scenarios\\Brenndorf");
  // An absolute path elsewhere is refused, not joined below the game folder.
  EXPECT_EQ(resolveStoredPath("/elsewhere/Scenarios/Brenndorf"), std::nullopt);
  EXPECT_EQ(resolveStoredPath("..\\Scenarios"), std::nullopt);
}

// The game folder reached through a link is the same folder: a path an
// older file holds in the resolved form lies inside it.
TEST_F(StoredPathsTest, TheGameFolderIsKnownByItsResolvedFormToo) {
  const std::filesystem::path link = temp.path() / "linked";
  std::filesystem::create_directory_symlink(temp.path() / "game", link);
  // The program folder is now the link, while gameFolder still holds the resolved form. Both
  // prefixes have to be recognised and give the same stored path.
  folders().programFolder = link.string();
  EXPECT_EQ(storedPathOf(gameFolder + "/Scenarios/Brenndorf"), "Scenarios\\Brenndorf");
  EXPECT_EQ(storedPathOf(link.string() + "/Scenarios/Brenndorf"), "Scenarios\\Brenndorf");
}

struct ShownPathCase {
  const char* label;
  // Put after the game folder when `inGameFolder`.
  const char* path;
  bool inGameFolder;
  const char* shown;
};

// A person reads a folder one way: the program's joins of the game folder
// with a stored path ("/game\\Scenarios\\Brenndorf") read as the stored path,
// a place elsewhere as its host path, never a mix of the two.
TEST_F(StoredPathsTest, APathIsShownInsideTheGameFolderAsStoredElseAsItsHostPath) {
  // Inside the game folder the prefix is dropped and backslashes are used, while a place outside
  // keeps its full path with slashes. A relative path already has the stored form and stays as it
  // is.
  const ShownPathCase cases[] = {
      {"program path", "\\Scenarios\\Brenndorf", true, "Scenarios\\Brenndorf"},
      {"host path", "/Scenarios/Brenndorf", true, "Scenarios\\Brenndorf"},
      {"host folder, program file", "/Scenarios/Brenndorf\\Scenario.tev", true, "Scenarios\\Brenndorf\\Scenario.tev"},
      {"trailing separator", "\\Scenarios\\Brenndorf\\", true, "Scenarios\\Brenndorf"},
      {"relative", "SaveGame\\Last.sav", false, "SaveGame\\Last.sav"},
      {"outside, program form", "/elsewhere\\Docs\\About.html", false, "/elsewhere/Docs/About.html"},
      {"outside, host form", "/elsewhere/Docs/About.html", false, "/elsewhere/Docs/About.html"},
  };
  for (const ShownPathCase& test : cases) {
    SCOPED_TRACE(test.label);
    const std::string path = test.inGameFolder ? gameFolder + test.path : std::string(test.path);
    EXPECT_EQ(shownPathOf(path), test.shown);
  }
  // The game folder itself has no stored form, so it is shown by its full path.
  EXPECT_EQ(shownPathOf(gameFolder), gameFolder);
}

TEST_F(StoredPathsTest, WithoutAGameFolderNothingResolves) {
  // A relative path can still be put into stored form, as that needs no folder. An absolute one
  // has nothing to be measured against, and resolving has nothing to join to.
  folders().programFolder.clear();
  EXPECT_EQ(storedPathOf("Scenarios\\Brenndorf"), "Scenarios\\Brenndorf");
  EXPECT_EQ(storedPathOf(gameFolder + "/Scenarios/Brenndorf"), std::nullopt);
  EXPECT_EQ(resolveStoredPath("Scenarios\\Brenndorf"), std::nullopt);
}

}  // namespace
}  // namespace vostrel
