#include "platform/process/installed_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/files/host_path.h"
#include "platform/system_error.h"

extern char** environ;

namespace vostrel::platform {

namespace {

constexpr int kInstalledFirstUninheritedDescriptor = 3;

// Children started and not yet collected.
std::vector<pid_t>& startedInstalledPrograms() {
  static std::vector<pid_t> children;
  return children;
}

void collectEndedInstalledPrograms() {
  std::erase_if(startedInstalledPrograms(), [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

// Input from /dev/null, none of our other files, and the game folder as its
// current folder, whatever ours is by then.
int prepareInstalledProgramFiles(posix_spawn_file_actions_t& actions, const std::string& folder) {
  if (int result = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0); result != 0) {
    return result;
  }
  if (int result = posix_spawn_file_actions_addclosefrom_np(&actions, kInstalledFirstUninheritedDescriptor);
      result != 0) {
    return result;
  }
  return posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
}

int spawnInstalledProgram(const std::string& path, const std::string& folder,
                          const std::vector<std::string>& arguments) {
  posix_spawn_file_actions_t actions;
  if (int result = posix_spawn_file_actions_init(&actions); result != 0) return result;
  int result = prepareInstalledProgramFiles(actions, folder);
  if (result == 0) {
    std::vector<std::string> texts;
    texts.reserve(arguments.size() + 1);
    texts.push_back(path);
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> vector;
    vector.reserve(texts.size() + 1);
    for (std::string& text : texts) vector.push_back(text.data());
    vector.push_back(nullptr);
    pid_t child = 0;
    result = posix_spawn(&child, path.c_str(), &actions, nullptr, vector.data(), environ);
    if (result == 0) startedInstalledPrograms().push_back(child);
  }
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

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
  collectEndedInstalledPrograms();
  const std::string folder = toHostPath(gameFolder);
  const std::string path = wholeHostPath(toHostPath(joinProgramPath(gameFolder, program)));
  const bool cut =
      std::any_of(arguments.begin(), arguments.end(), [](const std::string& text) { return holdsNul(text); });
  if (gameFolder.empty() || folder.empty() || path.empty() || cut) {
    setLastSystemError(EINVAL);
    return false;
  }
  const int result = spawnInstalledProgram(path, folder, arguments);
  if (result != 0) setLastSystemError(result);
  return result == 0;
}

}  // namespace vostrel::platform
