/*
 * Forks the process, runs the callback in the child and carries its report back through a pipe as
 * lines ended by a newline. The parent gathers the text until the child's end closes, checking the
 * deadline before each round, then reaps the child and judges its exit status.
 */
#include "program_run_in_child.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>

namespace vostrel::test {

namespace {

// One write may take only part of the text, hence the loop; a failed write drops the rest
// silently.
void writeAll(int descriptor, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
    if (count <= 0) return;
    written += static_cast<size_t>(count);
  }
}

// Keeps only lines that ended: "a\nbc" gives just "a", so a line cut short by the child's death is
// left out.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

ChildRun runInChildProcess(const std::function<void(const ReportLine&)>& run, int giveUpSeconds) {
  std::array<int, 2> report{};
  if (::pipe(report.data()) != 0) return {};
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return {};
  }
  if (child == 0) {
    ::close(report[0]);
    run([&](const std::string& line) { writeAll(report[1], line + "\n"); });
    // _exit skips the flushing of stdio buffers, and also the exit handlers and static destructors
    // copied from the parent.
    std::fflush(nullptr);
    ::_exit(0);
  }
  ::close(report[1]);
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(giveUpSeconds);
  bool timedOut = false;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    pollfd wait{.fd = report[0], .events = POLLIN, .revents = 0};
    // A poll broken off by a signal starts over, with the time left worked out anew.
    if (::poll(&wait, 1, static_cast<int>(left.count())) < 0) continue;
    std::array<char, 4096> buffer{};
    const ssize_t count = ::read(report[0], buffer.data(), buffer.size());
    if (count > 0) {
      text.append(buffer.data(), static_cast<size_t>(count));
    } else if (count == 0) {
      break;  // the child closed its end: it has exited
    }
  }
  ::close(report[0]);
  // Killed before the wait below, which would otherwise block on a child that hangs.
  if (timedOut) ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  ChildRun result;
  result.lines = splitLines(text);
  result.exitedCleanly = !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (timedOut) result.lines.push_back("fault: the run outlived its time");
  if (!timedOut && !result.exitedCleanly) result.lines.push_back("fault: the run died");
  return result;
}

}  // namespace vostrel::test
