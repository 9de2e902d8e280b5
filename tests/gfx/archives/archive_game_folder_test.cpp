/*
 * Checks how an archive set moves its own game folder and how that decides where archive names are
 * looked up. The fixture leaves one archive in the root and one in a nested folder, with the set
 * back at the root. The tests then switch folders, open archives and use the returned slot numbers
 * to see which ones are still held.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/files/archive_fixture.h"
#include "gfx/archives/archive_set.h"

using namespace vostrel;

namespace {

class ArchiveGameFolderTest : public test::ArchiveTest {
protected:
  void SetUp() override {
    makeArchive("Game.qvr", {{.fileName = "root.bin", .bytes = "root"}});
    folder_.makeFolder("Scenarios/Battle");
    ASSERT_TRUE(set_.setArchiveGameFolder("scenarios\\BATTLE"));
    // Has to come before the restore: the archive is made in the folder the set is using at that
    // moment.
    makeArchive("ScenarioPicts.qvr", {{.fileName = "map.bin", .bytes = "scenario"}});
    set_.restoreArchiveGameFolder();
  }
};

TEST_F(ArchiveGameFolderTest, ScenarioArchiveIsStillReadFromItsFolderAfterTheRestore) {
  const std::filesystem::path current = std::filesystem::current_path();
  EXPECT_EQ(set_.openArchive("ScenarioPicts.qvr", 0), -1);

  ASSERT_TRUE(set_.setArchiveGameFolder("Scenarios\\Battle"));
  EXPECT_EQ(std::filesystem::current_path(), current);
  ASSERT_EQ(set_.openArchive("ScenarioPicts.qvr", 0), 0);
  set_.restoreArchiveGameFolder();

  // An open archive stays tied to the folder it was opened from, so its entries can still be read
  // after the restore.
  EXPECT_EQ(readEntry("ScenarioPicts.qvr", "map.bin"), "scenario");
  // Slot 1, because the scenario archive still holds slot 0.
  ASSERT_EQ(set_.openArchive("Game.qvr", 0), 1);
  EXPECT_EQ(readEntry("Game.qvr", "root.bin"), "root");
  EXPECT_EQ(std::filesystem::current_path(), current);
}

TEST_F(ArchiveGameFolderTest, RelativeFoldersAreTakenFromTheGameFolder) {
  ASSERT_TRUE(set_.setArchiveGameFolder("Scenarios"));
  ASSERT_TRUE(set_.setArchiveGameFolder("Battle"));
  EXPECT_EQ(set_.openArchive("ScenarioPicts.qvr", 0), 0);
  // Two steps up lead from Scenarios/Battle back to the root, where Game.qvr is.
  ASSERT_TRUE(set_.setArchiveGameFolder(".."));
  ASSERT_TRUE(set_.setArchiveGameFolder(".."));
  EXPECT_EQ(set_.openArchive("Game.qvr", 0), 1);
}

TEST_F(ArchiveGameFolderTest, MissingFolderLeavesTheGameFolder) {
  const std::filesystem::path current = std::filesystem::current_path();
  // Game.qvr exists, but as a file, so it is refused as a folder.
  for (const char* path : {"Nowhere", "", "Game.qvr"}) {
    EXPECT_FALSE(set_.setArchiveGameFolder(path)) << path;
    EXPECT_EQ(set_.getArchiveError(), kArchiveErrorFolder) << path;
  }
  EXPECT_EQ(std::filesystem::current_path(), current);
  EXPECT_EQ(set_.openArchive("Game.qvr", 0), 0);
}

}  // namespace
