/*
 * Opens a folder read-only, since fsync needs a descriptor, and flushes its entries to disk.
 */
#include "platform/files/sets/flush.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system_error.h"

namespace vostrel::platform {

bool flushFolder(const std::string& hostFolder) {
  const int descriptor = ::open(hostFolder.empty() ? "." : hostFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    setLastSystemError(errno);
    return false;
  }
  const bool flushed = ::fsync(descriptor) == 0;
  // Saved before the close, which may set errno itself.
  if (!flushed) setLastSystemError(errno);
  ::close(descriptor);
  return flushed;
}

}  // namespace vostrel::platform
