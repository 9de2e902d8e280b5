#include "net/ladder/ladder_report_run.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "net/ladder/ladder_query.h"
#include "platform/process/installed_program.h"

namespace vostrel {

namespace {

constexpr uint32_t kLadderReporterLimitMilliseconds = 10 * 1000;
constexpr int kLadderNoAttempt = -1;
constexpr int kLadderReportSucceeded = 0;
constexpr int kLadderReporterSilent = 101;
constexpr int kLadderHostNotFound = 12007;

// An exit status cannot carry the Internet errors' codes, so the reporter
// prints its code; a reporter that printed none tells it by its status.
int ladderReporterCode(const platform::PipedChildResult& result) {
  if (result.end == platform::PipedChildEnd::notStarted) return kLadderReporterNotStarted;
  if (result.end == platform::PipedChildEnd::timedOut) return kLadderReporterSilent;
  std::string_view line(result.output);
  line = line.substr(0, line.find('\n'));
  if (line.ends_with('\r')) line.remove_suffix(1);
  int code = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), code);
  const bool printed = !line.empty() && error == std::errc() && end == line.data() + line.size();
  return printed ? code : result.exitStatus;
}

}  // namespace

int reportToLadderHost(std::string_view gameFolder, std::string_view host, const LadderReportRequest& request) {
  if (request.attempts < 1) return kLadderNoAttempt;
  if (host.empty()) return kLadderHostNotFound;
  // The query goes through the pipe: another user may read our children's
  // arguments, and it holds the password's digest.
  const std::vector<std::string> arguments = {ladderPageAddress(host)};
  const std::string query = ladderQueryText(request);
  int code = kLadderNoAttempt;
  for (int attempt = 0; attempt < request.attempts && code != kLadderReportSucceeded; ++attempt) {
    const platform::PipedChildResult result = platform::runInstalledProgram(
        gameFolder, kLadderReporterProgram, arguments, query, kLadderReporterLimitMilliseconds);
    code = ladderReporterCode(result);
    if (code == kLadderReporterNotStarted) break;
  }
  return code;
}

}  // namespace vostrel
