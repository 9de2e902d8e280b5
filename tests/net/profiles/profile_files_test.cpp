#include "net/profiles/profile_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "net/profiles/profile_list.h"
#include "profile_fixtures.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace profile_files_test {
namespace {

class ProfileFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    savedFolder_ = folders().programFolder;
    folders().programFolder = temp_.path().string();
    playerProfiles().clear();
  }
  void TearDown() override {
    playerProfiles().clear();
    folders().programFolder = savedFolder_;
  }

  std::filesystem::path profilesFolder() const { return temp_.path() / "SaveEmail" / "Profiles"; }
  std::filesystem::path profileFile(const std::string& name) const { return profilesFolder() / (name + ".pro"); }

  void saveProfiles(const std::vector<PlayerProfile>& profiles) {
    playerProfiles() = profiles;
    ASSERT_TRUE(saveProfileFiles());
  }

  TempFolder temp_;
  std::string savedFolder_;
};

TEST_F(ProfileFilesTest, AFolderWithoutProfilesGivesAnEmptyList) {
  playerProfiles().push_back(profileNamed("stale"));
  listProfileFiles();
  EXPECT_TRUE(isPlayerProfileListEmpty());

  temp_.makeFolder("SaveEmail/Profiles/folder.pro");
  temp_.writeFile("SaveEmail/Profiles/notes.txt", "not a profile");
  temp_.writeFile("SaveEmail/Profiles/bo.pro.bak", "not a profile");
  listProfileFiles();
  EXPECT_TRUE(isPlayerProfileListEmpty());
  EXPECT_EQ(playerProfileCount(), 0);
}

TEST_F(ProfileFilesTest, SavedProfilesAreListedAgainInNameOrder) {
  saveProfiles({profileNamed("gamma", "Gunnar"), profileNamed("beta", "Britt"), profileNamed("Alpha", "Arne")});
  playerProfiles().clear();
  listProfileFiles();
  EXPECT_EQ(listedFileNames(), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
  EXPECT_EQ(playerProfileCount(), 3);
  EXPECT_FALSE(isPlayerProfileListEmpty());
  EXPECT_EQ(playerProfiles()[1], profileNamed("beta", "Britt"));
}

// The extension is matched in any letter case, as the file search matches names.
TEST_F(ProfileFilesTest, AProfileFileIsFoundWhateverTheCaseOfItsExtension) {
  saveProfiles({profileNamed("bo")});
  std::filesystem::rename(profileFile("bo"), profilesFolder() / "bo.PRO");
  listProfileFiles();
  EXPECT_EQ(listedFileNames(), std::vector<std::string>{"bo"});
}

// A cut file still gives a profile: the fields it holds whole, the rest as a
// new profile has them. An empty file is a new profile.
TEST_F(ProfileFilesTest, ACutOrEmptyFileGivesAProfileWithTheDefaultsItLacks) {
  PlayerProfile saved = profileNamed("bo", "Bo Yu");
  saved.info = "club";
  saved.location = "Oslo";
  saveProfiles({saved});
  // The block, the name, the address and the file name; the info is cut.
  std::filesystem::resize_file(profileFile("bo"), 40 + 8 + 11 + 5 + 1);
  temp_.writeFile("SaveEmail/Profiles/empty.pro", "");
  listProfileFiles();
  PlayerProfile cut = profileNamed("bo", "Bo Yu");
  EXPECT_EQ(playerProfiles(), (std::vector<PlayerProfile>{cut, newPlayerProfile()}));
}

TEST_F(ProfileFilesTest, AFileThatDoesNotOpenAddsNothing) {
  EXPECT_FALSE(loadProfileFile((temp_.path() / "missing.pro").string()));
  temp_.makeFolder("folder.pro");
  EXPECT_FALSE(loadProfileFile((temp_.path() / "folder.pro").string()));
  EXPECT_TRUE(isPlayerProfileListEmpty());
}

TEST_F(ProfileFilesTest, LoadingAddsAtTheEndOfTheList) {
  saveProfiles({profileNamed("a"), profileNamed("b")});
  playerProfiles() = {profileNamed("z")};
  EXPECT_TRUE(loadProfileFile(profileFile("a").string()));
  EXPECT_EQ(listedFileNames(), (std::vector<std::string>{"z", "a"}));
}

// Saving writes every profile, not only the one edited. A File Name that is
// not a plain file name is left out, and the others are still written.
TEST_F(ProfileFilesTest, SavingWritesEveryProfileButOneWithABadFileName) {
  playerProfiles() = {profileNamed("first"), profileNamed("../escaped"), profileNamed(""),
                      profileNamed("a:b"),   profileNamed(".."),         profileNamed("last")};
  EXPECT_FALSE(saveProfileFiles());
  EXPECT_TRUE(std::filesystem::is_regular_file(profileFile("first")));
  EXPECT_TRUE(std::filesystem::is_regular_file(profileFile("last")));
  EXPECT_FALSE(std::filesystem::exists(temp_.path() / "SaveEmail" / "escaped.pro"));
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(profilesFolder())) {
    written.push_back(entry.path().filename().string());
  }
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"first.pro", "last.pro"}));
  EXPECT_EQ(readWholeFile(profileFile("last")).size(), 40u + 10u + 13u + 7u + 4u + 4u);
}

