#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace vostrel::archive_tool {

// A failure that has an archive error code.
struct ArchiveFailure {
  int32_t code = 0;
  // Why, after the code's meaning: the system's reason, or the tool's own
  // words where the system gave none; empty when there is nothing to add.
  std::string reason;
};

// The failure of the platform file call that just failed, with the system's
// reason when it gave one. Callers clear the system's reason
// (platform::setLastSystemError(0)) before the call, so none is stale.
ArchiveFailure fileFailure(int32_t code);

// A name or path between quotes, its control characters shown as \xNN:
// names come from archives, and none may drive the terminal.
std::string quoted(std::string_view name);
// The same without the quotes, for the listing.
std::string printable(std::string_view name);

// "vostrel-archive: WHAT: error CODE (MEANING): REASON", without ": REASON" when it is empty.
void reportFailure(std::ostream& errors, std::string_view what, int32_t code, std::string_view reason = {});
void reportFailure(std::ostream& errors, std::string_view what, const ArchiveFailure& failure);
// "vostrel-archive: TEXT", for the tool's own failures, which have no archive code.
void reportProblem(std::ostream& errors, std::string_view text);

}  // namespace vostrel::archive_tool
