#include "platform/process/piped_child.h"

#include <signal.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/clock/millisecond_clock.h"
#include "support/files/temp_folder.h"
#include "support/wait_until.h"

using namespace vostrel::platform;
using vostrel::test::readWholeFile;
using vostrel::test::TempFolder;

namespace {

PipedChildRun shellRun(std::string script, std::string input = {}) {
  return {.start = {.program = "/bin/sh", .arguments = {"-c", std::move(script)}},
          .input = std::move(input),
          .limitMilliseconds = 5000};
}

TEST(PipedChild, GivesItsInputAndTakesItsOutputAndStatus) {
  struct Case {
    const char* name;
    std::string script;
    std::string input;
    std::string output;
    int status;
  };
  const std::string large(200 * 1024, 'q');
  const Case cases[] = {
      {"echoed", "cat; exit 3", "name=a&b\n", "name=a&b\n", 3},
      {"no input", "cat; echo end", "", "end\n", 0},
      // More than a pipe holds, both ways: neither side waits for the other,
      // and what is past the limit is read and dropped.
      {"counted", "wc -c", large, "204800\n", 0},
      {"large", "cat; echo end", large, std::string(64 * 1024, 'q'), 0},
      // A child that ends without reading must not take us with it.
      {"unread", "echo 7", large, "7\n", 0},
      {"signalled", "echo started; kill -9 $$", "", "started\n", 128 + 9},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const PipedChildResult result = runPipedChild(shellRun(test.script, test.input));
    EXPECT_EQ(result.end, PipedChildEnd::ended);
    EXPECT_EQ(result.exitStatus, test.status);
    EXPECT_EQ(result.output, test.output);
  }
}

TEST(PipedChild, OneThatCannotStartIsReported) {
  const PipedChildResult result =
      runPipedChild({.start = {.program = "/nonexistent/program"}, .limitMilliseconds = 100});
  EXPECT_EQ(result.end, PipedChildEnd::notStarted);
  EXPECT_EQ(result.error, ENOENT);
}

// The clock stands still until the child has started its own child, then
// leaps past any limit at every reading: on a loaded machine the run may
// take its start time only after the grandchild is there.
std::filesystem::path grandchildFile;

uint32_t clockLeapingOnceStarted() {
  static uint32_t now = 0;
  if (std::filesystem::exists(grandchildFile)) now += 100000;
  return now;
}

// Killed: no longer there, or dead and waiting for the system to collect it.
bool processEnded(pid_t process) {
  if (::kill(process, 0) != 0) return errno == ESRCH;
  const std::string status = readWholeFile("/proc/" + std::to_string(process) + "/stat");
  const size_t nameEnd = status.rfind(')');
  return nameEnd != std::string::npos && status.compare(nameEnd, 3, ") Z") == 0;
}

bool processGone(pid_t process) {
  return vostrel::test::waitUntil([process] { return processEnded(process); });
}

TEST(PipedChild, OneOverItsTimeIsKilledWithWhatItStarted) {
  TempFolder folder;
  grandchildFile = folder.path() / "grandchild";
  setMillisecondSource(clockLeapingOnceStarted);
  const auto started = std::chrono::steady_clock::now();
  PipedChildRun run = shellRun("sleep 60 & echo $! > grandchild.tmp; mv grandchild.tmp grandchild; wait");
  run.start.folder = folder.path().string();
  run.limitMilliseconds = 10000;
  const PipedChildResult result = runPipedChild(run);
  setMillisecondSource(nullptr);
  EXPECT_EQ(result.end, PipedChildEnd::timedOut);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
  const pid_t grandchild = std::stoi(readWholeFile(grandchildFile));
  EXPECT_TRUE(processGone(grandchild));
}

TEST(PipedChild, TheLimitHoldsOnTheRealClock) {
  PipedChildRun run = shellRun("exec sleep 60");
  run.limitMilliseconds = 50;
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(runPipedChild(run).end, PipedChildEnd::timedOut);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

}  // namespace
