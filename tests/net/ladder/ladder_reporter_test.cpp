/*
 * Checks that a report goes to the host named in the installation's settings, or to its numeric
 * address when the request asks for that. A small script takes the reporter's place and records
 * the page it was given. Settings and game folder are temporary and new for each test, so no
 * setting carries over.
 */
#include "net/ladder/ladder_reporter.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/game_database.h"
#include "net/secure/registry_keys.h"
#include "platform/registry/registry.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"

namespace vostrel {
namespace {

using test::readWholeFile;
using test::ScopedEnvironment;
using test::TempFolder;

// The game folder's reporter keeps the page it was given and answers 0.
class LadderReporter : public ::testing::Test {
protected:
  LadderReporter() {
    // The script reads all its input before answering, so the sender never writes to a closed
    // pipe. It writes "page" relative to its working directory, which therefore has to be the game
    // folder.
    const std::filesystem::path reporter =
        game_.writeFile("AutoReporter/PBEMReporter", "#!/bin/sh\ncat > /dev/null\nprintf '%s' \"$1\" > page\necho 0\n");
    ::chmod(reporter.c_str(), 0755);
    folders().programFolder = game_.path().string();
  }
  ~LadderReporter() override { resetGameGlobals(); }

  // An empty text means that no reporter has recorded a page.
  std::string pageAsked() const {
    const std::filesystem::path file = game_.path() / "page";
    return std::filesystem::exists(file) ? readWholeFile(file) : std::string();
  }

  // The order matters: the next member takes this folder's path when it is built.
  TempFolder config_;
  ScopedEnvironment configHome_{"XDG_CONFIG_HOME", config_.path().string()};
  TempFolder game_;
  LadderReportRequest request_{
      .userName = "Mo Kai Ng", .passwordDigest = "5eb65d433a752f20d1da4eb86c784c8a", .attempts = 1};
};

// The installation's settings name the ladder's host and its numeric address;
// each report chooses one.
TEST_F(LadderReporter, TheReportGoesToTheHostItChooses) {
  ASSERT_TRUE(platform::createRegistryKey(kProductKey));
  ASSERT_TRUE(platform::writeRegistryText(kProductKey, kLadderHostValue, "ladder.example.org"));
  ASSERT_TRUE(platform::writeRegistryText(kProductKey, kLadderAddressValue, "192.0.2.7"));
  EXPECT_EQ(runLadderReporter(request_), 0);
  EXPECT_EQ(pageAsked(), "http://ladder.example.org/forums/ladder/vantrellpbemreport.php");
  request_.numericAddress = 1;
  EXPECT_EQ(runLadderReporter(request_), 0);
  // The script overwrites "page" on each run, so this is the second report's address.
  EXPECT_EQ(pageAsked(), "http://192.0.2.7/forums/ladder/vantrellpbemreport.php");
}

TEST_F(LadderReporter, NoHostSetReachesNoPage) {
  EXPECT_EQ(runLadderReporter(request_), 12007);
  ASSERT_TRUE(platform::createRegistryKey(kProductKey));
  ASSERT_TRUE(platform::writeRegistryText(kProductKey, kLadderHostValue, "ladder.example.org"));
  // Only the host name is set, yet the report chooses the numeric address: it must not fall back
  // to the name.
  request_.numericAddress = 1;
  EXPECT_EQ(runLadderReporter(request_), 12007);
  EXPECT_EQ(pageAsked(), "");
}

}  // namespace
}  // namespace vostrel
