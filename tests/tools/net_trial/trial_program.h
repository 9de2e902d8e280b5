#pragma once

// A program a test runs and reads: vostrel-net-trial, or a function of the
// test's own in a child process.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace vostrel::net_trial_tests {

using Clock = std::chrono::steady_clock;

// One program run for a test, the trial program or a function of the
// test's own in a child process, its output read line by line.
struct TrialProgram {
  pid_t pid = -1;
  int output = -1;
  std::string partial;
  std::vector<std::string> lines;
  bool ended = false;
  int status = 0;

  // The trial program, with its own runtime and configuration folders.
  void start(const std::filesystem::path& home, const std::vector<std::string>& arguments) {
    std::filesystem::create_directories(home / "runtime");
    std::filesystem::create_directories(home / "config");
    runForked([&] {
      setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
      setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
      std::vector<char*> argv{const_cast<char*>(VOSTREL_NET_TRIAL_PROGRAM)};
      for (const std::string& each : arguments) argv.push_back(const_cast<char*>(each.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    });
  }

  // The body runs in a child process whose standard output the test reads;
  // the child ends when the body returns, with status 0.
  void runForked(const std::function<void()>& body) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      dup2(pipeEnds[1], STDOUT_FILENO);
      close(pipeEnds[0]);
      close(pipeEnds[1]);
      body();
      _exit(0);
    }
    close(pipeEnds[1]);
    output = pipeEnds[0];
    fcntl(output, F_SETFL, O_NONBLOCK);
  }

  // Takes what the program has written so far; notes its end.
  void read() {
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(output, buffer, sizeof buffer)) > 0) {
      partial.append(buffer, static_cast<size_t>(count));
      size_t end = 0;
      while ((end = partial.find('\n')) != std::string::npos) {
        lines.push_back(partial.substr(0, end));
        partial.erase(0, end + 1);
      }
    }
    if (!ended && waitpid(pid, &status, WNOHANG) == pid) ended = true;
  }

  bool printed(const std::string& line) const {
    for (const std::string& each : lines)
      if (each == line) return true;
    return false;
  }

  // The lines that begin with the word, without it.
  std::vector<std::string> linesOf(const std::string& word) const {
    std::vector<std::string> found;
    for (const std::string& each : lines)
      if (each.starts_with(word + " ")) found.push_back(each.substr(word.size() + 1));
    return found;
  }

  bool endedWithStatusZero() const { return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

  void stop() {
    if (pid > 0 && !ended) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ended = true;
    }
    if (output >= 0) close(output);
    output = -1;
  }
};

// Reads what the programs write until `done` holds or the time is out;
// whether it holds.
template <typename Condition>
bool readUntil(std::initializer_list<TrialProgram*> programs, Clock::duration limit, Condition done) {
  const Clock::time_point end = Clock::now() + limit;
  while (!done() && Clock::now() < end) {
    std::vector<pollfd> outputs;
    for (TrialProgram* program : programs) outputs.push_back({program->output, POLLIN, 0});
    poll(outputs.data(), outputs.size(), 20);
    for (TrialProgram* program : programs) program->read();
  }
  return done();
}

template <typename Condition>
bool readUntil(TrialProgram& first, TrialProgram& second, Clock::duration limit, Condition done) {
  return readUntil({&first, &second}, limit, done);
}

}  // namespace vostrel::net_trial_tests
