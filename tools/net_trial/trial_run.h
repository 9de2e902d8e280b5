#pragma once

#include "net_trial/trial_command_line.h"

namespace vostrel::net_trial {

inline constexpr int kTrialSucceeded = 0;
inline constexpr int kTrialFailed = 1;

// Sets up the TCP/IP connection at the address, hosts a two-player game
// there or finds and joins the one hosted there, then sends the scripted
// orders to the other player while printing, one line each, every order
// sent and received and the other player leaving. Ends once both players'
// orders are done (with `stay`, once the other player has left after that),
// or when time runs out. The status: kTrialSucceeded when every order of the
// other player arrived.
int runTrial(const TrialCommandLine& line);

}  // namespace vostrel::net_trial
