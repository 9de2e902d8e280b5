#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace vostrel::platform {

// How a program of ours is started: by its whole path, or by a name looked
// up on the search path; in our current folder, or in `folder`.
struct ChildProcessStart {
  std::string program{};
  bool searchPath = false;
  std::string folder{};
  // After the program's own name, each text one argument as it stands.
  std::vector<std::string> arguments{};
};

// Starts the program without a shell: it reads nothing of ours (its input is
// /dev/null), writes to our standard output and error, and gets no other
// descriptor of ours. It is not waited for; children that have ended are
// collected on later calls. 0, or the system's error number.
int startChildProcess(const ChildProcessStart& start);

// Starts the program as startChildProcess does, but the caller collects it
// (childEnded) to learn how it ended: 0 and its id in `child`, or the
// system's error number.
int startWatchedChildProcess(const ChildProcessStart& start, pid_t& child);

}  // namespace vostrel::platform
