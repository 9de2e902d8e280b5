#pragma once

#include <string>
#include <string_view>

namespace vostrel::kit {

// The installation's ladder reporter, which the game starts with the ladder
// page's address as its one argument and the report's query on its standard
// input: a shell script that asks the page with curl and prints the answer's
// code as its first line.
inline constexpr std::string_view kLadderReporterFile = "AutoReporter/PBEMReporter";

std::string ladderReporterScriptText();

}  // namespace vostrel::kit
