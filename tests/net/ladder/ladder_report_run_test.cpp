#include "net/ladder/ladder_report_run.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "net/ladder/ladder_query.h"
#include "net/ladder/ladder_reporter.h"
#include "platform/clock/millisecond_clock.h"
#include "support/files/temp_folder.h"

namespace vostrel {
namespace {

using test::readWholeFile;
using test::TempFolder;

// A stand-in for the installation's reporter: each run is counted in "runs"
// (which a new stand-in starts afresh), keeps its arguments in "page" and its
// input in "query", then does what the line of "answers" for that run says.
constexpr std::string_view kStandInReporter = R"script(#!/bin/sh
echo run >> runs
printf '%s\n' "$@" > page
cat > query
run=$(($(wc -l < runs)))
eval "$(sed -n "${run}p" answers)"
)script";

constexpr std::string_view kHost = "ladder.example";

class LadderReportRun : public ::testing::Test {
protected:
  void installReporter(std::string_view answers) {
    const std::filesystem::path reporter = game_.writeFile("AutoReporter/PBEMReporter", kStandInReporter);
    ::chmod(reporter.c_str(), 0755);
    game_.writeFile("answers", answers);
    std::filesystem::remove(game_.path() / "runs");
  }

  int report(int16_t attempts, std::string_view host = kHost) {
    request_.attempts = attempts;
    return reportToLadderHost(game_.path().string(), host, request_);
  }

  int runs() const {
    const std::filesystem::path file = game_.path() / "runs";
    if (!std::filesystem::exists(file)) return 0;
    const std::string text = readWholeFile(file);
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }

  TempFolder game_;
  LadderReportRequest request_{.userName = "Mo Kai Ng",
                               .passwordDigest = "5ebe2294ecd0e0f08eab7690d2a6ee69",
                               .turn = 12,
                               .dataId = "Game Opened"};
};

TEST_F(LadderReportRun, TheReportersAnswerIsTheCode) {
  const struct {
    const char* answer;
    int code;
    const char* text;
  } cases[] = {
      {"echo 0", 0, "Success"},
      {"echo 5", 5, "Password Incorrect"},
      {"printf '8\\r\\nno page\\r\\n'", 8, "Could Not Find php Page"},
      {"echo 98", 98, "No Command Line For Process"},
      {"echo 12007", 12007, "ERROR_INTERNET_NAME_NOT_RESOLVED"},
      {"echo 12156", 12156, "ERROR_HTTP_REDIRECT_FAILED"},
      {"echo 12035", 12035, "Error Code Not Recognised!"},
      // Without a code on its first line, its exit status tells.
      {"exit 3", 3, "Couldnt Find Forums Database"},
      {"echo; echo 4", 0, "Success"},
      {"echo Password Incorrect; exit 6", 6, "Couldnt Find PBEM Reporter Table"},
      {"echo 99999999999999999999; exit 2", 2, "MYSQL User Login Error"},
      {"echo 7x; exit 1", 1, "Username/Password Blank"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.answer);
    installReporter(test.answer);
    const int code = report(1);
    EXPECT_EQ(code, test.code);
    EXPECT_EQ(ladderReplyText(code), test.text);
  }
}

// The page's address is its one argument; the query, which holds the
// password's digest, comes through its input.
TEST_F(LadderReportRun, TheReporterIsGivenThePageAndTheQuery) {
  installReporter("echo 0");
  EXPECT_EQ(report(1), 0);
  EXPECT_EQ(readWholeFile(game_.path() / "page"), "http://ladder.example/forums/ladder/vantrellpbemreport.php\n");
  EXPECT_EQ(readWholeFile(game_.path() / "query"), ladderQueryText(request_));
}

TEST_F(LadderReportRun, AttemptsAreRepeatedUntilOneSucceeds) {
  const struct {
    const char* answers;
    int16_t attempts;
    int code;
    int runs;
  } cases[] = {
      {"echo 12002\necho 0\necho 5\n", 3, 0, 2},
      {"echo 3\necho 4\necho 0\n", 2, 4, 2},
      {"echo 0\n", 5, 0, 1},
      {"echo 0\n", 0, -1, 0},
      {"echo 0\n", -3, -1, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.answers);
    installReporter(test.answers);
    EXPECT_EQ(report(test.attempts), test.code);
    EXPECT_EQ(runs(), test.runs);
  }
  EXPECT_EQ(ladderReplyText(-1), "Error Code Not Recognised!");
}

TEST_F(LadderReportRun, NoReporterEndsTheReportAtOnce) { EXPECT_EQ(report(3), 100); }

// No host is set: nothing can reach a page, and no reporter is started.
TEST_F(LadderReportRun, WithoutAHostTheNameIsNotResolved) {
  installReporter("echo 0");
  EXPECT_EQ(report(2, ""), 12007);
  EXPECT_EQ(runs(), 0);
}

// The clock leaps ahead once for each run of the reporter, on the second
// reading that finds the run recorded: the reporter's start time may be read
// before or after the child has recorded its run, however busy the machine
// is, and either way the child is ended only once it has begun.
std::filesystem::path runsFile;
uintmax_t runsSeen = 0;
uintmax_t runsLeapedAt = 0;
uint32_t leapedClock = 0;

uint32_t clockLeapingOnceOnEachRun() {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(runsFile, error);
  if (error || size == 0) return leapedClock;
  if (size != runsSeen) {
    runsSeen = size;
  } else if (size != runsLeapedAt) {
    runsLeapedAt = size;
    leapedClock += 100000;
  }
  return leapedClock;
}

TEST_F(LadderReportRun, AReporterThatHangsIsEndedOnEachAttempt) {
  installReporter("exec sleep 60\nexec sleep 60\nexec sleep 60\n");
  runsFile = game_.path() / "runs";
  runsSeen = runsLeapedAt = 0;
  leapedClock = 0;
  platform::setMillisecondSource(clockLeapingOnceOnEachRun);
  const auto started = std::chrono::steady_clock::now();
  const int code = report(3);
  platform::setMillisecondSource(nullptr);
  EXPECT_EQ(code, 101);
  EXPECT_EQ(runs(), 3);
  EXPECT_EQ(ladderReplyText(code), "No Response From Web Server");
  // Far less than one reporter's hang, on a machine however loaded.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

}  // namespace
}  // namespace vostrel
