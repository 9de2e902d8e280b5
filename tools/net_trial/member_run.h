#pragma once

#include "net_trial/member_command_line.h"

namespace vostrel::net_trial {

// Joins the trial game at the line's address once two players sit in it and
// plays as a plain third member: it sends its scripted orders, one a poll,
// printing "member seated in slot N" and a "sent" line for each, and pauses
// when asked, silent or holding what it is sent while its place stays alive,
// printing "silent for S s" or "holding for S s" and, after, "back". It stays
// until it no longer has a place, then prints how that came about: "let go by
// the host", "dropped as silent" (after a silence as long as the host's
// limit) or "the players left". kTrialSucceeded when it was seated and sent
// its orders, or lost its place after a pause as long as that limit.
int runMember(const MemberCommandLine& line);

}  // namespace vostrel::net_trial
