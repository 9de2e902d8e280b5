/*
 * Checks changing, reading and searching the current folder with Windows-style names: backslashes
 * become slashes, and letter case is matched to what is on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/file_search.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "support/files/temp_folder.h"

using namespace vostrel::platform;
using vostrel::test::TempFolder;

namespace {

// Runs each test inside a fresh folder and puts the current folder back after it.
class CurrentFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_.writeFile("sub/file.txt", "");
    folder_.writeFile("Notes.TXT", "");
    ASSERT_TRUE(changeFolder(folder_.path().string()));
  }
  // The folder must be left before folder_ is destroyed.
  void TearDown() override { std::filesystem::current_path(original_); }

  const std::filesystem::path original_ = std::filesystem::current_path();
  TempFolder folder_;
  // Has symbolic links resolved, because currentFolder() reports the resolved path; folder_ has to
  // be declared above it.
  const std::string canonical_ = std::filesystem::canonical(folder_.path()).string();
};

TEST_F(CurrentFolderTest, ChangeAndReadRoundTrip) {
  EXPECT_EQ(currentFolder(), canonical_);
  ASSERT_TRUE(changeFolder("SUB"));
  EXPECT_EQ(currentFolder(), canonical_ + "/sub");
  EXPECT_FALSE(changeFolder("missing"));
  // Exists in sub, but is a file.
  EXPECT_FALSE(changeFolder("file.txt"));
  EXPECT_EQ(currentFolder(), canonical_ + "/sub");
  ASSERT_TRUE(changeFolder(".."));
  EXPECT_EQ(currentFolder(), canonical_);
}

TEST_F(CurrentFolderTest, FolderLongerThanTheLimitGivesNothing) {
  // Each step adds 41 characters, slash included, until the limit is first passed, so the parent
  // folder is still within it and can be read.
  std::filesystem::path deep = canonical_;
  while (deep.string().size() <= kMaxFolderLength) deep /= std::string(40, 'd');
  std::filesystem::create_directories(deep);
  ASSERT_TRUE(changeFolder(deep.string()));
  EXPECT_EQ(currentFolder(), std::nullopt);
  ASSERT_TRUE(changeFolder(deep.parent_path().string()));
  EXPECT_EQ(currentFolder(), deep.parent_path().string());
}

TEST_F(CurrentFolderTest, RelativePathsStayRelative) {
  const std::string self = folder_.path().filename().string();
  EXPECT_EQ(toHostPath("SUB\\File.TXT"), "sub/file.txt");
  EXPECT_EQ(toHostPath(".\\Sub\\"), "./sub/");
  // Goes up and back in by the folder's own name, and the path still does not become absolute.
  EXPECT_EQ(toHostPath("..\\" + self + "\\SUB"), "../" + self + "/sub");
  EXPECT_EQ(findFiles("*.txt"), std::vector<std::string>{"Notes.TXT"});
  EXPECT_EQ(findFiles("Sub\\*.*"), std::vector<std::string>{"file.txt"});
}

}  // namespace
