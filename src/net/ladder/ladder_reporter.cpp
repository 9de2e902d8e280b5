/*
 * Picks the registry value that names the ladder host, by the request's numericAddress, and passes
 * its text on to reportToLadderHost.
 */
#include "net/ladder/ladder_reporter.h"

#include <optional>

#include "data/game_database.h"
#include "net/ladder/ladder_report_run.h"
#include "net/secure/registry_keys.h"
#include "platform/registry/registry.h"

namespace vostrel {

int runLadderReporter(const LadderReportRequest& request) {
  const std::string_view hostValue = request.numericAddress != 0 ? kLadderAddressValue : kLadderHostValue;
  const std::optional<std::string> host = platform::readRegistryText(kProductKey, hostValue);
  // Without a value the host is empty, which reportToLadderHost answers itself.
  return reportToLadderHost(folders().programFolder, host.value_or(std::string()), request);
}

}  // namespace vostrel
