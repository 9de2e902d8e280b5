#include "platform/files/executable_path.h"

#include <unistd.h>

#include <vector>

namespace vostrel::platform {

namespace {

// Longer than any path the kernel resolves; a link that fills even this is
// treated as unreadable rather than cut short.
constexpr size_t kLongestPath = 65536;

}  // namespace

std::string executablePath() {
  // readlink does not say whether it cut the target short, only how much it
  // wrote: a result that fills the buffer is retried with a larger one.
  for (size_t capacity = 256; capacity <= kLongestPath; capacity *= 2) {
    std::vector<char> buffer(capacity);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<size_t>(length) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(length));
  }
  return {};
}

}  // namespace vostrel::platform
