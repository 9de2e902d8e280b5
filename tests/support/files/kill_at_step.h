#pragma once

#include <functional>

namespace vostrel::test {

// How a child process running some work ended.
enum class ChildEnd { killed, finished, failed };

// Runs `work` in a child process that kills itself (SIGKILL, as a user's
// kill -9 or a power cut would stop it, no clean-up run) on reaching its
// `step`-th file step (platform/files/sets/file_steps.h), counted from 1.
// `finished` when the work ended before that step, `failed` when the child
// ended any other way.
ChildEnd runKilledAtFileStep(int step, const std::function<void()>& work);

}  // namespace vostrel::test
