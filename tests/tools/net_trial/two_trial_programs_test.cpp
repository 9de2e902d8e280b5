#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "session/connection/connection_test_support.h"
#include "support/files/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

// One copy of the program, its own runtime and configuration folders, its
// output read line by line.
struct TrialProgram {
  pid_t pid = -1;
  int output = -1;
  std::string partial;
  std::vector<std::string> lines;
  bool ended = false;
  int status = 0;

  void start(const std::filesystem::path& home, const std::vector<std::string>& arguments) {
    std::filesystem::create_directories(home / "runtime");
    std::filesystem::create_directories(home / "config");
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      dup2(pipeEnds[1], STDOUT_FILENO);
      close(pipeEnds[0]);
      close(pipeEnds[1]);
      setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
      setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
      std::vector<char*> argv{const_cast<char*>(VOSTREL_NET_TRIAL_PROGRAM)};
      for (const std::string& each : arguments) argv.push_back(const_cast<char*>(each.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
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

template <typename Condition>
bool readUntil(TrialProgram& first, TrialProgram& second, Clock::duration limit, Condition done) {
  const Clock::time_point end = Clock::now() + limit;
  while (!done() && Clock::now() < end) {
    pollfd both[2] = {{first.output, POLLIN, 0}, {second.output, POLLIN, 0}};
    poll(both, 2, 20);
    first.read();
    second.read();
  }
  return done();
}

class TwoTrialProgramsTest : public ::testing::Test {
protected:
  void TearDown() override {
    host.stop();
    guest.stop();
  }

  vostrel::test::TempFolder folder;
  TrialProgram host;
  TrialProgram guest;
};

TEST_F(TwoTrialProgramsTest, EachReceivesTheOthersOrdersInOrderAndSeesAKilledPlayerLeave) {
  const std::string address = vostrel::connection_tests::loopbackAddress(vostrel::connection_tests::freeLoopbackPort());
  host.start(folder.path() / "host", {"host", address, "--orders", "500", "--name", "Ridge", "--stay"});
  guest.start(folder.path() / "guest", {"join", address, "--orders", "500", "--name", "Anna", "--stay"});

  ASSERT_TRUE(readUntil(host, guest, std::chrono::seconds(20), [&] {
    return (host.printed("orders done") || host.ended) && (guest.printed("orders done") || guest.ended);
  }));
  ASSERT_TRUE(host.printed("orders done"));
  ASSERT_TRUE(guest.printed("orders done"));
  EXPECT_TRUE(host.printed("playing with Anna in slot 0"));
  EXPECT_TRUE(guest.printed("playing with Ridge in slot 1"));

  const std::vector<std::string> hostSent = host.linesOf("sent");
  const std::vector<std::string> guestSent = guest.linesOf("sent");
  ASSERT_EQ(hostSent.size(), 500u);
  ASSERT_EQ(guestSent.size(), 500u);
  EXPECT_EQ(guest.linesOf("received"), hostSent);
  EXPECT_EQ(host.linesOf("received"), guestSent);
  // Stack moves and battles are among them, each sender's own.
  EXPECT_TRUE(hostSent[0].starts_with("201 slot 0 order 0 "));
  EXPECT_TRUE(hostSent[1].starts_with("202 slot 0 order 1 "));
  EXPECT_TRUE(guestSent[499].starts_with("215 slot 1 order 499 "));

  // The guest is killed: the host hears nothing more from it and, after
  // the keep-alive limit, gives it up.
  kill(guest.pid, SIGKILL);
  const Clock::time_point killed = Clock::now();
  ASSERT_TRUE(readUntil(host, guest, std::chrono::seconds(20), [&] { return host.ended; }));
  EXPECT_GE(Clock::now() - killed, std::chrono::seconds(9));
  EXPECT_TRUE(host.printed("player left Anna"));
  ASSERT_TRUE(WIFEXITED(host.status));
  EXPECT_EQ(WEXITSTATUS(host.status), 0);
}

// Strangers send the host all they like while the two play, and a third
// program joins as a member that keeps alive, never acknowledges and sends
// the host's packets back unnumbered: the orders all arrive, once and in
// order, the member is let go, and no stranger gets back more bytes than it
// sent.
TEST_F(TwoTrialProgramsTest, StrangersAndAHostileMemberChangeNothingOfAGameInPlay) {
  const std::string address = vostrel::connection_tests::loopbackAddress(vostrel::connection_tests::freeLoopbackPort());
  host.start(folder.path() / "host", {"host", address, "--orders", "2000", "--name", "Ridge"});
  TrialProgram hostile;
  ASSERT_TRUE(readUntil(host, host, std::chrono::seconds(20), [&] { return host.printed("hosting at " + address); }));
  hostile.start(folder.path() / "hostile", {"hostile", address});
  guest.start(folder.path() / "guest", {"join", address, "--orders", "2000", "--name", "Anna"});

  ASSERT_TRUE(readUntil(host, guest, std::chrono::seconds(90), [&] { return host.ended && guest.ended; }));
  ASSERT_TRUE(readUntil(hostile, hostile, std::chrono::seconds(60), [&] { return hostile.ended; }));
  hostile.stop();
  EXPECT_EQ(guest.linesOf("received"), host.linesOf("sent"));
  EXPECT_EQ(host.linesOf("received"), guest.linesOf("sent"));
  EXPECT_EQ(host.linesOf("sent").size(), 2000u);
  EXPECT_TRUE(host.printed("playing with Anna in slot 0"));
  for (TrialProgram* program : {&host, &guest, &hostile}) {
    ASSERT_TRUE(WIFEXITED(program->status));
    EXPECT_EQ(WEXITSTATUS(program->status), 0);
  }
  EXPECT_EQ(hostile.linesOf("players").size(), 1u);
  const std::vector<std::string> seated = hostile.linesOf("member");
  ASSERT_EQ(seated.size(), 2u) << "seated, then let go";
  EXPECT_TRUE(seated[0].starts_with("seated in slot 2, unnumbered replays sent ")) << seated[0];
  EXPECT_TRUE(seated[1].starts_with("let go after ")) << seated[1];
}

TEST_F(TwoTrialProgramsTest, HostileCommandLinesGetTheUsage) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"serve", "127.0.0.1"}, {"join", "127.0.0.1:notaport"}, {"host"}}) {
    TrialProgram program;
    program.start(folder.path() / "refused", arguments);
    const Clock::time_point end = Clock::now() + std::chrono::seconds(5);
    while (!program.ended && Clock::now() < end) {
      pollfd one{program.output, POLLIN, 0};
      poll(&one, 1, 20);
      program.read();
    }
    ASSERT_TRUE(program.ended);
    ASSERT_TRUE(WIFEXITED(program.status));
    EXPECT_EQ(WEXITSTATUS(program.status), 2);
    EXPECT_TRUE(program.lines.empty());
    program.stop();
  }
}

}  // namespace
