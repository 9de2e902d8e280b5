/*
 * Runs a network game between two real processes on one machine. The test forks: the child hosts a
 * two-player game, while the parent finds it, joins as Anna, waits to be seated and leaves. They
 * share a loopback port chosen before the fork, and each sets up its own session after it. The
 * child's verdict comes back as its exit status.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "session/connection/network_connection.h"
#include "session/peer/peer_service.h"
#include "connection_test_support.h"

using namespace vostrel;
using namespace vostrel::connection_tests;

namespace {

const NetworkGuid kTwoProgramsGame{0x5A, 0x17, 0x03};

bool isPastTrialDeadline(std::chrono::steady_clock::time_point deadline) {
  return std::chrono::steady_clock::now() > deadline;
}

void pollFor(std::chrono::milliseconds span, NetworkMessageHandler handler) {
  const auto end = std::chrono::steady_clock::now() + span;
  while (!isPastTrialDeadline(end)) {
    pollNetworkSession(handler);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

int16_t ignoreTrialMessage(std::span<const uint8_t> /*message*/) { return 0; }

// Set by the host program when its handler sees "Anna" seated in slot 1 of
// a table of two.
bool annaSeated = false;
int16_t watchSeating(std::span<const uint8_t> message) {
  // The name fills bytes 16 to 47 and the last byte read is 52, so 56 bytes cover every access
  // below. A 32-character name has no terminator, hence the bounded length.
  if (message.size() < 12 + 44 || message[0] != 0 || message[1] != 0) return 0;
  const char* name = reinterpret_cast<const char*>(message.data() + 16);
  const std::string_view seated(name, strnlen(name, 32));
  if (seated == "Anna" && message[48] == 1 && message[52] == 2 && networkSession().playerCount == 2) annaSeated = true;
  return 0;
}

// The other program: hosts a two-player game and ends once the newcomer it
// seated has gone again. Its exit status tells how far it got.
[[noreturn]] void runHostProgram(uint16_t port) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  constructNetworkSession(kTwoProgramsGame);
  initNetworkConnection(connectionTo(3, loopbackAddress(port)), false);
  setLocalPlayerName("Host");
  // _exit skips the exit handlers and stdio buffers copied from the test runner by fork.
  if (hostNetworkSession("Ridge", 2, watchSeating) != 0) _exit(2);
  while (!isPastTrialDeadline(deadline)) {
    pollNetworkSession(watchSeating);
    // The count is also 1 before anyone joins, so it means a departure only once annaSeated is
    // set; nothing resets that flag.
    if (annaSeated && networkSession().playerCount == 1) _exit(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  _exit(annaSeated ? 3 : 4);
}

class TwoProgramsTest : public ::testing::Test {
protected:
  void TearDown() override {
    releaseNetworkConnection();
    constructNetworkSession(kTwoProgramsGame);
  }
};

TEST_F(TwoProgramsTest, TheHostSeatsAJoinerFromAnotherProgramAndSeesItLeave) {
  const uint16_t port = freeLoopbackPort();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) runHostProgram(port);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  constructNetworkSession(kTwoProgramsGame);
  initNetworkConnection(connectionTo(3, loopbackAddress(port)), false);
  setLocalPlayerName("Anna");

  std::vector<SessionListEntry> found;
  // The child may not be hosting yet, so an empty search is repeated until the deadline.
  while (found.empty() && !isPastTrialDeadline(deadline)) {
    enumerateNetworkSessions([&](const SessionListEntry& each) { found.push_back(each); });
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(found.size(), 1u);
  EXPECT_STREQ(found[0].name.data(), "Ridge");
  EXPECT_EQ(found[0].currentPlayers, 1);
  EXPECT_EQ(found[0].maximumPlayers, 2);

  // Success is -1 here, whereas hostNetworkSession reports it as 0.
  EXPECT_EQ(joinNetworkSession(found[0].instanceGuid), -1);
  EXPECT_NE(getLocalPlayerId(), 0);
  EXPECT_FALSE(isSessionHost());
  // The host's table and add-player seat this program in slot 1 of 2.
  const auto seatedBy = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (getLocalPlayerSlot() != 1 && !isPastTrialDeadline(seatedBy))
    pollFor(std::chrono::milliseconds(5), ignoreTrialMessage);
  EXPECT_EQ(getLocalPlayerSlot(), 1);
  EXPECT_EQ(getNetworkPlayerCount(), 2);
  EXPECT_STREQ(networkSession().players[0].name.data(), "Host");
  EXPECT_STREQ(networkSession().players[1].name.data(), "Anna");
  // watchSeating needs the count still at 2 when its message arrives, so Anna stays a while before
  // leaving.
  pollFor(std::chrono::milliseconds(100), ignoreTrialMessage);
  EXPECT_EQ(leaveNetworkSession(), -1);

  int status = 0;
  pid_t ended = 0;
  // WNOHANG gives 0 while the child runs. The wait ends 11 seconds after the parent's start, past
  // the child's own 10-second limit, so a stuck host can normally still report 3 or 4.
  while ((ended = waitpid(child, &status, WNOHANG)) == 0 && !isPastTrialDeadline(deadline + std::chrono::seconds(3)))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (ended == 0) {
    kill(child, SIGKILL);
    // Collects the killed child so no zombie remains.
    waitpid(child, &status, 0);
    FAIL() << "the host program did not end";
  }
  // The exit code has meaning only if the child exited by itself, not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: not hosted, 3: the joiner never left, 4: never seated";
}

}  // namespace