// The save makes the folder when start-up has not, and replaces a file whole.
TEST_F(ProfileFilesTest, SavingMakesTheFolderAndReplacesOldFiles) {
  saveProfiles({profileNamed("bo", "Old Name")});
  saveProfiles({profileNamed("bo", "New Name")});
  listProfileFiles();
  ASSERT_EQ(playerProfileCount(), 1);
  EXPECT_EQ(playerProfiles()[0].properName, "New Name");
}

TEST_F(ProfileFilesTest, NothingIsListedOrSavedWithoutAProgramFolder) {
  folders().programFolder.clear();
  playerProfiles() = {profileNamed("bo")};
  EXPECT_FALSE(saveProfileFiles());
  listProfileFiles();
  EXPECT_TRUE(isPlayerProfileListEmpty());
}

// Deleting lists the folder again, so a profile added but not saved goes too.
TEST_F(ProfileFilesTest, DeletingRemovesTheFileAndReloadsTheList) {
  saveProfiles({profileNamed("a"), profileNamed("b"), profileNamed("c")});
  playerProfiles().push_back(profileNamed("unsaved"));
  EXPECT_TRUE(deleteProfileFile(1));
  EXPECT_FALSE(std::filesystem::exists(profileFile("b")));
  EXPECT_EQ(listedFileNames(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(ProfileFilesTest, DeletingOutsideTheListChangesNothing) {
  saveProfiles({profileNamed("a")});
  playerProfiles().push_back(profileNamed("unsaved"));
  for (const int index : {-1, 2, 1000}) {
    EXPECT_FALSE(deleteProfileFile(index)) << index;
  }
  EXPECT_EQ(listedFileNames(), (std::vector<std::string>{"a", "unsaved"}));
  EXPECT_TRUE(std::filesystem::exists(profileFile("a")));
}

// A profile with a bad File Name has no file to delete; nothing outside the
// folder is touched.
TEST_F(ProfileFilesTest, DeletingAProfileWithABadFileNameDeletesNoFile) {
  temp_.writeFile("SaveEmail/outside.pro", "kept");
  saveProfiles({profileNamed("a")});
  playerProfiles().push_back(profileNamed("../outside"));
  EXPECT_TRUE(deleteProfileFile(1));
  EXPECT_EQ(readWholeFile(temp_.path() / "SaveEmail" / "outside.pro"), "kept");
  EXPECT_EQ(listedFileNames(), std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace profile_files_test
}  // namespace vostrel::test
