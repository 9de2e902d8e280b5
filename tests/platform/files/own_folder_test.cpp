/*
 * Checks that folders the program asks for below its game folder are resolved or created only when
 * no symbolic link stands on the way. Links are planted in a game folder and lead to a second
 * temporary folder, which must stay empty throughout. A refusal shows as an empty result, as ELOOP
 * in the last system error and as a report on stderr.
 */
#include "platform/files/own_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/system_error.h"
#include "support/files/temp_folder.h"

using namespace vostrel::platform;
using vostrel::test::TempFolder;

namespace {

// A game folder beside a folder outside it that planted links point to.
class OwnFolderTest : public ::testing::Test {
protected:
  // `relative` is a host path, and its parent folder must exist already, because the link call
  // makes no folders.
  void plantLink(const std::string& relative) const {
    std::filesystem::create_directory_symlink(outside_.path(), game_.path() / relative);
  }
  std::string game() const { return game_.path().string(); }
  bool outsideIsEmpty() const { return std::filesystem::is_empty(outside_.path()); }

  TempFolder game_;
  TempFolder outside_;
};

TEST_F(OwnFolderTest, RealAndMissingFoldersAreUsedAndMade) {
  game_.makeFolder("SaveEmail");
  // SaveGame does not exist at this point, nor does Play below SaveEmail: a missing folder still
  // gets its path.
  EXPECT_EQ(ownFolder(game(), "SaveGame"), game() + "\\SaveGame");
  EXPECT_EQ(ownFolder(game(), "SaveEmail\\Play"), game() + "\\SaveEmail\\Play");
  EXPECT_EQ(fileInOwnFolder(game(), "SaveEmail\\Secure", "Data.sav"), game() + "\\SaveEmail\\Secure\\Data.sav");

  ASSERT_TRUE(createOwnFolder(game(), "SaveEmail\\Play"));
  EXPECT_EQ(createOwnFolder(game(), "Deeper\\Still\\Here"), game() + "\\Deeper\\Still\\Here");
  EXPECT_TRUE(std::filesystem::is_directory(game_.path() / "SaveEmail" / "Play"));
  EXPECT_TRUE(std::filesystem::is_directory(game_.path() / "Deeper" / "Still" / "Here"));
  EXPECT_TRUE(createOwnFolder(game(), "SaveEmail\\Play")) << "an existing folder is kept";
}

TEST_F(OwnFolderTest, ALinkOnTheWayIsNotFollowed) {
  // The rows cover a link as the folder itself, under another letter case, as a parent and as the
  // last of two components.
  const struct {
    const char* link;    // planted below the game folder
    const char* folder;  // the folder the program asks for
  } cases[] = {{"SaveGame", "SaveGame"},
               {"savegame", "SaveGame"},
               {"SaveEmail", "SaveEmail\\Play"},
               {"SaveEmail/Secure", "SaveEmail\\Secure"},
               {"ReplayGame", "ReplayGame"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    // Each row gets a fresh game folder, so links from earlier rows cannot cause its refusal.
    TempFolder game;
    const std::filesystem::path gameFolder = game.path();
    std::filesystem::create_directories((gameFolder / c.link).parent_path());
    std::filesystem::create_directory_symlink(outside_.path(), gameFolder / c.link);

    // Cleared first, so that the ELOOP below can only come from this ownFolder call.
    setLastSystemError(0);
    EXPECT_FALSE(ownFolder(gameFolder.string(), c.folder).has_value());
    EXPECT_EQ(lastSystemError(), ELOOP);
    EXPECT_FALSE(fileInOwnFolder(gameFolder.string(), c.folder, "Results.txt").has_value());
    // Asks for one level below the link: if it were followed, Inside would appear in the outside
    // folder.
    EXPECT_FALSE(createOwnFolder(gameFolder.string(), std::string(c.folder) + "\\Inside"));
    EXPECT_TRUE(outsideIsEmpty()) << "nothing is made through the link";
    EXPECT_TRUE(std::filesystem::is_symlink(gameFolder / c.link)) << "the link itself stays";
  }
}

TEST_F(OwnFolderTest, TheRefusedLinkIsReported) {
  plantLink("ReplayGame");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(ownFolder(game(), "ReplayGame").has_value());
  const std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find((game_.path() / "ReplayGame").string()), std::string::npos) << report;
  EXPECT_NE(report.find("symbolic link"), std::string::npos) << report;
}

}  // namespace
