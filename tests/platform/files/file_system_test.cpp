/*
 * Checks the file functions that take the program's paths, with backslashes and names in any case,
 * against a small folder built anew for each test. Each call goes through path(), while its effect
 * is mostly looked up with std::filesystem under the exact name on disk, so a file created under a
 * second spelling would not go unnoticed. Failures are reported by the return value (false, -1 or
 * 0) and must leave the folder as it was.
 */
#include "platform/files/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/files/temp_folder.h"

using namespace vostrel::platform;
using vostrel::test::readWholeFile;
using vostrel::test::TempFolder;

namespace {

// A folder holding "data.bin" (5 bytes), "target.txt", the folder "folder"
// and a link to "data.bin".
class FileSystemTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_.writeFile("data.bin", "12345");
    folder_.writeFile("target.txt", "old");
    folder_.makeFolder("folder");
    std::filesystem::create_symlink("data.bin", folder_.path() / "link-to-data");
  }

  std::string path(const std::string& programName) const { return folder_.path().string() + "\\" + programName; }

  // A directory iterator promises no order, hence the sort before lists are compared.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      found.push_back(entry.path().filename());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  // Kept in the byte order that names() returns, as the two are compared directly.
  const std::vector<std::string> initialNames_ = {"data.bin", "folder", "link-to-data", "target.txt"};
  TempFolder folder_;
};

TEST_F(FileSystemTest, SizeAndKind) {
  struct Case {
    std::string name;
    int64_t size;
    bool file;
    bool folder;
  };
  // A link to a file counts as the file and has its size. The size is -1 for a folder, for a
  // missing name and for a path that goes on below a file.
  const std::vector<Case> cases = {
      {"data.bin", 5, true, false},     {"DATA.BIN", 5, true, false}, {"link-to-data", 5, true, false},
      {"Folder", -1, false, true},      {"missing", -1, false, false}, {"data.bin\\inside", -1, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fileSize(path(c.name)), c.size) << c.name;
    EXPECT_EQ(isFile(path(c.name)), c.file) << c.name;
    EXPECT_EQ(isFolder(path(c.name)), c.folder) << c.name;
  }
}

TEST_F(FileSystemTest, ARealFolderIsNoLinkToOne) {
  // Made here and not in SetUp, since other tests compare the folder with initialNames_.
  std::filesystem::create_directory_symlink("folder", folder_.path() / "link-to-folder");
  const struct {
    const char* name;
    bool realFolder;
  } cases[] = {{"folder", true}, {"FOLDER", true}, {"link-to-folder", false}, {"data.bin", false}, {"missing", false}};
  for (const auto& c : cases) EXPECT_EQ(isRealFolder(path(c.name)), c.realFolder) << c.name;
}

TEST_F(FileSystemTest, AnOwnerOnlyFileIsARegularFileOthersCannotReach) {
  const struct {
    const char* name;
    unsigned mode;
    bool ownerOnly;
  } cases[] = {{"data.bin", 0600, true}, {"target.txt", 0644, false}, {"target.txt", 0640, false},
               {"target.txt", 0604, false}, {"target.txt", 0400, true}};
  // Any permission for the group (0640) or for others (0604) rules a file out; what the owner may
  // do does not matter, so 0400 passes.
  for (const auto& c : cases) {
    ASSERT_EQ(::chmod((folder_.path() / c.name).c_str(), c.mode), 0);
    EXPECT_EQ(isOwnerOnlyFile(path(c.name)), c.ownerOnly) << c.name << " " << std::oct << c.mode;
  }
  // The link's target is made private, so the refusal below can only come from the link itself.
  ASSERT_EQ(::chmod((folder_.path() / "data.bin").c_str(), 0600), 0);
  EXPECT_FALSE(isOwnerOnlyFile(path("link-to-data"))) << "a link to a private file is no private file";
  EXPECT_FALSE(isOwnerOnlyFile(path("folder")));
  EXPECT_FALSE(isOwnerOnlyFile(path("missing")));
}

TEST_F(FileSystemTest, ASymbolicLinkIsSeenItselfWhateverItsCase) {
  const struct {
    const char* name;
    bool link;
  } cases[] = {{"link-to-data", true}, {"LINK-TO-DATA", true}, {"data.bin", false}, {"folder", false}, {"missing", false}};
  for (const auto& c : cases) EXPECT_EQ(isSymbolicLink(path(c.name)), c.link) << c.name;
}

