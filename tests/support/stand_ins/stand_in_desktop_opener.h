#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {

// A stand-in for the desktop's opener: an "xdg-open" that ends at once with
// the given status, first on the search path while the object lives. xdg-open
// itself ends with 3 when the desktop has no web browser.
class StandInDesktopOpener {
public:
  explicit StandInDesktopOpener(int exitStatus) {
    const std::filesystem::path script =
        folder_.writeFile("bin/xdg-open", "#!/bin/sh\nexit " + std::to_string(exitStatus) + "\n");
    ::chmod(script.c_str(), 0755);
  }

private:
  TempFolder folder_;
  ScopedEnvironment path_{"PATH", (folder_.path() / "bin").string() + ":" + std::getenv("PATH")};
};

// A search path on which no "xdg-open" is found.
class NoDesktopOpener {
private:
  TempFolder emptyFolder_;
  ScopedEnvironment path_{"PATH", emptyFolder_.path().string()};
};

// Our child processes named `name`, running or ended and not yet collected
// (a zombie keeps its name until it is collected).
inline int childProcessesNamed(std::string_view name) {
  int count = 0;
  const std::string parent = std::to_string(::getpid());
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // "pid (name) state parent ...": the name may hold blanks and brackets.
    const size_t open = line.find('(');
    const size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) continue;
    const std::string_view rest = std::string_view(line).substr(close + 1);
    const size_t parentStart = rest.find(' ', 1);
    if (parentStart == std::string_view::npos) continue;
    const std::string_view parentField = rest.substr(parentStart + 1, rest.find(' ', parentStart + 1) - parentStart - 1);
    if (line.substr(open + 1, close - open - 1) == name && parentField == parent) ++count;
  }
  return count;
}

}  // namespace vostrel::test
