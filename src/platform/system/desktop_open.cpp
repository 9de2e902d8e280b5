#include "platform/system/desktop_open.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/system_error.h"

extern char** environ;

namespace vostrel::platform {

namespace {

constexpr const char* kDesktopOpener = "xdg-open";
constexpr int kFirstUninheritedDescriptor = 3;

// Children started and not yet collected.
std::vector<pid_t>& startedOpeners() {
  static std::vector<pid_t> children;
  return children;
}

void collectEndedOpeners() {
  std::vector<pid_t>& children = startedOpeners();
  std::erase_if(children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

// The opener reads nothing from us and gets none of our files: its input is
// /dev/null and every descriptor above the standard three is closed in it.
bool prepareOpenerFiles(posix_spawn_file_actions_t& actions) {
  if (posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) != 0) return false;
  return posix_spawn_file_actions_addclosefrom_np(&actions, kFirstUninheritedDescriptor) == 0;
}

}  // namespace

bool openWithDesktop(const std::string& address) {
  collectEndedOpeners();
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  int result = prepareOpenerFiles(actions) ? 0 : EINVAL;
  pid_t child = 0;
  if (result == 0) {
    std::string program = kDesktopOpener;
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    result = posix_spawnp(&child, kDesktopOpener, &actions, nullptr, arguments, environ);
  }
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) {
    setLastSystemError(result);
    return false;
  }
  startedOpeners().push_back(child);
  return true;
}

}  // namespace vostrel::platform
