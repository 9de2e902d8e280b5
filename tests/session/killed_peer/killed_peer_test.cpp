#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "session/connection/connection_test_support.h"
#include "session/connection/network_connection.h"

using namespace vostrel;
using namespace vostrel::connection_tests;

namespace {

const NetworkGuid kKilledPeerGame{0x4B, 0x17, 0x1E};

using Clock = std::chrono::steady_clock;

int16_t ignoreMessage(std::span<const uint8_t> /*message*/) { return 0; }

void pollFor(std::chrono::milliseconds span) {
  const Clock::time_point end = Clock::now() + span;
  while (Clock::now() < end) {
    pollNetworkSession(ignoreMessage);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// After the kill, every reading of the clock moves it on a millisecond, so
// that the keep-alive limit passes in a moment of real time while the
// program waits.
uint32_t killedAt = 0;
uint32_t readings = 0;
// Each reading of the clock is 10 ms later, so that a wait which gives way
// for a real millisecond a pass still sees the silence limit pass quickly.
constexpr uint32_t kHurriedStepMs = 10;
constexpr uint32_t kGivenUpAfterMs = 60'000;
uint32_t hurriedClock() {
  if (++readings * kHurriedStepMs > kGivenUpAfterMs) {
    std::fputs("the waiting send never returned\n", stderr);
    std::abort();
  }
  return killedAt + readings * kHurriedStepMs;
}

// The other program: hosts a two-player game and keeps it going until it is
// killed.
[[noreturn]] void runHostUntilKilled(uint16_t port) {
  const Clock::time_point end = Clock::now() + std::chrono::seconds(20);
  constructNetworkSession(kKilledPeerGame);
  initNetworkConnection(connectionTo(3, loopbackAddress(port)), false);
  setLocalPlayerName("Host");
  if (hostNetworkSession("Ridge", 2, ignoreMessage) != 0) _exit(2);
  while (Clock::now() < end) {
    pollNetworkSession(ignoreMessage);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  _exit(3);
}

class KilledPeerTest : public ::testing::Test {
protected:
  void TearDown() override {
    if (child_ > 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    setNetworkClock(nullptr);
    releaseNetworkConnection();
    constructNetworkSession(kKilledPeerGame);
  }

  pid_t child_ = -1;
};

TEST_F(KilledPeerTest, AKilledHostIsGivenUpAfterTheKeepAliveLimitAndAWaitingSendReturns) {
  const uint16_t port = freeLoopbackPort();
  child_ = fork();
  ASSERT_GE(child_, 0);
  if (child_ == 0) runHostUntilKilled(port);

  constructNetworkSession(kKilledPeerGame);
  initNetworkConnection(connectionTo(3, loopbackAddress(port)), false);
  setLocalPlayerName("Anna");
  std::vector<SessionListEntry> found;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(8);
  while (found.empty() && Clock::now() < deadline) {
    enumerateNetworkSessions([&](const SessionListEntry& each) { found.push_back(each); });
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(found.size(), 1u);
  ASSERT_EQ(joinNetworkSession(found[0].instanceGuid), -1);
  while (getLocalPlayerSlot() != 1 && Clock::now() < deadline) pollFor(std::chrono::milliseconds(5));
  ASSERT_EQ(getLocalPlayerSlot(), 1);
  ASSERT_EQ(getNetworkPlayerCount(), 2);
  const PeerId hostId = getPlayerIdAtSlot(0);

  ASSERT_EQ(kill(child_, SIGKILL), 0);
  ASSERT_EQ(waitpid(child_, nullptr, 0), child_);
  child_ = -1;
  killedAt = networkMilliseconds();
  readings = 0;
  setNetworkClock(hurriedClock);

  // A stack move sent to be acknowledged: only the host's loss ends the wait.
  const std::vector<uint8_t> move(302, 0x5A);
  const Clock::time_point sentAt = Clock::now();
  sendNetworkMessage(kAllPlayers, 201, move.data(), 302, ignoreMessage, false, true, false);
  const uint32_t waitedMs = readings * kHurriedStepMs;

  // The host was last heard from at most a second before it was killed; the
  // silence limit of 10 s counts from then.
  EXPECT_GE(waitedMs, 9'000u);
  EXPECT_LE(waitedMs, 11'000u);
  EXPECT_LT(Clock::now() - sentAt, std::chrono::seconds(5));
  EXPECT_EQ(getNetworkPlayerCount(), 1);
  EXPECT_EQ(findPlayerSlot(hostId), -1);
  // The one left hosts.
  EXPECT_TRUE(isSessionHost());
  EXPECT_EQ(getLocalPlayerSlot(), 0);
}

}  // namespace
