#include "net_trial/trial_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "net_trial/trial_orders.h"
#include "session/connection/network_connection.h"
#include "session/network_session.h"

namespace vostrel::net_trial {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTrialSessionName = "Trial";
// Two play; the third seat lets the hostile trial join as a member.
constexpr int kTrialSeats = 3;
// Long enough for a person to start the other program, and for a player
// gone silent to be given up by the session.
constexpr auto kTrialTimeLimit = std::chrono::seconds(120);
// Once done, the program answers the other player's last requests a moment
// before it leaves.
constexpr auto kLingerTime = std::chrono::milliseconds(500);
constexpr auto kPollPause = std::chrono::milliseconds(1);

int32_t ordersReceived = 0;
Clock::duration longestPoll{};

void printLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  // A program reading the lines sees each as it happens.
  std::fflush(stdout);
}

int16_t printReceivedOrder(std::span<const uint8_t> message) {
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(message);
  if (!header || !isTrialOrderCode(header->type)) return 0;
  const std::optional<TrialOrderSeen> seen =
      readTrialOrder(header->type, header->senderSlot, message.subspan(kNetworkHeaderBytes));
  if (!seen) return 0;
  ++ordersReceived;
  printLine("received " + trialOrderText(*seen));
  return 0;
}

int fail(const std::string& why) {
  std::fprintf(stderr, "vostrel-net-trial: %s\n", why.c_str());
  return kTrialFailed;
}

NetworkConnection tcpIpConnection(const std::string& address) {
  NetworkConnection connection;
  connection.kind = kTcpIpConnection;
  connection.addressLength = static_cast<int32_t>(std::min(address.size(), connection.address.size() - 1));
  std::copy_n(address.begin(), connection.addressLength, connection.address.begin());
  return connection;
}

void pollOnce() {
  const Clock::time_point start = Clock::now();
  pollNetworkSession(printReceivedOrder);
  longestPoll = std::max(longestPoll, Clock::now() - start);
  std::this_thread::sleep_for(kPollPause);
}

bool isSeated(PeerId id) {
  const NetworkSession& session = networkSession();
  for (int32_t slot = 0; slot < session.playerCount; ++slot)
    if (session.players[static_cast<size_t>(slot)].playerId == id) return true;
  return false;
}

std::optional<NetworkPlayerEntry> otherPlayer() {
  const NetworkSession& session = networkSession();
  for (int32_t slot = 0; slot < session.playerCount; ++slot)
    if (session.players[static_cast<size_t>(slot)].playerId != session.localPlayerId)
      return session.players[static_cast<size_t>(slot)];
  return std::nullopt;
}

std::optional<NetworkGuid> findTrialGame(Clock::time_point deadline) {
  std::optional<NetworkGuid> found;
  while (!found && Clock::now() < deadline) {
    const int32_t result = enumerateNetworkSessions([&](const SessionListEntry& entry) { found = entry.instanceGuid; });
    if (result != 0) return std::nullopt;
    if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return found;
}

// Hosts the game, or joins it, and waits for both players to be seated.
std::optional<NetworkPlayerEntry> openTrialGame(const TrialCommandLine& line, Clock::time_point deadline) {
  if (line.host) {
    if (hostNetworkSession(kTrialSessionName, kTrialSeats, printReceivedOrder) != 0) {
      fail("cannot host a game at " + line.address);
      return std::nullopt;
    }
    printLine("hosting at " + line.address);
  } else {
    const std::optional<NetworkGuid> game = findTrialGame(deadline);
    if (!game) {
      fail("no game found at " + line.address);
      return std::nullopt;
    }
    if (joinNetworkSession(*game) != -1) {
      fail("cannot join the game at " + line.address);
      return std::nullopt;
    }
    printLine("joined the game at " + line.address);
  }
  while (!(getNetworkPlayerCount() == 2 && getLocalPlayerSlot() >= 0) && Clock::now() < deadline) pollOnce();
  const std::optional<NetworkPlayerEntry> other = otherPlayer();
  if (getNetworkPlayerCount() != 2 || !other) {
    fail("no other player came");
    return std::nullopt;
  }
  printLine("playing with " + std::string(other->name.data()) + " in slot " + std::to_string(getLocalPlayerSlot()));
  return other;
}

// Sends the orders one per poll; the last one waits until the other player
// has it, so that, done, this program's orders have all arrived.
bool exchangeOrders(int32_t orders, const NetworkPlayerEntry& other, Clock::time_point deadline) {
  int32_t sent = 0;
  while ((sent < orders || ordersReceived < orders) && isSeated(other.playerId) && Clock::now() < deadline) {
    if (sent < orders) {
      const int32_t slot = getLocalPlayerSlot();
      const TrialOrder order = makeTrialOrder(slot, sent);
      // Refused while every slot waits on a player that acknowledges
      // nothing, the order goes again at the next pass.
      if (sendNetworkMessage(kAllPlayers, order.code, order.body.data(), static_cast<int32_t>(order.body.size()),
                             printReceivedOrder, false, sent + 1 == orders, false)) {
        printLine("sent " + trialOrderText(*readTrialOrder(order.code, slot, order.body)));
        ++sent;
      }
    }
    pollOnce();
  }
  return sent == orders && ordersReceived == orders;
}

void awaitLeaving(const NetworkPlayerEntry& other, Clock::time_point deadline) {
  while (isSeated(other.playerId) && Clock::now() < deadline) pollOnce();
}

void lingerThenLeave() {
  const Clock::time_point end = Clock::now() + kLingerTime;
  while (Clock::now() < end) pollOnce();
  leaveNetworkSession();
  closeNetworkSession();
}

}  // namespace

int runTrial(const TrialCommandLine& line) {
  const Clock::time_point deadline = Clock::now() + kTrialTimeLimit;
  ordersReceived = 0;
  longestPoll = {};
  constructNetworkSession(kTrialGame);
  initNetworkConnection(tcpIpConnection(line.address), false);
  if (!networkSession().connectionReady) return fail("no network connection at " + line.address);
  setLocalPlayerName(line.name);

  const std::optional<NetworkPlayerEntry> other = openTrialGame(line, deadline);
  if (!other) {
    releaseNetworkConnection();
    return kTrialFailed;
  }
  const bool done = exchangeOrders(line.orders, *other, deadline);
  if (done) printLine("orders done");
  if (done && line.stay) awaitLeaving(*other, deadline);
  const bool left = !isSeated(other->playerId);
  // The host may have let this player go, which ends its session.
  if (getLocalPlayerSlot() < 0) {
    printLine("let go by the host");
  } else if (left) {
    printLine("player left " + std::string(other->name.data()));
  }
  if (!left) lingerThenLeave();
  releaseNetworkConnection();
  printLine("longest poll " +
            std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(longestPoll).count()) + " ms");

  if (!done) {
    return fail(Clock::now() >= deadline ? "timed out"
                                         : std::to_string(ordersReceived) + " of " + std::to_string(line.orders) +
                                               " orders arrived before the other player left");
  }
  if (line.stay && !left) return fail("timed out waiting for the other player to leave");
  return kTrialSucceeded;
}

}  // namespace vostrel::net_trial
