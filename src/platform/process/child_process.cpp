/*
 * Starts programs with their input at /dev/null, either remembered here for later collection or
 * handed to the caller to collect. Both ways share the same spawn; the first also sweeps the list
 * of earlier children before each start.
 */
#include "platform/process/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "platform/process/child_spawn.h"

namespace vostrel::platform {

namespace {

// Children started and not yet collected.
std::vector<pid_t>& startedChildren() {
  static std::vector<pid_t> children;
  return children;
}

void collectEndedChildren() {
  // 0 means still running, so the child stays listed. Its id means it was just collected, and -1
  // that it cannot be waited for; both drop it.
  std::erase_if(startedChildren(), [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

int prepareChildFiles(posix_spawn_file_actions_t& actions, const std::string& folder) {
  if (int result = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0); result != 0) {
    return result;
  }
  return finishChildFiles(actions, folder);
}

}  // namespace

int startChildProcess(const ChildProcessStart& start) {
  collectEndedChildren();
  pid_t child = 0;
  const int result = startWatchedChildProcess(start, child);
  // Listed only on success, since a failed start leaves no child to collect.
  if (result == 0) startedChildren().push_back(child);
  return result;
}

int startWatchedChildProcess(const ChildProcessStart& start, pid_t& child) {
  posix_spawn_file_actions_t actions;
  if (int result = posix_spawn_file_actions_init(&actions); result != 0) return result;
  int result = prepareChildFiles(actions, start.folder);
  if (result == 0) result = spawnChild(start, actions, nullptr, child);
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

}  // namespace vostrel::platform
