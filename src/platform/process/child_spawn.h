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

}  // namespace vostrel::platform
