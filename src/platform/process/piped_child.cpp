#include "platform/process/piped_child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>

#include "platform/clock/millisecond_clock.h"
#include "platform/process/child_spawn.h"

namespace vostrel::platform {

namespace {

// How long one wait for the pipes lasts at most, so that the clock is read
// again and an ended child with its output closed is seen soon.
constexpr uint32_t kPipedChildWaitStep = 10;
constexpr size_t kPipedChildReadSize = 4096;

void closeEnd(int& descriptor) {
  if (descriptor >= 0) ::close(descriptor);
  descriptor = -1;
}

struct PipeEnds {
  int read = -1;
  int write = -1;
  PipeEnds() = default;
  PipeEnds(const PipeEnds&) = delete;
  PipeEnds& operator=(const PipeEnds&) = delete;
  ~PipeEnds() {
    closeEnd(read);
    closeEnd(write);
  }
};

// Our ends must not reach any other child, and the child's reach it only as
// its standard input and output.
int openPipe(PipeEnds& ends) {
  std::array<int, 2> descriptors{};
  if (::pipe2(descriptors.data(), O_CLOEXEC) != 0) return errno;
  ends.read = descriptors[0];
  ends.write = descriptors[1];
  return 0;
}

int describePipedChild(posix_spawn_file_actions_t& actions, posix_spawnattr_t& attributes, const PipeEnds& input,
                       const PipeEnds& output, const std::string& folder) {
  int result = posix_spawn_file_actions_adddup2(&actions, input.read, STDIN_FILENO);
  if (result == 0) result = posix_spawn_file_actions_adddup2(&actions, output.write, STDOUT_FILENO);
  if (result == 0) result = finishChildFiles(actions, folder);
  // A group of its own, so that what it starts in turn is killed with it.
  if (result == 0) result = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  if (result == 0) result = posix_spawnattr_setpgroup(&attributes, 0);
  return result;
}

int spawnPipedChild(const ChildProcessStart& start, const PipeEnds& input, const PipeEnds& output, pid_t& child) {
  posix_spawn_file_actions_t actions;
  if (int result = posix_spawn_file_actions_init(&actions); result != 0) return result;
  posix_spawnattr_t attributes;
  int result = posix_spawnattr_init(&attributes);
  if (result == 0) {
    result = describePipedChild(actions, attributes, input, output, start.folder);
    if (result == 0) result = spawnChild(start, actions, &attributes, child);
    posix_spawnattr_destroy(&attributes);
  }
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

void setNonBlocking(int descriptor) {
  if (descriptor < 0) return;
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags | O_NONBLOCK);
}

// A child that ends without reading its input must not end us with SIGPIPE:
// the signal is held back for the write and taken away when the write raised
// it.
ssize_t writeWithoutPipeSignal(int descriptor, const char* bytes, size_t size) {
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  sigset_t pending;
  sigpending(&pending);
  const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  const ssize_t written = ::write(descriptor, bytes, size);
  const int error = errno;
  if (written < 0 && error == EPIPE && !alreadyPending) {
    const timespec none{};
    while (sigtimedwait(&pipeSignal, nullptr, &none) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = error;
  return written;
}

struct PipedChildExchange {
  const std::string& input;
  size_t written = 0;
  int inputEnd = -1;
  int outputEnd = -1;
  std::string& output;
};

void writeInput(PipedChildExchange& exchange) {
  const ssize_t written = writeWithoutPipeSignal(exchange.inputEnd, exchange.input.data() + exchange.written,
                                                 exchange.input.size() - exchange.written);
  if (written > 0) exchange.written += static_cast<size_t>(written);
  const bool wouldBlock = written < 0 && (errno == EAGAIN || errno == EINTR);
  if (exchange.written == exchange.input.size() || (written < 0 && !wouldBlock)) closeEnd(exchange.inputEnd);
}

// Reads what is there; past the limit it is read and dropped, so that the
// child is never stopped by a full pipe. False when nothing more was read.
bool readOutput(PipedChildExchange& exchange) {
  std::array<char, kPipedChildReadSize> buffer{};
  const ssize_t read = ::read(exchange.outputEnd, buffer.data(), buffer.size());
  if (read > 0) {
    const size_t room = kPipedChildOutputLimit - std::min(kPipedChildOutputLimit, exchange.output.size());
    exchange.output.append(buffer.data(), std::min(room, static_cast<size_t>(read)));
    return true;
  }
  if (read == 0 || (errno != EAGAIN && errno != EINTR)) closeEnd(exchange.outputEnd);
  return false;
}

void exchangeWithChild(PipedChildExchange& exchange, uint32_t waitMilliseconds) {
  std::array<pollfd, 2> ends{pollfd{exchange.inputEnd, POLLOUT, 0}, pollfd{exchange.outputEnd, POLLIN, 0}};
  if (::poll(ends.data(), ends.size(), static_cast<int>(waitMilliseconds)) <= 0) return;
  if (ends[0].revents != 0) writeInput(exchange);
  if (ends[1].revents != 0) readOutput(exchange);
}

// What it wrote before it ended; a child of its own that keeps the pipe open
// is not waited for.
void drainOutput(PipedChildExchange& exchange) {
  while (exchange.outputEnd >= 0 && exchange.output.size() < kPipedChildOutputLimit && readOutput(exchange)) {
  }
}

}  // namespace

PipedChildResult runPipedChild(const PipedChildRun& run) {
  PipedChildResult result;
  PipeEnds input;
  PipeEnds output;
  pid_t child = 0;
  result.error = openPipe(input);
  if (result.error == 0) result.error = openPipe(output);
  if (result.error == 0) result.error = spawnPipedChild(run.start, input, output, child);
  if (result.error != 0) return result;
  closeEnd(input.read);
  closeEnd(output.write);
  if (run.input.empty()) closeEnd(input.write);
  setNonBlocking(input.write);
  setNonBlocking(output.read);
  PipedChildExchange exchange{
      .input = run.input, .inputEnd = input.write, .outputEnd = output.read, .output = result.output};
  input.write = -1;
  output.read = -1;
  const uint32_t start = currentMilliseconds();
  while (!childEnded(child, WNOHANG, result.exitStatus)) {
    const uint32_t elapsed = currentMilliseconds() - start;
    if (elapsed >= run.limitMilliseconds) {
      ::killpg(child, SIGKILL);
      childEnded(child, 0, result.exitStatus);
      result.end = PipedChildEnd::timedOut;
      break;
    }
    exchangeWithChild(exchange, std::min(run.limitMilliseconds - elapsed, kPipedChildWaitStep));
  }
  if (result.end != PipedChildEnd::timedOut) {
    drainOutput(exchange);
    result.end = PipedChildEnd::ended;
  }
  closeEnd(exchange.inputEnd);
  closeEnd(exchange.outputEnd);
  return result;
}

}  // namespace vostrel::platform
