/*
 * Checks how the ladder logon moves between the global ladderLogon() and logon.log in the program
 * folder. The fixture points the program folder at a temporary one; a test then lays down bytes or
 * fills the global, calls readLogonFile or writeLogonFile, and checks the global, the file's bytes
 * or its permission bits. The global outlives a test, so it is cleared before and after. The byte
 * strings spell out the layout: little-endian words, and texts led by a length that counts their
 * closing NUL.
 */
#include "shell/options/logon_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "data/game_database.h"
#include "data/records/ladder_logon.h"
#include "support/files/temp_folder.h"

namespace vostrel {
namespace {

using namespace std::string_literals;

// The digest that reading must make of the clear password "hello". Its 32 digits and a closing NUL
// give the length word 0x21 seen in the converted file.
constexpr const char* kHelloDigest = "5d41402abc4b2a76b9719d911017c592";

// A program folder of its own with "logon.log" in it, and an empty logon.
class LogonFileTest : public ::testing::Test {
protected:
  LogonFileTest() : savedProgramFolder_(folders().programFolder) {
    folders().programFolder = folder_.path().string();
    clearLadderLogon();
  }
  ~LogonFileTest() override {
    folders().programFolder = savedProgramFolder_;
    clearLadderLogon();
  }

  std::filesystem::path logonPath() const { return folder_.path() / "logon.log"; }
  void writeLogon(std::string_view bytes) const { folder_.writeFile("logon.log", bytes); }
  std::string logonBytes() const { return test::readWholeFile(logonPath()); }
  unsigned logonMode() const {
    struct stat info {};
    EXPECT_EQ(::stat(logonPath().c_str(), &info), 0);
    return info.st_mode & 0777;
  }

