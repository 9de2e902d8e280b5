#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <string>

#include "platform/process/child_process.h"

namespace vostrel::platform {

// The last file actions of every child of ours: no descriptor beyond the
// standard three, and `folder` (when given) as its current folder. 0, or the
// system's error number.
int finishChildFiles(posix_spawn_file_actions_t& actions, const std::string& folder);

// Spawns the program with its name and arguments as the argument vector and
// our environment. 0 and the child's id, or the system's error number.
int spawnChild(const ChildProcessStart& start, const posix_spawn_file_actions_t& actions,
               const posix_spawnattr_t* attributes, pid_t& child);

// True once the child has ended, collected so that it stays no zombie, with
// its exit status, or 128 plus the signal's number when a signal ended it, as
// a shell tells them; -1 as the status when it was collected elsewhere.
// `options` are waitpid's: WNOHANG looks without waiting.
bool childEnded(pid_t child, int options, int& status);

}  // namespace vostrel::platform
