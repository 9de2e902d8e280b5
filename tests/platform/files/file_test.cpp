/*
 * Checks File against real files on disk. Most tests fill a temporary folder through host paths,
 * then open a file there by the folder's path followed by a backslash name, so the name lookup is
 * exercised along with the reading and writing. Results are judged by return values and by the
 * bytes and names left on disk. Where written bytes are compared, the File is closed before the
 * disk is read back.
 */
#include "platform/files/file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/files/temp_folder.h"

using namespace vostrel::platform;
using vostrel::test::readWholeFile;
using vostrel::test::TempFolder;

namespace {

// Needs an open file at its start. size() gives the buffer's length, and -1 from a closed file
// would become a huge length in the cast. The second resize cuts the string to what read()
// delivered, so a short read shows up as a mismatch rather than as trailing NULs.
std::string readAll(File& file) {
  std::string contents(static_cast<size_t>(file.size()), '\0');
  contents.resize(file.read(contents.data(), contents.size()));
  return contents;
}

// The order of directory_iterator is unspecified, so comparing the result with a fixed list is
// sound only for folders of at most one entry, as in the tests here.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

}  // namespace

TEST(File, OpensWhateverTheLetterCase) {
  TempFolder folder;
  folder.writeFile("battleData/newunits.tev", "units");
  folder.writeFile("a/b/c.tev", "abc");
  // The first path differs from the disk in both the folder's and the file's letter case; the
  // second differs only in its separators.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\\BattleData\\newUnits.tev", "units"},
      {"\\a\\b\\c.tev", "abc"},
  };
  for (const auto& [programPath, contents] : cases) {
    File file;
    ASSERT_TRUE(file.open(folder.path().string() + programPath, FileMode::Read)) << programPath;
    EXPECT_EQ(readAll(file), contents);
  }
}

TEST(File, NewFileKeepsItsGivenName) {
  TempFolder folder;
  File file;
  ASSERT_TRUE(file.open(folder.path().string() + "\\NewFile.TXT", FileMode::Write));
  EXPECT_EQ(file.write("x", 1), 1u);
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"NewFile.TXT"});
}

TEST(File, WritingUnderAnotherCaseReplacesTheExistingFile) {
  TempFolder folder;
  folder.writeFile("newfile.txt", "old contents");
  File file;
  // The open must find newfile.txt rather than create a second file beside it. "new" is shorter
  // than "old contents", so a file that was not emptied first would show a leftover tail.
  ASSERT_TRUE(file.open(folder.path().string() + "\\NewFile.TXT", FileMode::Write));
  file.write("new", 3);
  file.close();
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"newfile.txt"});
  EXPECT_EQ(readWholeFile(folder.path() / "newfile.txt"), "new");
}

TEST(File, ModesCreateTruncateUpdateAndAppend) {
  struct Case {
    FileMode mode;
    std::optional<std::string> before;  // nothing: the file is missing
    bool opens;
    std::optional<std::string> after;  // after writing "XY"
  };
  // "XY" over "12345" tells the modes apart: Write empties first and leaves "XY", Update
  // overwrites from the first byte and leaves "XY345", Append gives "12345XY". Only Write and
  // Append create a missing file.
  const std::vector<Case> cases = {
      {FileMode::Write, "12345", true, "XY"},
      {FileMode::Write, std::nullopt, true, "XY"},
      {FileMode::Update, "12345", true, "XY345"},
      {FileMode::Update, std::nullopt, false, std::nullopt},
      {FileMode::Append, "12345", true, "12345XY"},
      {FileMode::Append, std::nullopt, true, "XY"},
      {FileMode::Read, "12345", true, "12345"},
      {FileMode::Read, std::nullopt, false, std::nullopt},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    TempFolder folder;
    if (c.before) folder.writeFile("data.bin", *c.before);
    File file;
    EXPECT_EQ(file.open(folder.path().string() + "\\data.bin", c.mode), c.opens) << "case " << i;
    // Runs even after a refused open or in Read mode, where it must change nothing: the Read row
    // keeps "12345" and the refused rows leave no file.
    file.write("XY", 2);
    file.close();
    const std::filesystem::path written = folder.path() / "data.bin";
    // nullopt stands for a missing file, which keeps it distinct from one that exists but is
    // empty.
    const std::optional<std::string> after =
        std::filesystem::exists(written) ? std::optional(readWholeFile(written)) : std::nullopt;
    EXPECT_EQ(after, c.after) << "case " << i;
  }
}