TEST_F(FileSystemTest, LastWriteSecondsOfFilesAndFolders) {
  // A year back, so that the current time cannot pass for the right answer.
  const auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  std::filesystem::last_write_time(folder_.path() / "data.bin", written);
  // The file clock may count from another epoch, so the time is converted to the system clock and
  // rounded down to whole seconds since 1970.
  const int64_t expected =
      std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(written)).time_since_epoch().count();
  EXPECT_EQ(lastWriteSeconds(path("data.bin")), expected);
  EXPECT_GT(lastWriteSeconds(path("folder")), 0);
  EXPECT_EQ(lastWriteSeconds(path("missing")), 0);
}

TEST_F(FileSystemTest, CopyReplacesTheTarget) {
  folder_.writeFile("source.txt", "new contents");
  // The copy must carry over the permissions too, so the source gets 0640 to compare with
  // afterwards.
  std::filesystem::permissions(folder_.path() / "source.txt", std::filesystem::perms(0640));
  ASSERT_TRUE(copyFile(path("Source.TXT"), path("TARGET.txt")));
  EXPECT_EQ(readWholeFile(folder_.path() / "target.txt"), "new contents");
  EXPECT_EQ(std::filesystem::status(folder_.path() / "target.txt").permissions(), std::filesystem::perms(0640));
  std::vector<std::string> expected = initialNames_;
  // Inserted before the last name, "target.txt", which keeps the list sorted.
  expected.insert(expected.end() - 1, "source.txt");
  EXPECT_EQ(names(), expected);  // no twin in another case, no temporary left
}

TEST_F(FileSystemTest, CopyToANewNameCreatesIt) {
  // With no such name in any case yet, the new file keeps the spelling asked for.
  ASSERT_TRUE(copyFile(path("data.bin"), path("Copy.BIN")));
  EXPECT_EQ(readWholeFile(folder_.path() / "Copy.BIN"), "12345");
}

TEST_F(FileSystemTest, FailedCopyLeavesEverythingAsItWas) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"missing.txt", "target.txt"},  // no source
      {"folder", "target.txt"},       // the source is no file
      {"data.bin", "folder"},         // the target is a folder
      {"data.bin", "nowhere\\x.bin"}, // the target's folder is missing
      {"data.bin", "target.txt\\"},
  };
  for (const auto& [from, to] : cases) {
    EXPECT_FALSE(copyFile(path(from), path(to))) << from << " -> " << to;
    // The old contents must survive, so a copy may not empty the target before it knows that it
    // can succeed.
    EXPECT_EQ(readWholeFile(folder_.path() / "target.txt"), "old");
    EXPECT_EQ(names(), initialNames_);
  }
}

TEST_F(FileSystemTest, TruncateLeavesExactlyThatManyBytes) {
  struct Case {
    int64_t length;
    bool done;
    std::string contents;
  };
  const std::vector<Case> cases = {
      {5, true, "12345"}, {3, true, "123"}, {0, true, ""}, {-1, false, "12345"},
  };
  for (const Case& c : cases) {
    // Written anew in each round, as the round before has cut it.
    folder_.writeFile("cut.bin", "12345");
    // A length of 5 is the whole file and still succeeds; -1 is refused and leaves the contents
    // alone.
    EXPECT_EQ(truncateFile(path("CUT.bin"), c.length), c.done) << c.length;
    EXPECT_EQ(readWholeFile(folder_.path() / "cut.bin"), c.contents) << c.length;
  }
  // Truncating must not create the file it does not find.
  EXPECT_FALSE(truncateFile(path("missing.bin"), 0));
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "missing.bin"));
}

TEST_F(FileSystemTest, DeleteRemovesOnlyFiles) {
  EXPECT_TRUE(deleteFile(path("TARGET.TXT")));
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "target.txt"));
  // The file is already gone, and deleting a missing file is a failure.
  EXPECT_FALSE(deleteFile(path("target.txt")));
  EXPECT_FALSE(deleteFile(path("folder")));
  EXPECT_TRUE(std::filesystem::is_directory(folder_.path() / "folder"));
}

TEST_F(FileSystemTest, CreateFolder) {
  EXPECT_TRUE(createFolder(path("SaveGame")));
  EXPECT_TRUE(std::filesystem::is_directory(folder_.path() / "SaveGame"));
  // A folder that already exists counts as success, so callers need not look first.
  EXPECT_TRUE(createFolder(path("SaveGame")));
  EXPECT_TRUE(createFolder(path("FOLDER\\")));  // the existing "folder", whatever the case
  // Only the last part of the path is created; a missing parent makes the call fail.
  EXPECT_FALSE(createFolder(path("Missing\\Sub")));
  // A file that already has the name is not taken for a folder.
  EXPECT_FALSE(createFolder(path("data.bin")));
  std::vector<std::string> expected = initialNames_;
  // Capitals sort before small letters in byte order, so "SaveGame" comes first.
  expected.insert(expected.begin(), "SaveGame");
  EXPECT_EQ(names(), expected);
}

}  // namespace
