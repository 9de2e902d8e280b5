#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/files/host_path.h"
#include "platform/system_error.h"

namespace vostrel::platform {

namespace {

std::optional<std::string> absoluteFolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::string(value);
}

// Without a session runtime folder the lock lives in a folder of our own under
// the temporary folder. Anyone may create names there, so the folder is only
// trusted when it is a real folder (not a link planted in its place), ours,
// and closed to everyone else.
std::optional<std::string> privateTemporaryFolder() {
  const std::string temporary = absoluteFolderFromEnvironment("TMPDIR").value_or("/tmp");
  const std::string folder = joinHostPath(temporary, "vostrel-" + std::to_string(::getuid()));
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    setLastSystemError(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) {
    setLastSystemError(errno);
    return std::nullopt;
  }
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 0077) != 0) {
    setLastSystemError(EACCES);
    return std::nullopt;
  }
  return folder;
}

// The descriptors that hold this process's locks, by name.
std::map<std::string, int, std::less<>>& heldLocks() {
  static std::map<std::string, int, std::less<>> held;
  return held;
}

std::optional<std::string> runtimeFolder() {
  if (std::optional<std::string> session = absoluteFolderFromEnvironment("XDG_RUNTIME_DIR")) return session;
  return privateTemporaryFolder();
}

}  // namespace

InstanceLock acquireInstanceLock(std::string_view name) {
  if (!isSingleComponentName(name)) {
    setLastSystemError(EINVAL);
    return InstanceLock::failed;
  }
  const std::optional<std::string> folder = runtimeFolder();
  if (!folder) return InstanceLock::failed;
  const std::string lockFile = joinHostPath(*folder, std::string(name) + ".lock");
  const int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) {
    setLastSystemError(errno);
    return InstanceLock::failed;
  }
  int result = 0;
  do {
    result = ::flock(descriptor, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    // Held through the open descriptor until it is released or the process ends.
    heldLocks().insert_or_assign(std::string(name), descriptor);
    return InstanceLock::acquired;
  }
  const int reason = errno;
  ::close(descriptor);
  if (reason == EWOULDBLOCK) return InstanceLock::heldElsewhere;
  setLastSystemError(reason);
  return InstanceLock::failed;
}

void releaseInstanceLock(std::string_view name) {
  const auto held = heldLocks().find(name);
  if (held == heldLocks().end()) return;
  ::close(held->second);
  heldLocks().erase(held);
}

}  // namespace vostrel::platform
