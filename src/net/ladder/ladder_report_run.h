#pragma once

#include <string_view>

#include "net/ladder/ladder_report_request.h"

namespace vostrel {

// The installation's reporter, below the game folder: started with the
// ladder page's address as its one argument and the report's query on its
// standard input, it prints the page's answer code as its first line.
inline constexpr std::string_view kLadderReporterProgram = "AutoReporter\\PBEMReporter";

// The report sent by the game folder's reporter to the ladder page on `host`,
// again while it fails and attempts are left, each attempt ended after ten
// seconds; the codes are runLadderReporter's. Without a host no page can be
// reached: the host is not found (12007), and no reporter is started.
int reportToLadderHost(std::string_view gameFolder, std::string_view host, const LadderReportRequest& request);

}  // namespace vostrel
