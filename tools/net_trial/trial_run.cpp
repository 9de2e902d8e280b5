#include "net_trial/trial_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "net_trial/trial_orders.h"
#include "net_trial/trial_session.h"
#include "session/connection/network_connection.h"
#include "session/network_session.h"

namespace vostrel::net_trial {

namespace {

using Clock = TrialClock;

constexpr const char* kTrialSessionName = "Trial";
// Two play; the third seat lets a third member, plain or hostile, join.
constexpr int kTrialSeats = 3;
// Long enough for a person to start the other program, and for a player
// gone silent to be given up by the session.
constexpr auto kTrialTimeLimit = std::chrono::seconds(120);
// Once done, the program answers the other player's last requests a moment
// before it leaves.
constexpr auto kLingerTime = std::chrono::milliseconds(500);

// The orders of the other player received; a third member's are printed
// but not counted.
int32_t ordersReceived = 0;
PeerId otherPlayerId = 0;
Clock::duration longestPoll{};
// The longest time between two polls: one as long as the silence limit is
// what the host drops a player for.
Clock::duration longestPause{};
std::optional<Clock::time_point> lastPollEnd;

std::optional<NetworkPlayerEntry> otherPlayer() {
  const NetworkSession& session = networkSession();
  for (int32_t slot = 0; slot < session.playerCount; ++slot)
    if (session.players[static_cast<size_t>(slot)].playerId != session.localPlayerId)
      return session.players[static_cast<size_t>(slot)];
  return std::nullopt;
}

int16_t printReceivedOrder(std::span<const uint8_t> message) {
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(message);
  if (!header || !isTrialOrderCode(header->type)) return 0;
  const std::optional<TrialOrderSeen> seen =
      readTrialOrder(header->type, header->senderSlot, message.subspan(kNetworkHeaderBytes));
  if (!seen) return 0;
  // The other player's first orders may come in the very poll that seats
  // this program, before the game is open here: the other player is then
  // the one seated that is not this program, as the opening will say.
  const NetworkSession& session = networkSession();
  const std::optional<NetworkPlayerEntry> other = otherPlayer();
  const PeerId counted = otherPlayerId != 0 ? otherPlayerId : other ? other->playerId : 0;
  if (header->senderSlot >= 0 && header->senderSlot < session.playerCount && counted != 0 &&
      session.players[static_cast<size_t>(header->senderSlot)].playerId == counted)
    ++ordersReceived;
  printTrialLine("received " + trialOrderText(*seen));
  return 0;
}

void pollOnce() {
  const Clock::time_point start = Clock::now();
  if (lastPollEnd) longestPause = std::max(longestPause, start - *lastPollEnd);
  pollNetworkSession(printReceivedOrder);
  lastPollEnd = Clock::now();
  longestPoll = std::max(longestPoll, *lastPollEnd - start);
  std::this_thread::sleep_for(kTrialPollPause);
}

bool isSeated(PeerId id) {
  const NetworkSession& session = networkSession();
  for (int32_t slot = 0; slot < session.playerCount; ++slot)
    if (session.players[static_cast<size_t>(slot)].playerId == id) return true;
  return false;
}

// Hosts the game, or joins it, and waits for both players to be seated.
std::optional<NetworkPlayerEntry> openTrialGame(const TrialCommandLine& line, Clock::time_point deadline) {
  if (line.host) {
    if (hostNetworkSession(kTrialSessionName, kTrialSeats, printReceivedOrder) != 0) {
      failTrial("cannot host a game at " + line.address);
      return std::nullopt;
    }
    printTrialLine("hosting at " + line.address);
  } else {
    const std::optional<NetworkGuid> game = findTrialGame(1, deadline);
    if (!game) {
      failTrial("no game found at " + line.address);
      return std::nullopt;
    }
    if (joinNetworkSession(*game) != -1) {
      failTrial("cannot join the game at " + line.address);
      return std::nullopt;
    }
    printTrialLine("joined the game at " + line.address);
  }
  // A third member joins only once the two players sit: the other player
  // is the first one seated that is not this program's.
  while (!(getNetworkPlayerCount() >= 2 && getLocalPlayerSlot() >= 0) && Clock::now() < deadline) pollOnce();
  const std::optional<NetworkPlayerEntry> other = otherPlayer();
  if (getNetworkPlayerCount() < 2 || !other) {
    failTrial("no other player came");
    return std::nullopt;
  }
  printTrialLine("playing with " + std::string(other->name.data()) + " in slot " +
                 std::to_string(getLocalPlayerSlot()));
  return other;
}

// Sends the orders one per poll; the last one waits until the other player
// has it, so that, done, this program's orders have all arrived.
bool exchangeOrders(int32_t orders, const NetworkPlayerEntry& other, Clock::time_point deadline) {
  int32_t sent = 0;
  while ((sent < orders || ordersReceived < orders) && isSeated(other.playerId) && Clock::now() < deadline) {
    // The last order, which is waited for, goes only once nothing waits
    // before it: a message that waits for room is not waited for.
    if (sent < orders && (sent + 1 < orders || queuedNetworkMessageCount() == 0)) {
      const int32_t slot = getLocalPlayerSlot();
      const TrialOrder order = makeTrialOrder(slot, sent);
      // Refused only when the queue of sends waiting for room is full, the
      // order goes again at the next pass.
      if (sendNetworkMessage(kAllPlayers, order.code, order.body.data(), static_cast<int32_t>(order.body.size()),
                             printReceivedOrder, false, sent + 1 == orders, false)) {
        printTrialLine("sent " + trialOrderText(*readTrialOrder(order.code, slot, order.body)));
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
  longestPause = {};
  lastPollEnd.reset();
  constructNetworkSession(kTrialGame);
  if (!connectTrialSession(line.address, line.name)) return failTrial("no network connection at " + line.address);

  const std::optional<NetworkPlayerEntry> other = openTrialGame(line, deadline);
  if (!other) {
    releaseNetworkConnection();
    return kTrialFailed;
  }
  otherPlayerId = other->playerId;
  const bool done = exchangeOrders(line.orders, *other, deadline);
  if (done) printTrialLine("orders done");
  if (done && line.stay) awaitLeaving(*other, deadline);
  // The host may have let this player go, which ends its session.
  const bool letGo = getLocalPlayerSlot() < 0;
  const bool left = !letGo && !isSeated(other->playerId);
  if (letGo) {
    printTrialLine(letGoWords(longestPause));
  } else if (left) {
    printTrialLine("player left " + std::string(other->name.data()));
  }
  if (!left && !letGo) lingerThenLeave();
  releaseNetworkConnection();
  printTrialLine("longest poll " +
                 std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(longestPoll).count()) + " ms");

  if (!done) {
    const std::string arrived =
        std::to_string(ordersReceived) + " of " + std::to_string(line.orders) + " orders arrived";
    if (letGo) return failTrial(arrived + " before this player was " + letGoWords(longestPause));
    return failTrial(Clock::now() >= deadline ? "timed out" : arrived + " before the other player left");
  }
  if (line.stay && !left) return failTrial("timed out waiting for the other player to leave");
  return kTrialSucceeded;
}

}  // namespace vostrel::net_trial