  static LadderLogon fullLogon() {
    return {.passwordLength = 7,
            .furtherWord1 = -2,
            .furtherWord2 = 0x1234,
            .furtherText1 = "first",
            .furtherText2 = "second",
            .passwordDigest = kHelloDigest,
            .ladderUser = "alice"};
  }

private:
  test::TempFolder folder_;
  std::string savedProgramFolder_;
};

// Old files hold the password in the clear: it is replaced by its digest and
// the file is rewritten in the current layout as soon as it is read.
TEST_F(LogonFileTest, OldLayoutIsConvertedAndRewrittenAtOnce) {
  // Version 0x0B, password length 5, two zero words, then "bob" and the digest with lengths 4 and
  // 0x21, and two empty texts as bare zero lengths. The literal is split before "bob" because b is
  // a hex digit and would be drawn into the escape before it.
  const std::string expected = "\x0B\x00\x05\x00\x00\x00\x00\x00\x04\x00"
                               "bob\x00\x21\x00"s +
                               kHelloDigest + "\x00\x00\x00\x00\x00"s;
  for (const char version : {'\x0A', '\x01'}) {
    writeLogon(version + "\x00\x04\x00" "bob\x00\x06\x00" "hello\x00\x00\x00\x00\x00"s);
    std::filesystem::permissions(logonPath(), std::filesystem::perms(0644));
    readLogonFile();

    EXPECT_EQ(ladderLogon().passwordLength, 5);
    EXPECT_EQ(ladderLogon().passwordDigest, kHelloDigest);
    EXPECT_EQ(ladderLogon().ladderUser, "bob");
    EXPECT_EQ(ladderLogon().furtherWord1, 0);
    EXPECT_EQ(ladderLogon().furtherWord2, 0);
    EXPECT_EQ(logonBytes(), expected) << "version " << int{version};
    EXPECT_EQ(logonMode(), 0600u);
  }
}

// The digest and user name are for the owner alone, whatever layout the
// file has: a current file others may read is rewritten private when read.
TEST_F(LogonFileTest, ACurrentFileOthersMayReadIsMadePrivateWhenRead) {
  const std::vector<uint8_t> encoded = encodeLogonFile(fullLogon());
  const std::string bytes(encoded.begin(), encoded.end());
  for (const unsigned mode : {0644u, 0640u, 0604u, 0660u}) {
    writeLogon(bytes);
    ASSERT_EQ(::chmod(logonPath().c_str(), mode), 0);
    readLogonFile();
    EXPECT_EQ(ladderLogon(), fullLogon());
    EXPECT_EQ(logonMode(), 0600u) << std::oct << mode;
    EXPECT_EQ(logonBytes(), bytes);
  }

  // After the loop the file already has mode 0600. An unchanged inode shows that reading it again
  // did not put a new file in its place.
  struct stat before {};
  ASSERT_EQ(::stat(logonPath().c_str(), &before), 0);
  readLogonFile();
  struct stat after {};
  ASSERT_EQ(::stat(logonPath().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "a private file is left as it is";
}

TEST_F(LogonFileTest, ALinkInTheFilesPlaceIsReplacedByAPrivateFile) {
  const std::vector<uint8_t> encoded = encodeLogonFile(fullLogon());
  const test::TempFolder outside;
  const std::filesystem::path target = outside.writeFile("elsewhere.log", std::string(encoded.begin(), encoded.end()));
  // The target is already private, and stat follows links, so the mode gives no reason to rewrite;
  // the link itself has to be noticed.
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  std::filesystem::create_symlink(target, logonPath());

  readLogonFile();

  EXPECT_EQ(ladderLogon(), fullLogon());
  EXPECT_FALSE(std::filesystem::is_symlink(logonPath()));
  EXPECT_EQ(logonMode(), 0600u);
  EXPECT_EQ(test::readWholeFile(target), std::string(encoded.begin(), encoded.end())) << "the target is untouched";
}

TEST_F(LogonFileTest, WrittenFileReadsBackAndIsPrivate) {
  writeLogon("old");
  std::filesystem::permissions(logonPath(), std::filesystem::perms(0644));
  ladderLogon() = fullLogon();
  writeLogonFile();
  EXPECT_EQ(logonMode(), 0600u);
  // Version 0x0B, length 7, then -2 as FE FF and 0x1234 as 34 12, low byte first.
  EXPECT_EQ(logonBytes().substr(0, 8), "\x0B\x00\x07\x00\xFE\xFF\x34\x12"s);

  clearLadderLogon();
  readLogonFile();
  EXPECT_EQ(ladderLogon(), fullLogon());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(logonPath().parent_path()), {}), 1)
      << "no temporary file is left beside it";
}

TEST_F(LogonFileTest, TextBeyondWhatTheFileHoldsIsCut) {
  ladderLogon() = fullLogon();
  ladderLogon().ladderUser = std::string(300, 'u');
  writeLogonFile();
  // The length word is 255: 254 characters and the NUL. The digest behind it must still be found
  // after the cut.
  EXPECT_EQ(logonBytes().substr(8, 2), "\xFF\x00"s);

  readLogonFile();
  EXPECT_EQ(ladderLogon().ladderUser, std::string(254, 'u'));
  EXPECT_EQ(ladderLogon().passwordDigest, kHelloDigest);
}

TEST_F(LogonFileTest, NothingIsWrittenWithoutUserOrDigest) {
  for (const bool withUser : {false, true}) {
    // With withUser the name stays and the digest is cleared; otherwise the name goes. Either gap
    // alone must stop the write, both with no file there and with one whose bytes must survive.
    LadderLogon logon = fullLogon();
    (withUser ? logon.passwordDigest : logon.ladderUser).clear();
    std::filesystem::remove(logonPath());
    ladderLogon() = logon;
    writeLogonFile();
    EXPECT_FALSE(std::filesystem::exists(logonPath()));

    writeLogon("kept");
    writeLogonFile();
    EXPECT_EQ(logonBytes(), "kept");
  }
}

// Every cut of a whole file, in both layouts, and lengths no file can hold:
// the logon is empty afterwards and the file is left as it was.
TEST_F(LogonFileTest, CutOrCorruptFileLeavesLogonEmptyAndFileAlone) {
  const std::vector<uint8_t> current = encodeLogonFile(fullLogon());
  const std::string whole[] = {
      std::string(current.begin(), current.end()),
      "\x0A\x00\x04\x00" "bob\x00\x06\x00" "hello\x00\x02\x00" "x\x00\x00\x00"s,
  };
  std::vector<std::string> files;
  for (const std::string& file : whole) {
    for (size_t length = 0; length < file.size(); ++length) files.push_back(file.substr(0, length));
  }
  // A length of 256, one above the 255 that a full text takes, with 300 bytes behind it, so it is
  // refused for its size and not for missing bytes.
  files.push_back("\x0B\x00\x05\x00\x00\x00\x00\x00\x00\x01"s + std::string(300, 'a'));
  files.push_back("\x0A\x00\xFF\xFF"s + std::string(20, '\0'));

  for (const std::string& file : files) {
    writeLogon(file);
    // Filled before each read, so an empty logon afterwards proves that the read cleared it.
    ladderLogon() = fullLogon();
    readLogonFile();
    EXPECT_EQ(ladderLogon(), LadderLogon{}) << "file of " << file.size() << " bytes";
    EXPECT_EQ(logonBytes(), file);
  }
}

TEST_F(LogonFileTest, MissingFileLeavesLogonEmpty) {
  ladderLogon() = fullLogon();
  readLogonFile();
  EXPECT_EQ(ladderLogon(), LadderLogon{});
  EXPECT_FALSE(std::filesystem::exists(logonPath()));
}

}  // namespace
}  // namespace vostrel
