/*
 * Resolves folders through realpath and builds file paths on the result, so that two paths to one
 * folder compare equal as text.
 */
#include "platform/files/sets/normal_path.h"

#include <limits.h>
#include <stdlib.h>

#include <cerrno>
#include <memory>

#include "platform/files/host_path.h"
#include "platform/system_error.h"

namespace vostrel::platform {

std::optional<std::string> normalFolderPath(const std::string& hostFolder) {
  const std::unique_ptr<char, decltype(&::free)> resolved(::realpath(hostFolder.c_str(), nullptr), &::free);
  if (!resolved) {
    setLastSystemError(errno);
    return std::nullopt;
  }
  return std::string(resolved.get());
}

std::optional<std::string> normalFilePath(const std::string& hostPath) {
  const std::string name = hostPath.substr(hostPath.find_last_of('/') + 1);
  if (name.empty() || name == "." || name == "..") {
    setLastSystemError(EISDIR);
    return std::nullopt;
  }
  // Only the folder is resolved: the file need not exist yet, and a link under its own name stays
  // visible to the caller's lstat.
  const std::optional<std::string> folder = normalFolderPath(folderOfHostPath(hostPath));
  if (!folder) return std::nullopt;
  return joinHostPath(*folder, name);
}

bool isAtOrBeneath(const std::string& path, const std::string& folder) {
  if (folder == "/") return path.starts_with('/');
  // The slash check keeps "/a/bc" out of "/a/b": the text matches, but the character at index 4 is
  // "c".
  return path == folder || (path.starts_with(folder) && path[folder.size()] == '/');
}

}  // namespace vostrel::platform
