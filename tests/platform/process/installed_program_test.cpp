/*
 * Starts real programs from a temporary game folder and checks what reaches them. A recording
 * program notes its arguments, its current folder and whether a probe descriptor was inherited,
 * and awaitProgramRecord fetches that record. startInstalledProgram leaves the program running, so
 * its record has to be awaited; runInstalledProgram also feeds it input and returns its output and
 * how it ended. Programs are named relative to the game folder, with backslashes.
 */
#include "platform/process/installed_program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/system_error.h"
#include "support/files/temp_folder.h"
#include "support/stand_ins/recording_program.h"

using namespace vostrel::platform;
using vostrel::test::awaitProgramRecord;
using vostrel::test::kRecordingProbeDescriptor;
using vostrel::test::ProgramRecord;
using vostrel::test::TempFolder;
using vostrel::test::writeRecordingProgram;

namespace {

// A descriptor of ours that a started program must not get: open without
// close-on-exec at the number the stand-in looks for.
class OpenDescriptor {
public:
  // dup2 places the copy at exactly the probe number and clears close-on-exec on it, so it would
  // pass into a started program unless the starting code keeps it out.
  OpenDescriptor() {
    const int file = ::open("/dev/null", O_RDONLY);
    descriptor_ = ::dup2(file, kRecordingProbeDescriptor);
    ::close(file);
  }
  ~OpenDescriptor() { ::close(descriptor_); }
  // A copy would close the same descriptor number a second time.
  OpenDescriptor(const OpenDescriptor&) = delete;
  OpenDescriptor& operator=(const OpenDescriptor&) = delete;
  // dup2 returns the requested number or -1, so this also catches a failed open.
  bool open() const { return descriptor_ == kRecordingProbeDescriptor; }

private:
  int descriptor_ = -1;
};

// Puts the current folder back at the end of a test that leaves it.
class KeptCurrentFolder {
public:
  // Must be built before the test changes folder, since it remembers the folder current at this
  // moment.
  KeptCurrentFolder() : folder_(std::filesystem::current_path()) {}
  ~KeptCurrentFolder() { std::filesystem::current_path(folder_); }

private:
  std::filesystem::path folder_;
};

TEST(InstalledProgram, EachArgumentArrivesWholeAndUnchanged) {
  TempFolder game;
  writeRecordingProgram(game, "AutoEmailer/EmailSender");
  // Blanks, quotes, wildcards, a variable and an empty argument: a shell on the way would split,
  // expand or drop them.
  const std::vector<std::string> arguments = {"-f", "A- -ex@y", "two  blanks", "$HOME", "*", "a;b|c", "'\"`x`\"'", ""};
  ASSERT_TRUE(startInstalledProgram(game.path().string(), "AutoEmailer\\EmailSender", arguments));
  const std::optional<ProgramRecord> record = awaitProgramRecord(game.path());
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->arguments, arguments);
}

// The program starts in the game folder whatever ours is, from a game folder
// named relative to ours, and none of our files beyond the standard three
// reach it.
TEST(InstalledProgram, RunsInTheGameFolderWithoutOurDescriptors) {
  TempFolder game;
  writeRecordingProgram(game, "AutoEmailer/EmailSender");
  game.makeFolder("elsewhere");
  // Declared after the temporary folder and so destroyed before it: the process has left the
  // folder by the time that object goes.
  const KeptCurrentFolder kept;
  std::filesystem::current_path(game.path() / "elsewhere");
  const OpenDescriptor descriptor;
  ASSERT_TRUE(descriptor.open());
  // Seen from "elsewhere", ".." is the game folder.
  ASSERT_TRUE(startInstalledProgram("..", "AutoEmailer\\EmailSender", {"x"}));
  const std::optional<ProgramRecord> record = awaitProgramRecord(game.path());
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(std::filesystem::path(record->folder), std::filesystem::canonical(game.path()));
  EXPECT_FALSE(record->descriptorInherited);
}

// A program run and waited for starts as one started and left does, its
// output read back.
TEST(InstalledProgram, ARunProgramStartsInTheGameFolderWithOnlyItsPipes) {
  TempFolder game;
  writeRecordingProgram(game, "AutoReporter/PBEMReporter");
  // Reads one input line and prints it with the first argument, so "name=a&b=c" and "page" come
  // back as "name=a&b=c:page". The newline in the input is what completes the read.
  game.writeFile("AutoReporter/Answer", "#!/bin/sh\nread query\necho \"$query:$1\"\n");
  ::chmod((game.path() / "AutoReporter/Answer").c_str(), 0755);
  const OpenDescriptor descriptor;
  ASSERT_TRUE(descriptor.open());
  const std::vector<std::string> arguments = {"http://h/p?x y", "$HOME"};

  const PipedChildResult recorded =
      runInstalledProgram(game.path().string(), "AutoReporter\\PBEMReporter", arguments, "q", 5000);
  EXPECT_EQ(recorded.end, PipedChildEnd::ended);
  const std::optional<ProgramRecord> record = awaitProgramRecord(game.path());
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(std::filesystem::path(record->folder), std::filesystem::canonical(game.path()));
  EXPECT_FALSE(record->descriptorInherited);
  EXPECT_EQ(record->arguments, arguments);

  const PipedChildResult answered =
      runInstalledProgram(game.path().string(), "AutoReporter\\Answer", {"page"}, "name=a&b=c\n", 5000);
  EXPECT_EQ(answered.end, PipedChildEnd::ended);
  EXPECT_EQ(answered.output, "name=a&b=c:page\n");
}

TEST(InstalledProgram, OneThatCannotStartIsReported) {
  TempFolder game;
  game.writeFile("AutoEmailer/NotExecutable", "#!/bin/sh\n");
  ::chmod((game.path() / "AutoEmailer/NotExecutable").c_str(), 0644);
  struct Case {
    const char* program;
    std::vector<std::string> arguments;
    int reason;
  };
  // The explicit length 9 keeps the zero byte inside the argument: three letters, the zero, five
  // letters. That case names a missing program too, yet expects EINVAL, so the argument check has
  // to win over ENOENT.
  const Case cases[] = {
      {"AutoEmailer\\Missing", {}, ENOENT},
      {"AutoEmailer\\NotExecutable", {}, EACCES},
      {"AutoEmailer\\Missing", {std::string("cut\0short", 9)}, EINVAL},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.program);
    // Cleared so that an error left by an earlier case cannot pass for this one's.
    setLastSystemError(0);
    EXPECT_FALSE(startInstalledProgram(game.path().string(), test.program, test.arguments));
    EXPECT_EQ(lastSystemError(), test.reason);
    const PipedChildResult run = runInstalledProgram(game.path().string(), test.program, test.arguments, "x", 1000);
    EXPECT_EQ(run.end, PipedChildEnd::notStarted);
    EXPECT_EQ(run.error, test.reason);
  }
  // An empty game folder is refused with EINVAL, not taken as the current folder.
  EXPECT_FALSE(startInstalledProgram("", "AutoEmailer\\Missing", {}));
  EXPECT_EQ(runInstalledProgram("", "AutoEmailer\\Missing", {}, "", 1000).error, EINVAL);
}

}  // namespace
