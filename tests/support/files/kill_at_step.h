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

// The same, but the child stops at its `step`-th file step, `whilePaused`
// runs here meanwhile, and the child is then killed as above.
ChildEnd runPausedAtFileStep(int step, const std::function<void()>& work, const std::function<void()>& whilePaused);

}  // namespace vostrel::test
