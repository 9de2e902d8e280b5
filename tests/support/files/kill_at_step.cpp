#include "support/files/kill_at_step.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/files/sets/file_steps.h"

namespace vostrel::test {

namespace {

int stepsLeft = 0;

void killAtChosenStep() {
  if (--stepsLeft == 0) ::raise(SIGKILL);
}

}  // namespace

ChildEnd runKilledAtFileStep(int step, const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child < 0) return ChildEnd::failed;
  if (child == 0) {
    stepsLeft = step;
    platform::setFileStepHook(killAtChosenStep);
    work();
    // No destructor or exit handler of the test runner runs in the child.
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return ChildEnd::failed;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return ChildEnd::killed;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildEnd::finished : ChildEnd::failed;
}

}  // namespace vostrel::test
