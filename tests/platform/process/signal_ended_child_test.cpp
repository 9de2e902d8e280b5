#include "platform/process/signal_ended_child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/instance_lock.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"
#include "support/wait_until.h"

using namespace vostrel::platform;
using vostrel::test::ScopedEnvironment;
using vostrel::test::TempFolder;
using vostrel::test::waitUntil;

namespace {

namespace fs = std::filesystem;

// The descriptors a process holds open, by number.
std::vector<std::string> openDescriptors(pid_t process) {
  std::vector<std::string> numbers;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(process) + "/fd", error)) {
    numbers.push_back(entry.path().filename().string());
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Whether another process may take the lock file now.
bool lockIsFree(const fs::path& lockFile) {
  const int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool free = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
  ::close(descriptor);
  return free;
}

// This process adopts the orphans of its children, so that it sees them end.
class AdoptedOrphans {
public:
  AdoptedOrphans() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
  ~AdoptedOrphans() {
    for (const pid_t process : left) ::kill(process, SIGKILL);
    for (const pid_t process : left) ::waitpid(process, nullptr, 0);
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
  }
  AdoptedOrphans(const AdoptedOrphans&) = delete;
  AdoptedOrphans& operator=(const AdoptedOrphans&) = delete;

  // True once the adopted process has ended and been collected.
  bool ended(pid_t process) {
    if (::waitpid(process, nullptr, WNOHANG) != process) return false;
    std::erase(left, process);
    return true;
  }

  std::vector<pid_t> left;
};

}  // namespace

// A program holding the one-copy lock shows a box from a child, and the box's
// library starts a process of its own. The child holds none of the program's
// descriptors; the program killed outright, the child and its process end and
// the next copy may take the lock.
TEST(SignalEndedChild, HoldsNothingOfItsParentAndEndsWithIt) {
  const TempFolder runtime;
  const ScopedEnvironment session("XDG_RUNTIME_DIR", runtime.path().c_str());
  const fs::path shown = runtime.path() / "shown";
  AdoptedOrphans orphans;

  const pid_t program = ::fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    if (acquireInstanceLock("BoxMutex") != InstanceLock::acquired) ::_exit(2);
    runInSignalEndedChild([&] {
      const pid_t boxProcess = ::fork();
      if (boxProcess == 0) {
        ::pause();
        ::_exit(0);
      }
      std::ofstream(shown.string() + ".tmp") << ::getpid() << ' ' << boxProcess << '\n';
      fs::rename(shown.string() + ".tmp", shown);
      ::pause();
      return true;
    });
    ::_exit(0);
  }
  orphans.left.push_back(program);

  ASSERT_TRUE(waitUntil([&] { return fs::exists(shown); }));
  pid_t child = 0;
  pid_t boxProcess = 0;
  std::ifstream(shown) >> child >> boxProcess;
  ASSERT_GT(child, 0);
  ASSERT_GT(boxProcess, 0);
  orphans.left.insert(orphans.left.end(), {child, boxProcess});
  EXPECT_EQ(openDescriptors(child), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_FALSE(lockIsFree(runtime.path() / "BoxMutex.lock"));

  ::kill(program, SIGKILL);
  ASSERT_TRUE(waitUntil([&] { return orphans.ended(program); }));
  EXPECT_TRUE(waitUntil([&] { return orphans.ended(child); }));
  EXPECT_TRUE(waitUntil([&] { return orphans.ended(boxProcess); }));
  EXPECT_TRUE(lockIsFree(runtime.path() / "BoxMutex.lock"));
}
