#include "net/update/update_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "net/secure/registry_keys.h"
#include "platform/registry/registry.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"
#include "support/stand_ins/ftp_stand_in.h"

namespace vostrel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "Latest FTP Version.ini";
constexpr const char* kGoodFile = "[MAIN]\r\nVersion=1.02\r\nReadMe=Docs\\ReadMe.txt\r\nReleaseDate=16-Dec-2026\r\n";
// The comment line makes this 74 bytes against the 71 of kGoodFile; without it the old copy would
// be shorter, and leftover bytes after an overwrite would not show.
constexpr const char* kOldCopy = "[MAIN]\r\nVersion=0.99\r\nReadMe=old\r\nReleaseDate=01-Jan-2026\r\n; old comment\r\n";

// Runs each test in a fresh current folder, where the check keeps its copy.
class UpdateCheckTest : public ::testing::Test {
protected:
  // original_ is initialised before this body runs, so it still holds the folder to return to.
  UpdateCheckTest() { fs::current_path(folder_.path()); }
  // Leaves the folder before folder_ is destroyed, as the destructor's body runs ahead of the
  // members' destructors.
  ~UpdateCheckTest() override { fs::current_path(original_); }

  std::string localCopy() const { return test::readWholeFile(folder_.path() / kFileName); }
  void writeLocalCopy(const std::string& contents) const { folder_.writeFile(kFileName, contents); }
  // No temporary file is left beside the copy.
  size_t filesInFolder() const {
    // Counts every entry, so a temporary file left behind would give 2.
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()));
  }

  static FtpLogin loginTo(const test::FtpStandIn& server, const std::string& password = "qemx") {
    return FtpLogin{.host = "127.0.0.1", .port = server.port(), .user = "qlm", .password = password};
  }

  // With answersSize off the client learns the length only from the bytes that arrive.
  static test::FtpStandInSetup serving(const std::string& contents, bool answersSize = true) {
    return test::FtpStandInSetup{.files = {{kFileName, contents}}, .answersSize = answersSize};
  }

private:
  const fs::path original_ = fs::current_path();
  const test::TempFolder folder_;
};

TEST_F(UpdateCheckTest, ReadsTheThreeValuesOfTheDownloadedFile) {
  writeLocalCopy(kOldCopy);
  test::FtpStandIn server(serving(kGoodFile));
  UpdateCheck check;
  EXPECT_TRUE(checkForUpdate(check, loginTo(server)));
  EXPECT_EQ(check.version, "1.02");
  EXPECT_EQ(check.readMe, "Docs\\ReadMe.txt");
  EXPECT_EQ(check.releaseDate, "16-Dec-2026");
  EXPECT_EQ(check.errorText, "");
  EXPECT_EQ(check.failed, 0);
  // The longer old copy is replaced whole, not written over.
  EXPECT_EQ(localCopy(), kGoodFile);
  EXPECT_EQ(filesInFolder(), 1u);
  const std::vector<std::string> commands = server.commands();
  // Looks for each command anywhere in the list; their order is not checked.
  for (const char* sent : {"USER qlm", "PASS qemx", "TYPE I", "RETR Latest FTP Version.ini"}) {
    EXPECT_NE(std::find(commands.begin(), commands.end(), sent), commands.end()) << sent;
  }
}

struct VersionFileCase {
  const char* name;
  std::string contents;
  bool read;
  std::string version;
  std::string readMe;
  std::string releaseDate;
  std::string errorText;
};

// Values are read in the order version, read-me, release date, and the first one missing ends the
// reading: without a read-me the version 2 stays but the release date d is not taken. The word
// "error", in small letters or capitals, counts as missing.
TEST_F(UpdateCheckTest, ValuesMissingFromTheFileFailTheCheck) {
  const std::string longDate(300, '7');
  const VersionFileCase cases[] = {
      {"version reads error", "[MAIN]\nVersion=error\nReadMe=r\nReleaseDate=d\n", false, "", "", "",
       "Could Not Get Version Value From Version File"},
      {"no read-me", "[MAIN]\nVersion=2\nReleaseDate=d\n", false, "2", "", "",
       "Could Not Get Read Me Value From Version File"},
      {"no release date", "[MAIN]\nVersion=2\nReadMe=r\n", false, "2", "r", "",
       "Could Not Get Release Date Value From Version File"},
      {"release date ERROR", "[MAIN]\nVersion=2\nReadMe=r\nReleaseDate=ERROR\n", false, "2", "r", "",
       "Could Not Get Release Date Value From Version File"},
      {"long release date", "[MAIN]\nVersion=2\nReadMe=r\nReleaseDate=" + longDate + "\n", true, "2", "r",
       std::string(255, '7'), ""},
      {"empty file", "", false, "", "", "", "Could Not Get Version Value From Version File"},
  };
  for (const VersionFileCase& c : cases) {
    test::FtpStandIn server(serving(c.contents));
    UpdateCheck check;
    EXPECT_EQ(checkForUpdate(check, loginTo(server)), c.read) << c.name;
    EXPECT_EQ(check.version, c.version) << c.name;
    EXPECT_EQ(check.readMe, c.readMe) << c.name;
    EXPECT_EQ(check.releaseDate, c.releaseDate) << c.name;
    EXPECT_EQ(check.errorText, c.errorText) << c.name;
    EXPECT_EQ(check.failed, 0) << c.name;
    EXPECT_EQ(localCopy(), c.contents) << c.name;
  }
}

