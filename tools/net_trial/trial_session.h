#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "session/network_session.h"

namespace vostrel::net_trial {

using TrialClock = std::chrono::steady_clock;
// A trial program polls its session this often.
inline constexpr auto kTrialPollPause = std::chrono::milliseconds(1);

// One line on standard output, flushed, so that a program reading the
// lines sees each as it happens.
void printTrialLine(const std::string& line);
// Says why on standard error; kTrialFailed.
int failTrial(const std::string& why);
// Opens the network connection at "host[:port]" and names the player; false
// when there is no connection there.
bool connectTrialSession(const std::string& address, const std::string& name);
// The trial game hosted at the connection's address that has at least
// `players` players seated, once one is found before the deadline.
std::optional<NetworkGuid> findTrialGame(int players, TrialClock::time_point deadline);

// How this program's place in the game ended when it no longer has one:
// "dropped as silent" when it went without polling the session for the
// silence limit, which is what the host drops a player for, else "let go by
// the host".
std::string letGoWords(TrialClock::duration longestPause);

}  // namespace vostrel::net_trial
