/*
 * Checks reading and writing whole files by host path: contents, permissions, links, size limits
 * and the error left after a failure. Writes are judged by the final file and by the count of
 * folder entries, which would reveal a leftover temporary. One group of checks runs the write in a
 * forked child under a system call filter, to see the permissions a file has at the moment it is
 * created.
 */
#include "platform/files/whole_file.h"

#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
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

std::vector<uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Hidden entries count too, while "." and ".." do not, so a result of 1 means that the target file
// is alone in its folder.
size_t entriesIn(const std::filesystem::path& folder) {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(WholeFile, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  TempFolder folder;
  const std::string path = (folder.path() / "new.bin").string();
  ASSERT_TRUE(writeWholeHostFile(path, bytesOf("first")));
  EXPECT_EQ(readWholeFile(path), "first");

  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(writeWholeHostFile(path, bytesOf("second, longer")));
  EXPECT_EQ(readWholeFile(path), "second, longer");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(entriesIn(folder.path()), 1u) << "no temporary file stays behind";
}

// Makes every later fchmod of this process fail, so that a file keeps the
// permissions it was created with; false where the system cannot.
bool forbidChangingPermissions() {
#if defined(__x86_64__)
  // Jump operands count the instructions to skip. On x86-64 the first jump skips the ALLOW and
  // goes on to load the call number; any other architecture is allowed through. For fchmod the
  // second jump skips nothing and reaches the EPERM return; for other calls it skips one and
  // reaches the last ALLOW.
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fchmod, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{.len = static_cast<unsigned short>(std::size(filter)), .filter = filter};
  // Without no_new_privs an unprivileged process may not install a filter. A filter cannot be
  // taken off again, so this must be called in a child process, never in the test process itself.
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
  return false;
#endif
}

// Cannot be mistaken for a result: the bits masked with 077 are at most 63, and 254 marks a failed
// write.
constexpr int kNoFilter = 255;

// Replaces the file at `path` (made with `oldMode`) in a child process where
// permissions cannot be changed after creation; the group and other bits the
// new file was created with, or kNoFilter.
int othersBitsAtCreation(const std::string& path, mode_t oldMode) {
  // The fork keeps the filter and the umask out of the test process. The child leaves through
  // _exit, so it neither returns into the test framework nor runs the parent's exit handlers.
  const pid_t child = ::fork();
  if (child == 0) {
    if (!forbidChangingPermissions()) ::_exit(kNoFilter);
    ::umask(022);
    struct stat info {};
    // chmod is a different system call from fchmod, so the filter still lets the old file's mode
    // be set here.
    const bool written = ::chmod(path.c_str(), oldMode) == 0 && writeWholeHostFile(path, bytesOf("new")) &&
                         ::stat(path.c_str(), &info) == 0;
    ::_exit(written ? static_cast<int>(info.st_mode & 077) : 254);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal gives -1, which equals no expected value, so the test fails instead
  // of skipping.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WholeFile, TheTemporaryFileIsNeverWiderThanTheFileItReplaces) {
  TempFolder folder;
  const std::string path = folder.writeFile("kept.bin", "old").string();
  const struct {
    mode_t oldMode;
    // These are the old mode's bits under 077: 0640 gives 040 and 0604 gives 04. The child's umask
    // of 022 removes only write bits, so it does not hide them. A temporary created wider and
    // narrowed afterwards would show extra bits, since the narrowing is blocked.
    int othersBits;
  } cases[] = {{0600, 0}, {0640, 040}, {0604, 04}};
  for (const auto& c : cases) {
    const int created = othersBitsAtCreation(path, c.oldMode);
    if (created == kNoFilter) GTEST_SKIP() << "no system call filter here";
    EXPECT_EQ(created, c.othersBits) << std::oct << c.oldMode;
  }
}

TEST(WholeFile, AnOwnerOnlyWriteIsMode0600WhateverTheOldFileAllowed) {
  TempFolder folder;
  const std::string path = (folder.path() / "secret.bin").string();
  // The first round creates the file and ends by widening it to 0644; the second must bring it
  // back to 0600 rather than carry over the old mode.
  for (const char* text : {"new", "replacing a 0644 file"}) {
    ASSERT_TRUE(writeOwnerOnlyFile(path, bytesOf(text)));
    EXPECT_EQ(readWholeFile(path), text);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  }
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST(WholeFile, AWriteThatFailsPartWayLeavesTheOldFileAsItWas) {
  TempFolder folder;
  const std::filesystem::path path = folder.writeFile("kept.bin", std::string(100, 'k'));
  {
    // The limit lies above the old file's 100 bytes and below the new 10000, so the write starts
    // and then fails. The inner block ends the limit's lifetime before the folder is checked.
    const FileSizeLimit limit(4096);
    EXPECT_FALSE(writeWholeHostFile(path.string(), std::vector<uint8_t>(10000, 'n')));
    EXPECT_EQ(lastSystemError(), EFBIG);
  }
  EXPECT_EQ(readWholeFile(path), std::string(100, 'k'));
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST(WholeFile, ALinkUnderTheNameIsReplacedNotWrittenThrough) {
  TempFolder outside;
  TempFolder folder;
  const std::filesystem::path victim = outside.writeFile("victim.txt", "untouched");
  std::filesystem::create_symlink(victim, folder.path() / "entry.txt");
  ASSERT_TRUE(writeWholeHostFile((folder.path() / "entry.txt").string(), bytesOf("new")));
  EXPECT_EQ(readWholeFile(victim), "untouched");
  EXPECT_FALSE(std::filesystem::is_symlink(folder.path() / "entry.txt"));
  EXPECT_EQ(readWholeFile(folder.path() / "entry.txt"), "new");
}

TEST(WholeFile, AReadThatRefusesLinksDoesNotGoThroughOne) {
  TempFolder outside;
  TempFolder folder;
  const std::filesystem::path victim = outside.writeFile("secret.txt", "secret");
  std::filesystem::create_symlink(victim, folder.path() / "Results.txt");
  const std::string link = (folder.path() / "Results.txt").string();
  EXPECT_FALSE(readWholeHostFile(link, 100, Links::refuse).has_value());
  EXPECT_EQ(lastSystemError(), ELOOP);
  // Without Links::refuse the same link is followed, which shows that the refusal above came from
  // the option and not from the path.
  EXPECT_EQ(readWholeHostFile(link, 100).value_or(std::vector<uint8_t>{}), bytesOf("secret"));
  EXPECT_EQ(readWholeHostFile(victim.string(), 100, Links::refuse).value_or(std::vector<uint8_t>{}),
            bytesOf("secret"));
}

TEST(WholeFile, HostPathsAreTakenAsGiven) {
  TempFolder folder;
  folder.writeFile("Upper.bin", "upper");
  // No letter case matching here, unlike File::open: upper.bin becomes a second file beside
  // Upper.bin. A backslash is likewise an ordinary character of the name.
  ASSERT_TRUE(writeWholeHostFile((folder.path() / "upper.bin").string(), bytesOf("lower")));
  ASSERT_TRUE(writeWholeHostFile((folder.path() / "back\\slash").string(), bytesOf("one name")));
  EXPECT_EQ(readWholeFile(folder.path() / "Upper.bin"), "upper");
  EXPECT_EQ(readWholeFile(folder.path() / "upper.bin"), "lower");
  EXPECT_EQ(readWholeFile(folder.path() / "back\\slash"), "one name");
  // A missing parent folder is not created; the write fails with ENOENT.
  EXPECT_FALSE(writeWholeHostFile((folder.path() / "missing" / "x.bin").string(), bytesOf("x")));
  EXPECT_EQ(lastSystemError(), ENOENT);
}

TEST(WholeFile, ReadsToTheEndWhateverSizeTheSystemReports) {
  // Files in /proc report a size of 0 yet have contents, so a reader that trusted the reported
  // size would return nothing.
  const std::optional<std::vector<uint8_t>> status = readWholeHostFile("/proc/self/status", 1 << 20);
  ASSERT_TRUE(status.has_value());
  EXPECT_GT(status->size(), 0u);

  TempFolder folder;
  const std::filesystem::path path = folder.writeFile("ten.bin", "0123456789");
  EXPECT_EQ(readWholeHostFile(path.string(), 10).value_or(std::vector<uint8_t>{}), bytesOf("0123456789"));
  // The limit is inclusive: ten bytes fit a limit of 10, while a limit of 9 fails with EFBIG
  // rather than returning the first nine.
  EXPECT_FALSE(readWholeHostFile(path.string(), 9).has_value());
  EXPECT_EQ(lastSystemError(), EFBIG);
  EXPECT_FALSE(readWholeHostFile(folder.path().string(), 100).has_value());
  EXPECT_FALSE(readWholeHostFile((folder.path() / "none").string(), 100).has_value());
  EXPECT_EQ(lastSystemError(), ENOENT);
}

}  // namespace
