#include "platform/process/installed_program.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/files/host_path.h"
#include "platform/process/child_process.h"
#include "platform/process/piped_child.h"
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

// The game folder becomes its current folder, whatever ours is by then.
std::optional<ChildProcessStart> installedProgramStart(std::string_view gameFolder, std::string_view program,
                                                       const std::vector<std::string>& arguments) {
  std::string folder = toHostPath(gameFolder);
  std::string path = wholeHostPath(toHostPath(joinProgramPath(gameFolder, program)));
  const bool cut =
      std::any_of(arguments.begin(), arguments.end(), [](const std::string& text) { return holdsNul(text); });
  if (gameFolder.empty() || folder.empty() || path.empty() || cut) return std::nullopt;
  return ChildProcessStart{.program = std::move(path), .folder = std::move(folder), .arguments = arguments};
}

}  // namespace

bool startInstalledProgram(std::string_view gameFolder, std::string_view program,
                           const std::vector<std::string>& arguments) {
  const std::optional<ChildProcessStart> start = installedProgramStart(gameFolder, program, arguments);
  if (!start) {
    setLastSystemError(EINVAL);
    return false;
  }
  const int result = startChildProcess(*start);
  if (result != 0) setLastSystemError(result);
  return result == 0;
}

PipedChildResult runInstalledProgram(std::string_view gameFolder, std::string_view program,
                                     const std::vector<std::string>& arguments, std::string input,
                                     uint32_t limitMilliseconds) {
  std::optional<ChildProcessStart> start = installedProgramStart(gameFolder, program, arguments);
  if (!start) return PipedChildResult{.error = EINVAL};
  return runPipedChild({.start = std::move(*start), .input = std::move(input), .limitMilliseconds = limitMilliseconds});
}

}  // namespace vostrel::platform
