#include "platform/files/staged_writes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/system_error.h"
#include "support/files/file_size_limit.h"
#include "support/files/temp_folder.h"

using namespace vostrel::platform;
using vostrel::test::FileSizeLimit;
using vostrel::test::readWholeFile;
using vostrel::test::TempFolder;

namespace {

std::vector<uint8_t> stagedTextBytes(std::string_view text) { return {text.begin(), text.end()}; }

// Every entry of the folder, files by their bytes, anything else by its kind.
std::map<std::string, std::string> stagingFolderEntries(const std::filesystem::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink()) {
      entries[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      entries[name] = "folder";
    } else {
      entries[name] = readWholeFile(entry.path());
    }
  }
  return entries;
}

class StagedWritesTest : public ::testing::Test {
protected:
  std::string path(const char* name) const { return (folder.path() / name).string(); }

  // Stages `name` with the text "new <name>".
  bool stage(const char* name) {
    return stageHostFile(staged, path(name), stagedTextBytes(std::string("new ") + name));
  }

  TempFolder folder;
  StagedWrites staged;
};

TEST_F(StagedWritesTest, NothingChangesUntilTheCommitPutsEveryFileInPlace) {
  folder.writeFile("a.tev", "old a");
  ASSERT_TRUE(stage("a.tev"));
  ASSERT_TRUE(stage("b.tev"));
  EXPECT_EQ(readWholeFile(path("a.tev")), "old a");
  EXPECT_FALSE(std::filesystem::exists(path("b.tev")));

  ASSERT_TRUE(commitStagedWrites(staged));

  EXPECT_TRUE(staged.files.empty());
  EXPECT_EQ(stagingFolderEntries(folder.path()),
            (std::map<std::string, std::string>{{"a.tev", "new a.tev"}, {"b.tev", "new b.tev"}}))
      << "no temporary stays behind";
}

TEST_F(StagedWritesTest, ADiscardLeavesEveryFileAsItWasAndNoTemporary) {
  folder.writeFile("a.tev", "old a");
  ASSERT_TRUE(stage("a.tev"));
  ASSERT_TRUE(stage("b.tev"));
  ASSERT_EQ(stagingFolderEntries(folder.path()).size(), 3u) << "a's file and the two temporaries";

  discardStagedWrites(staged);

  EXPECT_TRUE(staged.files.empty());
  EXPECT_EQ(stagingFolderEntries(folder.path()), (std::map<std::string, std::string>{{"a.tev", "old a"}}));
}

// A link would take the file out of its folder; a folder cannot be replaced
// by a file. Either is refused before anything is written, and what holds
// the name stays as it was.
TEST_F(StagedWritesTest, ALinkOrAFolderUnderTheNameIsRefused) {
  const TempFolder elsewhere;
  const std::filesystem::path victim = elsewhere.writeFile("victim", "kept");
  struct Case {
    const char* what;
    void (*plant)(const std::filesystem::path& at, const std::filesystem::path& victim);
    int error;
  };
  const std::vector<Case> cases = {
      {"link to a file", [](auto& at, auto& to) { std::filesystem::create_symlink(to, at); }, ELOOP},
      {"dangling link", [](auto& at, auto&) { std::filesystem::create_symlink("missing", at); }, ELOOP},
      {"link to a folder", [](auto& at, auto& to) { std::filesystem::create_symlink(to.parent_path(), at); }, ELOOP},
      {"folder", [](auto& at, auto&) { std::filesystem::create_directory(at); }, EISDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path("a.tev"));
    c.plant(path("a.tev"), victim);
    const auto before = stagingFolderEntries(folder.path());

    EXPECT_FALSE(stage("a.tev"));

    EXPECT_EQ(lastSystemError(), c.error);
    EXPECT_TRUE(staged.files.empty());
    EXPECT_EQ(stagingFolderEntries(folder.path()), before);
    EXPECT_EQ(stagingFolderEntries(elsewhere.path()), (std::map<std::string, std::string>{{"victim", "kept"}}));
  }
}

TEST_F(StagedWritesTest, AWriteCutShortStagesNothingAndLeavesNoTemporary) {
  folder.writeFile("a.tev", "old a");
  {
    const FileSizeLimit limit(4);
    EXPECT_FALSE(stage("a.tev"));
  }
  EXPECT_EQ(lastSystemError(), EFBIG);
  EXPECT_TRUE(staged.files.empty());
  EXPECT_EQ(stagingFolderEntries(folder.path()), (std::map<std::string, std::string>{{"a.tev", "old a"}}));
}

// A commit that cannot finish leaves every old file: a folder planted where
// the second file goes after the staging refuses the set before any rename;
// a temporary gone from under the second rename stops the renames midway
// and puts back the first file, which was new, by removing it. The file
// that failed comes first of what the set keeps, to name.
TEST_F(StagedWritesTest, ACommitThatCannotFinishLeavesEveryOldFile) {
  struct Case {
    const char* what;
    void (*spoil)(const TempFolder& folder, const StagedFile& second);
    int error;
    std::map<std::string, std::string> after;
  };
  const std::vector<Case> cases = {
      {"a folder at the second file", [](auto& folder, auto&) { folder.writeFile("b.tev/inside", ""); }, EISDIR,
       {{"b.tev", "folder"}, {"c.tev", "old c"}}},
      {"the second temporary gone", [](auto&, auto& second) { std::filesystem::remove(second.temporaryPath); },
       ENOENT, {{"c.tev", "old c"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    folder.writeFile("c.tev", "old c");
    ASSERT_TRUE(stage("a.tev"));
    ASSERT_TRUE(stage("b.tev"));
    ASSERT_TRUE(stage("c.tev"));
    c.spoil(folder, staged.files[1]);

    EXPECT_FALSE(commitStagedWrites(staged));

    EXPECT_EQ(lastSystemError(), c.error);
    ASSERT_FALSE(staged.files.empty());
    EXPECT_EQ(stagedFileName(staged.files[0]), "b.tev");
    discardStagedWrites(staged);
    EXPECT_EQ(stagingFolderEntries(folder.path()), c.after);
  }
}

TEST_F(StagedWritesTest, AReplacedFileKeepsItsPermissions) {
  folder.writeFile("a.tev", "old a");
  ASSERT_EQ(::chmod(path("a.tev").c_str(), 0640), 0);
  ASSERT_TRUE(stage("a.tev"));
  ASSERT_TRUE(commitStagedWrites(staged));
  struct stat info {};
  ASSERT_EQ(::stat(path("a.tev").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

}  // namespace
