#include "platform/process/signal_ended_child.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>

namespace vostrel::platform {

namespace {

constexpr std::array<int, 3> kEndingSignals{SIGTERM, SIGINT, SIGHUP};
// How often the wait looks for a request to end.
constexpr long kLookIntervalNs = 20'000'000;

volatile sig_atomic_t endingSignal = 0;

void noteEndingSignal(int signal) { endingSignal = signal; }

struct SavedHandlers {
  std::array<struct sigaction, kEndingSignals.size()> actions{};
};

// A signal the process was told to ignore (as under nohup) stays ignored.
SavedHandlers catchEndingSignals() {
  SavedHandlers saved;
  struct sigaction noting {};
  noting.sa_handler = noteEndingSignal;
  sigemptyset(&noting.sa_mask);
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    ::sigaction(kEndingSignals[i], nullptr, &saved.actions[i]);
    if (saved.actions[i].sa_handler != SIG_IGN) ::sigaction(kEndingSignals[i], &noting, nullptr);
  }
  return saved;
}

void restoreHandlers(const SavedHandlers& saved) {
  for (size_t i = 0; i < kEndingSignals.size(); ++i) ::sigaction(kEndingSignals[i], &saved.actions[i], nullptr);
}

// The signal the system sends the child when this process ends.
constexpr int kParentEndedSignal = SIGTERM;

// Ends the child's whole group: the child and what it started (a box's own
// process), which would outlive it.
void endChildGroup(int) { ::kill(0, SIGKILL); }

// Everything but the standard streams: the child would otherwise hold what
// this process holds open, the one-copy lock among it, for as long as it
// runs.
void closeInheritedDescriptors() {
  constexpr int kFirstToClose = 3;
  if (::close_range(kFirstToClose, ~0U, 0) == 0) return;
  const long last = ::sysconf(_SC_OPEN_MAX);
  for (long descriptor = kFirstToClose; descriptor < last; ++descriptor) ::close(static_cast<int>(descriptor));
}

// The child ends with this process, however this process ends (SIGKILL
// included), and asked to end it ends what it started.
void endWithParent(pid_t parent) {
  struct sigaction ending {};
  ending.sa_handler = endChildGroup;
  sigemptyset(&ending.sa_mask);
  ::sigaction(kParentEndedSignal, &ending, nullptr);
  sigset_t ended;
  sigemptyset(&ended);
  sigaddset(&ended, kParentEndedSignal);
  ::sigprocmask(SIG_UNBLOCK, &ended, nullptr);
  ::prctl(PR_SET_PDEATHSIG, kParentEndedSignal);
  // The parent may have ended before the request was made.
  if (::getppid() != parent) ::_exit(1);
}

// The child leads a process group of its own, so that what it starts ends with it.
[[noreturn]] void runChild(const std::function<bool()>& work, pid_t parent) {
  ::setpgid(0, 0);
  closeInheritedDescriptors();
  endWithParent(parent);
  const bool answer = work();
  ::_exit(answer ? 0 : 1);
}

// The child's answer, or the signal that asked this process to end.
bool awaitChild(pid_t child, int& signal) {
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ended < 0 && errno != EINTR) return false;
    if (endingSignal != 0) {
      signal = endingSignal;
      ::kill(-child, SIGKILL);
      ::kill(child, SIGKILL);
      while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      return false;
    }
    const timespec interval{0, kLookIntervalNs};
    ::nanosleep(&interval, nullptr);
  }
}

}  // namespace

bool runInSignalEndedChild(const std::function<bool()>& work) {
  endingSignal = 0;
  const SavedHandlers saved = catchEndingSignals();
  // Text waiting in our buffers would otherwise be written twice.
  std::fflush(nullptr);
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child == 0) {
    restoreHandlers(saved);
    runChild(work, parent);
  }
  if (child < 0) {
    restoreHandlers(saved);
    return false;
  }
  ::setpgid(child, child);
  int signal = 0;
  const bool answer = awaitChild(child, signal);
  restoreHandlers(saved);
  if (signal != 0) {
    // Ends as the request would have ended a process that was not waiting.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
  }
  return answer;
}

}  // namespace vostrel::platform
