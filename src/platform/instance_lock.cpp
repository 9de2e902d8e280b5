#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>
#include <string>

#include "platform/files/host_path.h"
#include "platform/system_error.h"
#include "platform/system/user_folders.h"

namespace vostrel::platform {

namespace {

// Without a configuration folder either, the lock lives in a folder of our
// own under the temporary folder. Anyone may create names there, so the
// folder is only trusted when it is a real folder (not a link planted in its
// place), ours, and closed to everyone else.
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

bool isFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The session's runtime folder; where it is missing (not set, or naming a
// folder that is not there, as a session started without a login manager
// may have it) the program's configuration folder, which every copy of this
// user's with that configuration shares; without either, a private folder.
std::optional<std::string> lockFolder() {
  std::optional<std::string> session = absoluteFolderFromEnvironment("XDG_RUNTIME_DIR");
  if (session && isFolder(*session)) return session;
  if (const std::string configuration = programConfigurationFolder(); !configuration.empty()) {
    if (!createPrivateFolders(configuration)) return std::nullopt;
    return configuration;
  }
  return privateTemporaryFolder();
}

}  // namespace

InstanceLock acquireInstanceLock(std::string_view name) {
  if (!isSingleComponentName(name)) {
    setLastSystemError(EINVAL);
    return InstanceLock::failed;
  }
  const std::optional<std::string> folder = lockFolder();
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
