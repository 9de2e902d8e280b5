#include "net_trial/member_run.h"

#include <thread>

#include "net_trial/trial_orders.h"
#include "net_trial/trial_run.h"
#include "net_trial/trial_session.h"
#include "session/connection/network_connection.h"
#include "session/network_session.h"

namespace vostrel::net_trial {

namespace {

// Long enough for the two players' game and a silence past the limit.
constexpr auto kMemberTimeLimit = std::chrono::seconds(120);

int16_t ignoreMessage(std::span<const uint8_t> /*message*/) { return 0; }

bool hasPlace() { return getLocalPlayerSlot() >= 0 && getNetworkPlayerCount() >= 2; }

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
  bool wasSilent = false;
  TrialClock::duration longestPause{};
  while (hasPlace() && TrialClock::now() < deadline) {
    if (!wasSilent && line.silentSeconds > 0 && sent == line.silentAfter) {
      wasSilent = true;
      printTrialLine("silent for " + std::to_string(line.silentSeconds) + " s");
      const TrialClock::time_point before = TrialClock::now();
      std::this_thread::sleep_for(std::chrono::seconds(line.silentSeconds));
      longestPause = TrialClock::now() - before;
      printTrialLine("back");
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
  if (letGo && wasSilent && longestPause >= std::chrono::milliseconds(kPeerSilenceLimitMs)) return kTrialSucceeded;
  if (sent < line.orders)
    return failTrial(std::to_string(sent) + " of " + std::to_string(line.orders) + " orders sent");
  return letGo ? failTrial(letGoWords(longestPause)) : kTrialSucceeded;
}

}  // namespace vostrel::net_trial
