/*
 * Gives a trial program its output lines, its way into the session and its search for a game. The
 * connection has to be opened before the search, and both report failure by their return value,
 * leaving the message to the caller.
 */
#include "net_trial/trial_session.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "net_trial/trial_run.h"
#include "session/connection/network_connection.h"

namespace vostrel::net_trial {

void printTrialLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

int failTrial(const std::string& why) {
  std::fprintf(stderr, "vostrel-net-trial: %s\n", why.c_str());
  return kTrialFailed;
}

bool connectTrialSession(const std::string& address, const std::string& name) {
  NetworkConnection connection;
  connection.kind = kTcpIpConnection;
  // Longer addresses are cut, so that the last element of the field is never written here.
  connection.addressLength = static_cast<int32_t>(std::min(address.size(), connection.address.size() - 1));
  std::copy_n(address.begin(), connection.addressLength, connection.address.begin());
  initNetworkConnection(connection, false);
  if (!networkSession().connectionReady) return false;
  setLocalPlayerName(name);
  return true;
}

std::optional<NetworkGuid> findTrialGame(int players, TrialClock::time_point deadline) {
  std::optional<NetworkGuid> found;
  while (!found && TrialClock::now() < deadline) {
    const int32_t result = enumerateNetworkSessions([&](const SessionListEntry& entry) {
      if (entry.currentPlayers >= players) found = entry.instanceGuid;
    });
    // A failed enumeration ends the search at once, even with time left; only an empty result is
    // tried again, after a short pause.
    if (result != 0) return std::nullopt;
    if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return found;
}

// A pause of exactly the limit already counts as silence.
std::string letGoWords(TrialClock::duration longestPause) {
  return longestPause >= std::chrono::milliseconds(kPeerSilenceLimitMs) ? "dropped as silent" : "let go by the host";
}

}  // namespace vostrel::net_trial
