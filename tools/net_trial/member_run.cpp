#include "net_trial/member_run.h"

#include <thread>

#include "net_trial/trial_orders.h"
#include "net_trial/trial_run.h"
#include "net_trial/trial_session.h"
#include "session/connection/network_connection.h"
#include "session/network_session.h"
#include "session/peer/peer_service.h"

namespace vostrel::net_trial {

namespace {

// Long enough for the two players' game and a silence past the limit.
constexpr auto kMemberTimeLimit = std::chrono::seconds(120);

int16_t ignoreMessage(std::span<const uint8_t> /*message*/) { return 0; }

bool hasPlace() { return getLocalPlayerSlot() >= 0 && getNetworkPlayerCount() >= 2; }

// Goes silent, or holds what it is sent while its place stays alive, for the
// seconds asked; how long it went unheard.
TrialClock::duration pauseAsAsked(const MemberCommandLine& line) {
  const bool holds = line.pause == MemberPause::holds;
  printTrialLine(std::string(holds ? "holding" : "silent") + " for " + std::to_string(line.pauseSeconds) + " s");
  const TrialClock::time_point before = TrialClock::now();
  const TrialClock::time_point end = before + std::chrono::seconds(line.pauseSeconds);
  if (!holds) std::this_thread::sleep_for(end - before);
  while (holds && TrialClock::now() < end) {
    // The service keeps the place alive; the session, not polled, takes
    // nothing in and acknowledges nothing.
    if (PeerService* service = connectionPeerService()) service->pump();
    std::this_thread::sleep_for(kTrialPollPause);
  }
  printTrialLine("back");
  return holds ? TrialClock::duration{} : TrialClock::now() - before;
}

}  // namespace

int runMember(const MemberCommandLine& line) {
  const TrialClock::time_point deadline = TrialClock::now() + kMemberTimeLimit;
  constructNetworkSession(kTrialGame);
  if (!connectTrialSession(line.address, line.name)) return failTrial("no network connection at " + line.address);
  // The two players sit first, so that each takes the other for its
  // opponent.
  const std::optional<NetworkGuid> game = findTrialGame(2, deadline);
  if (!game || joinNetworkSession(*game) != -1) {
    releaseNetworkConnection();
    return failTrial("cannot join the game at " + line.address);
  }
  while (getLocalPlayerSlot() < 0 && TrialClock::now() < deadline) {
    pollNetworkSession(ignoreMessage);
    std::this_thread::sleep_for(kTrialPollPause);
  }
  if (getLocalPlayerSlot() < 0) {
    releaseNetworkConnection();
    return failTrial("not seated in the game at " + line.address);
  }
  printTrialLine("member seated in slot " + std::to_string(getLocalPlayerSlot()));

  int32_t sent = 0;
  bool paused = false;
  // How long this program went unheard: a hold keeps its place alive.
  TrialClock::duration longestPause{};
  while (hasPlace() && TrialClock::now() < deadline) {
    if (!paused && line.pause != MemberPause::none && sent == line.pauseAfter) {
      paused = true;
      longestPause = pauseAsAsked(line);
    }
    if (sent < line.orders) {
      const int32_t slot = getLocalPlayerSlot();
      const TrialOrder order = makeTrialOrder(slot, sent);
      if (sendNetworkMessage(kAllPlayers, order.code, order.body.data(), static_cast<int32_t>(order.body.size()),
                             ignoreMessage, false, false, false)) {
        printTrialLine("sent " + trialOrderText(*readTrialOrder(order.code, slot, order.body)));
        ++sent;
      }
    }
    pollNetworkSession(ignoreMessage);
    std::this_thread::sleep_for(kTrialPollPause);
  }
  const bool letGo = getLocalPlayerSlot() < 0;
  if (letGo) {
    printTrialLine(letGoWords(longestPause));
  } else if (getNetworkPlayerCount() < 2) {
    printTrialLine("the players left");
    leaveNetworkSession();
    closeNetworkSession();
  }
  releaseNetworkConnection();

  if (TrialClock::now() >= deadline) return failTrial("timed out");
  // A pause as long as the silence limit was asked for: ending there is
  // what the trial wanted to see.
  if (letGo && paused && line.pauseSeconds * 1000 >= static_cast<int32_t>(kPeerSilenceLimitMs)) return kTrialSucceeded;
  if (sent < line.orders)
    return failTrial(std::to_string(sent) + " of " + std::to_string(line.orders) + " orders sent");
  return letGo ? failTrial(letGoWords(longestPause)) : kTrialSucceeded;
}

}  // namespace vostrel::net_trial
