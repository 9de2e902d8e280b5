#pragma once

#include <cstdint>
#include <string>

#include "platform/process/child_process.h"

namespace vostrel::platform {

struct PipedChildRun {
  ChildProcessStart start{};
  // Written whole to its standard input, which then ends.
  std::string input{};
  // How long it may run, on currentMilliseconds()' clock.
  uint32_t limitMilliseconds = 0;
};

enum class PipedChildEnd { notStarted, ended, timedOut };

struct PipedChildResult {
  PipedChildEnd end = PipedChildEnd::notStarted;
  // The system's error number when it was not started.
  int error = 0;
  // Its exit status, or 128 plus the signal's number when a signal ended it,
  // as a shell tells them.
  int exitStatus = 0;
  // What it wrote to its standard output, at most kPipedChildOutputLimit
  // bytes of it.
  std::string output{};
};

inline constexpr size_t kPipedChildOutputLimit = 64 * 1024;

// Runs the program without a shell, as startChildProcess starts one, but in
// a process group of its own, with its standard input and output piped to us
// and waited for: when it has not ended within the limit, its whole group is
// killed. Its standard error is ours.
PipedChildResult runPipedChild(const PipedChildRun& run);

}  // namespace vostrel::platform
