#include "platform/process/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

extern char** environ;

namespace vostrel::platform {

namespace {

constexpr int kChildFirstUninheritedDescriptor = 3;

// Children started and not yet collected.
std::vector<pid_t>& startedChildren() {
  static std::vector<pid_t> children;
  return children;
}

void collectEndedChildren() {
  std::erase_if(startedChildren(), [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

int prepareChildFiles(posix_spawn_file_actions_t& actions, const std::string& folder) {
  if (int result = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0); result != 0) {
    return result;
  }
  if (int result = posix_spawn_file_actions_addclosefrom_np(&actions, kChildFirstUninheritedDescriptor); result != 0) {
    return result;
  }
  return folder.empty() ? 0 : posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
}

}  // namespace

int startChildProcess(const ChildProcessStart& start) {
  collectEndedChildren();
  posix_spawn_file_actions_t actions;
  if (int result = posix_spawn_file_actions_init(&actions); result != 0) return result;
  int result = prepareChildFiles(actions, start.folder);
  if (result == 0) {
    std::vector<std::string> texts;
    texts.reserve(start.arguments.size() + 1);
    texts.push_back(start.program);
    texts.insert(texts.end(), start.arguments.begin(), start.arguments.end());
    std::vector<char*> vector;
    vector.reserve(texts.size() + 1);
    for (std::string& text : texts) vector.push_back(text.data());
    vector.push_back(nullptr);
    pid_t child = 0;
    result = start.searchPath ? posix_spawnp(&child, start.program.c_str(), &actions, nullptr, vector.data(), environ)
                              : posix_spawn(&child, start.program.c_str(), &actions, nullptr, vector.data(), environ);
    if (result == 0) startedChildren().push_back(child);
  }
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

}  // namespace vostrel::platform
