#pragma once

#include "net_trial/trial_command_line.h"
#include "session/network_session.h"

namespace vostrel::net_trial {

// The application the trial's games belong to.
inline constexpr NetworkGuid kTrialGame{0x76, 0x6E, 0x65, 0x74, 0x2D, 0x74, 0x72, 0x69, 0x61, 0x6C};

inline constexpr int kTrialSucceeded = 0;
inline constexpr int kTrialFailed = 1;

// Sets up the TCP/IP connection at the address, hosts a game for two
// players (and a seat for a third member) there or finds and joins the one
// hosted there, then sends the scripted orders to the other player while
// printing, one line each, every order sent and received (a third member's
// too, though only the other player's are counted), then how the game
// ended for it (the other player leaving, let go by the host, dropped as
// silent), and last the longest poll of the session, which no peer may hold
// up. Ends once both players' orders are done (with `stay`, once the other
// player has left after that), or when time runs out. The status:
// kTrialSucceeded when every order of the other player arrived.
int runTrial(const TrialCommandLine& line);

}  // namespace vostrel::net_trial
