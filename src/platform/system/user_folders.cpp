/*
 * Finds the program's configuration folder from the environment and makes folders with their
 * parents. An empty path means neither variable holds an absolute one.
 */
#include "platform/system/user_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "platform/files/host_path.h"
#include "platform/system_error.h"

namespace vostrel::platform {

std::optional<std::string> absoluteFolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::string(value);
}

std::string programConfigurationFolder() {
  if (std::optional<std::string> config = absoluteFolderFromEnvironment("XDG_CONFIG_HOME")) {
    return joinHostPath(*config, "vostrel");
  }
  if (std::optional<std::string> home = absoluteFolderFromEnvironment("HOME")) {
    return joinHostPath(joinHostPath(*home, ".config"), "vostrel");
  }
  return {};
}

bool createPrivateFolders(const std::string& folder) {
  // Starting at 1 skips the root's slash: "/home/u/.config" makes "/home", "/home/u", then the
  // whole. An empty folder fails, as mkdir refuses an empty path.
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    // A folder already there is left with the mode it has.
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      setLastSystemError(errno);
      return false;
    }
    if (slash == std::string::npos) return true;
  }
}

}  // namespace vostrel::platform
