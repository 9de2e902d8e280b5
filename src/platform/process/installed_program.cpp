#include "platform/process/installed_program.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/files/host_path.h"
#include "platform/process/child_process.h"
#include "platform/system_error.h"

namespace vostrel::platform {

namespace {

// The child enters the game folder before it starts the program, so a
// relative path would be read from there: the path is made whole first.
std::string wholeHostPath(const std::string& path) {
  if (path.empty()) return {};
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::absolute(path, error);
  return error ? std::string() : whole.string();
}

// A text holding a NUL byte would reach the program cut short.
bool holdsNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

}  // namespace

bool startInstalledProgram(std::string_view gameFolder, std::string_view program,
                           const std::vector<std::string>& arguments) {
  const std::string folder = toHostPath(gameFolder);
  const std::string path = wholeHostPath(toHostPath(joinProgramPath(gameFolder, program)));
  const bool cut =
      std::any_of(arguments.begin(), arguments.end(), [](const std::string& text) { return holdsNul(text); });
  if (gameFolder.empty() || folder.empty() || path.empty() || cut) {
    setLastSystemError(EINVAL);
    return false;
  }
  // The game folder becomes its current folder, whatever ours is by then.
  const int result = startChildProcess({.program = path, .folder = folder, .arguments = arguments});
  if (result != 0) setLastSystemError(result);
  return result == 0;
}

}  // namespace vostrel::platform
