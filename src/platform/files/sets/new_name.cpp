/*
 * Tries three ways to give a file a new name, from the strictest to the most widely supported.
 * Only an answer that means "not supported here" leads on to the next way; another error, such as
 * EEXIST, ends the attempt and is reported.
 */
#include "platform/files/sets/new_name.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system_error.h"

namespace vostrel::platform {

namespace {

bool hardLinksRefused = false;

bool failPlacing(int code) {
  setLastSystemError(code);
  return false;
}

// The answers of a file system that makes no hard links, or no renames that
// refuse to replace.
bool unsupported(int error) { return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL; }

}  // namespace

void refuseHardLinks(bool refused) { hardLinksRefused = refused; }

bool placeUnderNewName(const std::string& temporaryPath, const std::string& hostPath) {
  const int linked = hardLinksRefused ? -1 : ::link(temporaryPath.c_str(), hostPath.c_str());
  if (linked == 0) return true;
  // With links refused by the test switch no call was made, so errno says nothing and is not read.
  if (!hardLinksRefused && !unsupported(errno)) return failPlacing(errno);
  if (::renameat2(AT_FDCWD, temporaryPath.c_str(), AT_FDCWD, hostPath.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (!unsupported(errno)) return failPlacing(errno);
  struct stat held {};
  // lstat does not follow links, so even a link to nothing counts as holding the name.
  if (::lstat(hostPath.c_str(), &held) == 0) return failPlacing(EEXIST);
  if (errno != ENOENT) return failPlacing(errno);
  return ::rename(temporaryPath.c_str(), hostPath.c_str()) == 0 || failPlacing(errno);
}

}  // namespace vostrel::platform
