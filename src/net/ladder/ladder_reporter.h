#pragma once

#include <string>

#include "net/ladder/ladder_report_request.h"

namespace vostrel {

// The last code the reporter program gave (0 success), 100 when it cannot
// start, 101 when it answered no attempt within its time, 12007 (the name
// did not resolve) when the settings name no host; -1 when no attempt is
// asked for.
int runLadderReporter(const LadderReportRequest& request);
std::string ladderReplyText(int code);

}  // namespace vostrel
