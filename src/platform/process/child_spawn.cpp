/*
 * Holds the steps shared by the ways of starting a child: the closing file actions, the spawn
 * itself and the reading of how it ended. The caller prepares standard input and output first,
 * then finishes the actions here, spawns, and later asks for the end.
 */
#include "platform/process/child_spawn.h"

#include <sys/wait.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace vostrel::platform {

namespace {

constexpr int kChildFirstUninheritedDescriptor = 3;
constexpr int kShellSignalStatusBase = 128;

// An exit with 3 gives 3; a kill by signal 9 gives 128 + 9 = 137.
int shellStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return kShellSignalStatusBase + WTERMSIG(status);
  return -1;
}

}  // namespace

int finishChildFiles(posix_spawn_file_actions_t& actions, const std::string& folder) {
  // Actions run in the order added, so descriptors the caller duplicates from must be used before
  // this closes everything from 3 up.
  if (int result = posix_spawn_file_actions_addclosefrom_np(&actions, kChildFirstUninheritedDescriptor); result != 0) {
    return result;
  }
  return folder.empty() ? 0 : posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
}

int spawnChild(const ChildProcessStart& start, const posix_spawn_file_actions_t& actions,
               const posix_spawnattr_t* attributes, pid_t& child) {
  std::vector<std::string> texts;
  texts.reserve(start.arguments.size() + 1);
  texts.push_back(start.program);
  texts.insert(texts.end(), start.arguments.begin(), start.arguments.end());
  // These pointers lead into the strings above, which must stay unchanged until the spawn returns.
  // The null marks the end.
  std::vector<char*> vector;
  vector.reserve(texts.size() + 1);
  for (std::string& text : texts) vector.push_back(text.data());
  vector.push_back(nullptr);
  return start.searchPath ? posix_spawnp(&child, start.program.c_str(), &actions, attributes, vector.data(), environ)
                          : posix_spawn(&child, start.program.c_str(), &actions, attributes, vector.data(), environ);
}

bool childEnded(pid_t child, int options, int& status) {
  pid_t ended = 0;
  int raw = 0;
  do {
    ended = ::waitpid(child, &raw, options);
  } while (ended < 0 && errno == EINTR);
  if (ended == 0) return false;
  status = ended == child ? shellStatus(raw) : -1;
  return true;
}

}  // namespace vostrel::platform
