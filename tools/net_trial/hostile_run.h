#pragma once

#include "net_trial/trial_command_line.h"

namespace vostrel::net_trial {

// Plays strangers against the trial game hosted at the line's address, each
// from a socket of its own: random bytes, datagrams of every kind of the
// peer service cut short and stretched (the players' datagrams in the ids a
// session hands out first, without its secret), joins that never echo the
// host's cookie, joins with the cookie an all-zero key would give, and a
// flood of 10,000. Prints one line per stranger, "WHAT: sent S bytes, got R
// bytes, ratio X", then "players seen N", the most the host said it seated.
// Then, once two players sit in the game, it joins as a third member that
// keeps alive, never acknowledges and sends the host's packets back
// unnumbered, until the host lets it go; and should the host leave and the
// other player host, it sends that one joins with the computable cookie
// (see playMemberAttacks). kTrialSucceeded when no stranger got more bytes
// than it sent.
int runHostile(const TrialCommandLine& line);

}  // namespace vostrel::net_trial
