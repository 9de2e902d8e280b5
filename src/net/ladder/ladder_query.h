#pragma once

#include <string>
#include <string_view>

#include "net/ladder/ladder_report_request.h"

namespace vostrel {

// The text with every byte but letters, digits and "-._~" written as "%XX"
// (upper-case hexadecimal), so that it stands in a query as one value.
std::string percentEncoded(std::string_view text);

// The report as the query the ladder page reads: name, pass, gameid, turn
// (held to 0..32700), sideisallied, dataid and data, the last two cut to
// their first 23 characters before they are encoded.
std::string ladderQueryText(const LadderReportRequest& request);

// The ladder page on the host ("name" or "address[:port]").
std::string ladderPageAddress(std::string_view host);

}  // namespace vostrel