// A failed download keeps the old copy and reads nothing from it.
TEST_F(UpdateCheckTest, FailedDownloadsKeepTheOldCopy) {
  test::FtpStandIn server(serving(kGoodFile));
  // Accepts the login but has no file, which takes the check past connecting to the download.
  test::FtpStandIn emptyServer(test::FtpStandInSetup{});
  struct FailureCase {
    const char* name;
    FtpLogin login;
    const char* errorText;
  };
  const FailureCase cases[] = {
      {"wrong password", loginTo(server, "qemz"), "Could Not Connect To QLM FTP Server"},
      {"wrong user", FtpLogin{.host = "127.0.0.1", .port = server.port(), .user = "qlx", .password = "qemx"},
       "Could Not Connect To QLM FTP Server"},
      {"no server at the port", FtpLogin{.host = "127.0.0.1", .port = test::unusedLoopbackPort()},
       "Could Not Connect To QLM FTP Server"},
      {"no host set", FtpLogin{.user = "qlm", .password = "qemx"}, "Could Not Connect To QLM FTP Server"},
      {"no such host", FtpLogin{.host = "no-such-host.invalid", .user = "qlm", .password = "qemx"},
       "Could Not Connect To QLM FTP Server"},
      {"no version file", loginTo(emptyServer), "Could Not Download Version File"},
  };
  for (const FailureCase& c : cases) {
    writeLocalCopy(kOldCopy);
    UpdateCheck check;
    EXPECT_FALSE(checkForUpdate(check, c.login)) << c.name;
    EXPECT_EQ(check.errorText, c.errorText) << c.name;
    EXPECT_EQ(check.failed, 1) << c.name;
    // The old copy holds 0.99, so an empty version shows that it was not read.
    EXPECT_EQ(check.version, "") << c.name;
    EXPECT_EQ(localCopy(), kOldCopy) << c.name;
  }
}

// Files up to 64 KiB come in, longer ones are refused whether the server
// tells their size first or only sends them.
TEST_F(UpdateCheckTest, VersionFilesOver64KiBAreRefused) {
  struct SizeCase {
    size_t bytes;
    bool answersSize;
    bool accepted;
  };
  // 65536 bytes is the last length accepted. The cases without a size answer need the limit to
  // hold while the bytes come in.
  const SizeCase cases[] = {
      {65536, true, true}, {65537, true, false}, {65536, false, true}, {65537, false, false}, {1000000, false, false},
  };
  for (const SizeCase& c : cases) {
    std::string contents = kGoodFile;
    // Pads with blanks after the last line, so the length changes but the three values do not.
    contents.resize(c.bytes, ' ');
    writeLocalCopy(kOldCopy);
    test::FtpStandIn server(serving(contents, c.answersSize));
    UpdateCheck check;
    EXPECT_EQ(checkForUpdate(check, loginTo(server)), c.accepted) << c.bytes << " " << c.answersSize;
    EXPECT_EQ(check.failed, c.accepted ? 0 : 1) << c.bytes << " " << c.answersSize;
    EXPECT_EQ(check.errorText, c.accepted ? "" : "Could Not Download Version File") << c.bytes;
    EXPECT_EQ(localCopy() == contents, c.accepted) << c.bytes << " " << c.answersSize;
    if (!c.accepted) {
      EXPECT_EQ(localCopy(), kOldCopy) << c.bytes;
    }
    EXPECT_EQ(filesInFolder(), 1u) << c.bytes;
  }
}

TEST_F(UpdateCheckTest, TheProductKeysSettingsNameTheServer) {
  // The registry lives under XDG_CONFIG_HOME; config is declared first so that it outlives the
  // variable's change.
  const test::TempFolder config;
  const test::ScopedEnvironment home("XDG_CONFIG_HOME", config.path().string());
  ASSERT_TRUE(platform::createRegistryKey(kProductKey));
  // A login unlike the defaults, so that the second check passes only with the user and password
  // from the settings.
  test::FtpStandIn server(test::FtpStandInSetup{.user = "abc", .password = "wxyz", .files = {{kFileName, kGoodFile}}});
  UpdateCheck check;
  // No host by default.
  EXPECT_FALSE(checkForUpdate(check));
  EXPECT_EQ(check.errorText, "Could Not Connect To QLM FTP Server");
  ASSERT_TRUE(platform::writeRegistryText(kProductKey, "UpdateFtpHost", "127.0.0.1:" + std::to_string(server.port())));
  ASSERT_TRUE(platform::writeRegistryText(kProductKey, "UpdateFtpUser", "abc"));
  ASSERT_TRUE(platform::writeRegistryText(kProductKey, "UpdateFtpPassword", "wxyz"));
  UpdateCheck again;
  EXPECT_TRUE(checkForUpdate(again));
  EXPECT_EQ(again.version, "1.02");
}

TEST_F(UpdateCheckTest, ReadingWithoutALocalCopyFindsNoVersion) {
  UpdateCheck check;
  // A missing copy gives the same error as an empty file.
  EXPECT_FALSE(readVersionFile(check));
  EXPECT_EQ(check.errorText, "Could Not Get Version Value From Version File");
  EXPECT_EQ(check.failed, 0);
}

// A local copy longer than any download is not read.
TEST_F(UpdateCheckTest, AnOverlongLocalCopyIsNotRead) {
  std::string contents = kGoodFile;
  // One byte over the limit; the first lines still hold a good version, so only the length can
  // refuse it.
  contents.resize(65537, ' ');
  writeLocalCopy(contents);
  UpdateCheck check;
  EXPECT_FALSE(readVersionFile(check));
  EXPECT_EQ(check.errorText, "Could Not Get Version Value From Version File");
}

}  // namespace
}  // namespace vostrel
