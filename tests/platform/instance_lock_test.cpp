#include "platform/instance_lock.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"

using namespace vostrel::platform;
using vostrel::test::ScopedEnvironment;
using vostrel::test::TempFolder;

namespace {

// Sets an environment variable for the life of the object and puts the old value back.

// Another process that takes the lock and keeps it until release() or the
// end of the object.
class LockHolder {
public:
  explicit LockHolder(const char* name) {
    int taken[2];
    int release[2];
    if (pipe(taken) != 0 || pipe(release) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(taken[0]);
      close(release[1]);
      const char result = static_cast<char>(acquireInstanceLock(name));
      char ignored = 0;
      if (write(taken[1], &result, 1) == 1) (void)!read(release[0], &ignored, 1);
      _exit(0);
    }
    close(taken[1]);
    close(release[0]);
    releaseWrite_ = release[1];
    char result = -1;
    if (read(taken[0], &result, 1) == 1) result_ = static_cast<InstanceLock>(result);
    close(taken[0]);
  }
  ~LockHolder() { release(); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  std::optional<InstanceLock> result() const { return result_; }

  // Ends the holder and waits until it is gone.
  void release() {
    if (releaseWrite_ >= 0) close(releaseWrite_);
    releaseWrite_ = -1;
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

private:
  pid_t pid_ = -1;
  int releaseWrite_ = -1;
  std::optional<InstanceLock> result_;
};

// What a fresh process gets when it asks for the lock.
std::optional<InstanceLock> tryInChild(const char* name) {
  LockHolder child(name);
  return child.result();
}

mode_t permissions(const std::filesystem::path& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return 07777;
  return info.st_mode & 07777;
}

}  // namespace

TEST(InstanceLock, IsHeldElsewhereUntilTheHoldingProcessEnds) {
  const TempFolder runtime;
  const ScopedEnvironment session("XDG_RUNTIME_DIR", runtime.path().c_str());

  LockHolder holder("TEVMutex");
  ASSERT_EQ(holder.result(), InstanceLock::acquired);
  EXPECT_EQ(permissions(runtime.path() / "TEVMutex.lock"), 0600u);
  EXPECT_EQ(acquireInstanceLock("TEVMutex"), InstanceLock::heldElsewhere);
  // Another name is another lock.
  EXPECT_EQ(tryInChild("OtherMutex"), InstanceLock::acquired);

  holder.release();
  EXPECT_EQ(acquireInstanceLock("TEVMutex"), InstanceLock::acquired);
  // Now this process holds it for as long as it runs.
  EXPECT_EQ(tryInChild("TEVMutex"), InstanceLock::heldElsewhere);
}

TEST(InstanceLock, AReleasedLockIsTakenByTheNextProcessWhileThisOneRunsOn) {
  const TempFolder runtime;
  const ScopedEnvironment session("XDG_RUNTIME_DIR", runtime.path().c_str());
  ASSERT_EQ(acquireInstanceLock("ReleasedMutex"), InstanceLock::acquired);
  EXPECT_EQ(tryInChild("ReleasedMutex"), InstanceLock::heldElsewhere);

  releaseInstanceLock("ReleasedMutex");
  EXPECT_EQ(tryInChild("ReleasedMutex"), InstanceLock::acquired);
  // A lock this process does not hold is left alone.
  LockHolder other("ReleasedMutex");
  ASSERT_EQ(other.result(), InstanceLock::acquired);
  releaseInstanceLock("ReleasedMutex");
  EXPECT_EQ(tryInChild("ReleasedMutex"), InstanceLock::heldElsewhere);
}

TEST(InstanceLock, RefusesANameThatIsNotASingleComponent) {
  const TempFolder runtime;
  const std::filesystem::path inner = runtime.makeFolder("inner");
  const ScopedEnvironment session("XDG_RUNTIME_DIR", inner.c_str());
  for (const char* name : {"", ".", "..", "../TEVMutex", "sub/TEVMutex", "sub\\TEVMutex", "/TEVMutex"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(acquireInstanceLock(name), InstanceLock::failed);
  }
  EXPECT_FALSE(std::filesystem::exists(runtime.path() / "TEVMutex.lock"));
  EXPECT_TRUE(std::filesystem::is_empty(inner));
}

// A session without its runtime folder, or whose runtime folder is not
// there, keeps the lock in the program's configuration folder: a second copy
// with that configuration is refused all the same.
TEST(InstanceLock, WhereTheRuntimeFolderIsMissingTheConfigurationFolderHoldsIt) {
  const TempFolder root;
  const std::filesystem::path missing = root.path() / "run" / "user" / "1000";
  for (const char* runtime : {static_cast<const char*>(nullptr), missing.c_str()}) {
    SCOPED_TRACE(runtime != nullptr ? runtime : "no runtime folder");
    const std::filesystem::path config = root.path() / (runtime != nullptr ? "config-missing" : "config-none");
    const ScopedEnvironment session("XDG_RUNTIME_DIR", runtime);
    const ScopedEnvironment configuration("XDG_CONFIG_HOME", config.c_str());

    LockHolder holder("TEVMutex");
    ASSERT_EQ(holder.result(), InstanceLock::acquired);
    EXPECT_EQ(permissions(config / "vostrel" / "TEVMutex.lock"), 0600u);
    EXPECT_EQ(permissions(config / "vostrel"), 0700u);
    EXPECT_EQ(tryInChild("TEVMutex"), InstanceLock::heldElsewhere);
    holder.release();
    EXPECT_EQ(tryInChild("TEVMutex"), InstanceLock::acquired);
    EXPECT_FALSE(std::filesystem::exists(missing));
  }
}

TEST(InstanceLock, WithoutASessionFolderTrustsOnlyAPrivateFolderOfItsOwn) {
  const ScopedEnvironment noSession("XDG_RUNTIME_DIR", nullptr);
  // Nor a configuration folder to fall back on.
  const ScopedEnvironment noConfiguration("XDG_CONFIG_HOME", nullptr);
  const ScopedEnvironment noHome("HOME", nullptr);
  const std::string privateName = "vostrel-" + std::to_string(getuid());

  {
    const TempFolder temporary;
    const ScopedEnvironment temporaryFolder("TMPDIR", temporary.path().c_str());
    EXPECT_EQ(tryInChild("TEVMutex"), InstanceLock::acquired);
    EXPECT_EQ(permissions(temporary.path() / privateName), 0700u);
    EXPECT_EQ(permissions(temporary.path() / privateName / "TEVMutex.lock"), 0600u);
  }

  // Someone else may have put something in the private folder's place first.
  enum class Planted { linkToOpenFolder, openFolder, plainFile };
  for (const Planted planted : {Planted::linkToOpenFolder, Planted::openFolder, Planted::plainFile}) {
    SCOPED_TRACE(static_cast<int>(planted));
    const TempFolder temporary;
    const ScopedEnvironment temporaryFolder("TMPDIR", temporary.path().c_str());
    const std::filesystem::path place = temporary.path() / privateName;
    const std::filesystem::path open = temporary.makeFolder("open");
    std::filesystem::permissions(open, std::filesystem::perms::all);
    switch (planted) {
      case Planted::linkToOpenFolder:
        std::filesystem::create_directory_symlink(open, place);
        break;
      case Planted::openFolder:
        std::filesystem::create_directory(place);
        std::filesystem::permissions(place, std::filesystem::perms::all);
        break;
      case Planted::plainFile:
        temporary.writeFile(privateName, "x");
        break;
    }
    EXPECT_EQ(tryInChild("TEVMutex"), InstanceLock::failed);
    EXPECT_TRUE(std::filesystem::is_empty(open));
  }
}
