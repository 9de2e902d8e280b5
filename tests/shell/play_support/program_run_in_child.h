#pragma once

// A run of the program in a process of its own, as a player starts it: a
// child copied from this process as it stands, so that nothing one run leaves
// in the process (the game, the screens, the instance lock) reaches the next.

#include <functional>
#include <string>
#include <vector>

namespace vostrel::test {

// Sends one line of the child's report to the parent.
using ReportLine = std::function<void(const std::string&)>;

struct ChildRun {
  bool exitedCleanly = false;  // the run returned and the child exited with 0
  std::vector<std::string> lines;
};

// Runs `run` in a child process and waits for it: its report comes back line
// by line. A child that dies, or lives past `giveUpSeconds`, is reported so.
ChildRun runInChildProcess(const std::function<void(const ReportLine&)>& run, int giveUpSeconds);

}  // namespace vostrel::test
