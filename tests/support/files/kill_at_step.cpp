/*
 * Forks a child that raises a signal on itself when a countdown of file steps reaches zero, and
 * turns its wait status into a ChildEnd. The countdown, signal and hook are set after the fork, in
 * the child alone, so the parent's file steps go on as before.
 */
#include "support/files/kill_at_step.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/files/sets/file_steps.h"

namespace vostrel::test {

namespace {

int stepsLeft = 0;
int signalAtStep = SIGKILL;

void signalAtChosenStep() {
  // A step of 3 counts 2, 1, 0 and raises on the third call; a step of 0 starts below zero and
  // does not fire.
  if (--stepsLeft == 0) ::raise(signalAtStep);
}

ChildEnd runSignalledAtFileStep(int step, int signal, const std::function<void()>& work,
                                const std::function<void()>& whilePaused) {
  const pid_t child = ::fork();
  if (child < 0) return ChildEnd::failed;
  if (child == 0) {
    stepsLeft = step;
    signalAtStep = signal;
    platform::setFileStepHook(signalAtChosenStep);
    work();
    // No destructor or exit handler of the test runner runs in the child.
    ::_exit(0);
  }
  int status = 0;
  // Without WUNTRACED a stopped child would not be reported and this wait would block.
  if (::waitpid(child, &status, WUNTRACED) != child) return ChildEnd::failed;
  if (WIFSTOPPED(status)) {
    whilePaused();
    ::kill(child, SIGKILL);
    // This replaces the stop status with that of the kill, so a paused run also ends as killed.
    if (::waitpid(child, &status, 0) != child) return ChildEnd::failed;
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return ChildEnd::killed;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildEnd::finished : ChildEnd::failed;
}

}  // namespace

ChildEnd runKilledAtFileStep(int step, const std::function<void()>& work) {
  return runSignalledAtFileStep(step, SIGKILL, work, [] {});
}

ChildEnd runPausedAtFileStep(int step, const std::function<void()>& work, const std::function<void()>& whilePaused) {
  return runSignalledAtFileStep(step, SIGSTOP, work, whilePaused);
}

}  // namespace vostrel::test