TEST(File, ReadAtTheEndReturnsAShortCount) {
  TempFolder folder;
  folder.writeFile("short.bin", "12345");
  File file;
  ASSERT_TRUE(file.open(folder.path().string() + "\\short.bin", FileMode::Read));
  char buffer[8] = {};
  EXPECT_EQ(file.read(buffer, 3), 3u);
  // Three of the five bytes are gone, so asking for eight yields two; at the end the count is 0.
  EXPECT_EQ(file.read(buffer, sizeof buffer), 2u);
  EXPECT_EQ(std::string(buffer, 2), "45");
  EXPECT_EQ(file.read(buffer, sizeof buffer), 0u);
}

TEST(File, SeekTellAndSize) {
  TempFolder folder;
  folder.writeFile("seek.bin", "0123456789");
  File file;
  ASSERT_TRUE(file.open(folder.path().string() + "\\seek.bin", FileMode::Read));
  EXPECT_EQ(file.size(), 10);
  // From size 10, End - 3 is 7 and Current - 2 is 5. A seek before the start fails and must leave
  // the position at 5, which the digit read next confirms.
  EXPECT_TRUE(file.seek(-3, SeekOrigin::End));
  EXPECT_EQ(file.tell(), 7);
  EXPECT_TRUE(file.seek(-2, SeekOrigin::Current));
  EXPECT_EQ(file.tell(), 5);
  EXPECT_FALSE(file.seek(-1, SeekOrigin::Begin));
  EXPECT_EQ(file.tell(), 5);
  char digit = 0;
  EXPECT_EQ(file.read(&digit, 1), 1u);
  EXPECT_EQ(digit, '5');
}

TEST(File, ClosedFileDoesNothing) {
  File file;
  char byte = 0;
  EXPECT_FALSE(file.isOpen());
  EXPECT_EQ(file.size(), -1);
  EXPECT_EQ(file.tell(), -1);
  EXPECT_FALSE(file.seek(0, SeekOrigin::Begin));
  EXPECT_EQ(file.read(&byte, 1), 0u);
  EXPECT_EQ(file.write(&byte, 1), 0u);
}

TEST(File, OnlyRegularFilesOpen) {
  TempFolder folder;
  folder.makeFolder("Folder");
  // A pipe would block an ordinary open until a writer came.
  ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
  // "\folder" is on disk as "Folder", so the refusal must hold for a name found by ignoring case
  // too. If the lookup missed it, Write and Append would create a new file and the open would
  // succeed.
  for (const char* name : {"\\folder", "\\pipe"}) {
    for (const FileMode mode : {FileMode::Read, FileMode::Write, FileMode::Update, FileMode::Append}) {
      File file;
      EXPECT_FALSE(file.open(folder.path().string() + name, mode)) << name << " mode " << static_cast<int>(mode);
      EXPECT_FALSE(file.isOpen());
    }
  }
}

TEST(File, MoveHandsOverTheOpenFile) {
  TempFolder folder;
  folder.writeFile("moved.bin", "abc");
  File first;
  ASSERT_TRUE(first.open(folder.path().string() + "\\moved.bin", FileMode::Read));
  File second = std::move(first);
  // The moved-from object is inspected on purpose: a move must leave its source closed, so that
  // two objects never hold one open file.
  EXPECT_FALSE(first.isOpen());
  ASSERT_TRUE(second.isOpen());
  File third;
  third = std::move(second);
  EXPECT_FALSE(second.isOpen());
  EXPECT_EQ(readAll(third), "abc");
}
