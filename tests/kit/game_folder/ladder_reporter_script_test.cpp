#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/installation/installation_programs.h"
#include "kit/installation/ladder_reporter_script.h"
#include "net/ladder/ladder_report_run.h"
#include "platform/process/installed_program.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"
#include "support/games/kit_game_folder.h"

using namespace vostrel;
using namespace vostrel::kit;
using vostrel::test::ScopedEnvironment;
using vostrel::test::TempFolder;

namespace ladder_reporter_script_test {
namespace {

namespace fs = std::filesystem;

// Answers as curl does for the page's body, the HTTP status and curl's exit
// code that the test sets, filling in --write-out's status; it keeps its
// arguments and its standard input beside it.
constexpr std::string_view kFakeCurl = R"script(#!/bin/sh
here=$(dirname "$0")
for argument in "$@"; do printf '%s\n' "$argument"; done > "$here/curl-arguments"
cat > "$here/curl-input"
format=
while [ $# -gt 0 ]; do
  case "$1" in --write-out | -w) format=$2; shift ;; esac
  shift
done
[ "$FAKE_CURL_EXIT" = 0 ] || exit "$FAKE_CURL_EXIT"
printf '%s' "$FAKE_CURL_BODY"
printf "$(printf '%s' "$format" | sed "s/%{http_code}/$FAKE_CURL_STATUS/")"
)script";

class LadderReporterScript : public ::testing::Test {
protected:
  LadderReporterScript() {
    std::vector<std::string> written;
    EXPECT_EQ(writeInstallationPrograms(game_.path(), written), "");
    const fs::path curl = game_.writeFile("bin/curl", kFakeCurl);
    ::chmod(curl.c_str(), 0755);
  }

  platform::PipedChildResult run(const std::vector<std::string>& arguments, const std::string& query) const {
    return platform::runInstalledProgram(game_.path().string(), "AutoReporter\\PBEMReporter", arguments, query, 10000);
  }

  std::vector<std::string> curlArguments() const {
    std::vector<std::string> lines;
    std::string text = test::readWholeFile(game_.path() / "bin/curl-arguments");
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
      end = text.find('\n', start);
      lines.push_back(text.substr(start, end - start));
    }
    return lines;
  }

  TempFolder game_;
  const char* path_ = std::getenv("PATH");
  ScopedEnvironment searched_{"PATH", (game_.path() / "bin").string() + ":" + (path_ ? path_ : "")};
};

TEST_F(LadderReporterScript, TheGameFolderHoldsItExecutable) {
  TempFolder folder;
  ASSERT_EQ(test::copyKitGameFolder(folder.path()), "");
  const fs::path script = folder.path() / "AutoReporter/PBEMReporter";
  ASSERT_TRUE(fs::is_regular_file(script));
  EXPECT_NE(fs::status(script).permissions() & fs::perms::owner_exec, fs::perms::none);
  EXPECT_EQ(test::readWholeFile(script), ladderReporterScriptText());
}

// The page is asked for with the query read from the pipe: it never stands
// among the arguments of any program.
TEST_F(LadderReporterScript, TheQueryReachesCurlOnlyThroughItsInput) {
  const ScopedEnvironment body("FAKE_CURL_BODY", "0\n");
  const ScopedEnvironment status("FAKE_CURL_STATUS", "200");
  const ScopedEnvironment exit("FAKE_CURL_EXIT", "0");
  const std::string query = "name=Mo%20Kai%20Ng&pass=5ebe2294ecd0e0f08eab7690d2a6ee69&turn=12";
  const std::string page = "http://ladder.example/forums/ladder/vantrellpbemreport.php";
  const platform::PipedChildResult result = run({page}, query);
  EXPECT_EQ(result.end, platform::PipedChildEnd::ended);
  EXPECT_EQ(result.output, "0\n");
  EXPECT_EQ(test::readWholeFile(game_.path() / "bin/curl-input"), query);
  const std::vector<std::string> arguments = curlArguments();
  EXPECT_EQ(arguments.back(), page);
  for (const std::string& argument : arguments) EXPECT_EQ(argument.find("Kai"), std::string::npos) << argument;
}

TEST_F(LadderReporterScript, TheFirstLineIsThePagesAnswerOrWhyThereIsNone) {
  struct Case {
    const char* body;
    const char* status;
    const char* curlExit;
    const char* answer;
  };
  const Case cases[] = {
      {"0", "200", "0", "0\n"},    {"5\r\nPassword Incorrect\r\n", "200", "0", "5\n"},
      {"7\n", "200", "0", "7\n"},  {"<html>Not Found</html>", "404", "0", "8\n"},
      {"", "404", "0", "8\n"},     {"<html>Internal Server Error</html>", "500", "0", "12152\n"},
      {"", "200", "0", "12152\n"}, {"", "", "6", "12007\n"},
      {"", "", "7", "12029\n"},    {"", "", "28", "12002\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.body) + "/" + test.status + "/" + test.curlExit);
    const ScopedEnvironment body("FAKE_CURL_BODY", test.body);
    const ScopedEnvironment status("FAKE_CURL_STATUS", test.status);
    const ScopedEnvironment exit("FAKE_CURL_EXIT", test.curlExit);
    const platform::PipedChildResult result = run({"http://ladder.example/p.php"}, "name=a");
    EXPECT_EQ(result.output, test.answer);
    EXPECT_EQ(result.exitStatus, 0);
  }
}

TEST_F(LadderReporterScript, NoPageOrNoQueryIsToldWithoutAsking) {
  const ScopedEnvironment exit("FAKE_CURL_EXIT", "0");
  EXPECT_EQ(run({}, "name=a").output, "98\n");
  EXPECT_EQ(run({"--config=/etc/passwd"}, "name=a").output, "98\n");
  EXPECT_EQ(run({"http://ladder.example/p.php"}, "").output, "99\n");
  EXPECT_FALSE(fs::exists(game_.path() / "bin/curl-input"));
}

// The game and the installation's reporter together: the game reads the
// reporter's answer as the report's code.
TEST_F(LadderReporterScript, TheGameReadsItsAnswer) {
  const ScopedEnvironment body("FAKE_CURL_BODY", "4");
  const ScopedEnvironment status("FAKE_CURL_STATUS", "200");
  const ScopedEnvironment exit("FAKE_CURL_EXIT", "0");
  LadderReportRequest request;
  request.userName = "Mo Kai Ng";
  request.attempts = 1;
  EXPECT_EQ(reportToLadderHost(game_.path().string(), "ladder.example", request), 4);
  EXPECT_EQ(curlArguments().back(), "http://ladder.example/forums/ladder/vantrellpbemreport.php");
}

}  // namespace
}  // namespace ladder_reporter_script_test
