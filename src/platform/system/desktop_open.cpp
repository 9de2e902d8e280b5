/*
 * Starts the desktop's opener for an address and later tells which openers failed. openWithDesktop
 * adds each child it starts to a list kept for the life of the process; collectFailedDesktopOpens
 * polls that list and drops the ended ones, so it has to be called now and then. The list has no
 * lock, so both belong on one thread.
 */
#include "platform/system/desktop_open.h"

#include <sys/types.h>
#include <sys/wait.h>

#include "platform/process/child_process.h"
#include "platform/process/child_spawn.h"
#include "platform/system_error.h"

namespace vostrel::platform {

namespace {

constexpr const char* kDesktopOpener = "xdg-open";

// xdg-open's own exit statuses.
constexpr int kOpenerSyntaxError = 1;
constexpr int kOpenerFileMissing = 2;
constexpr int kOpenerToolMissing = 3;
constexpr int kOpenerActionFailed = 4;

struct RunningOpener {
  pid_t child = 0;
  std::string address;
};

std::vector<RunningOpener>& runningOpeners() {
  static std::vector<RunningOpener> openers;
  return openers;
}

}  // namespace

bool openWithDesktop(const std::string& address) {
  pid_t child = 0;
  const int result =
      startWatchedChildProcess({.program = kDesktopOpener, .searchPath = true, .arguments = {address}}, child);
  // The result is an error number, 0 for a started child; only a started child enters the list.
  if (result != 0) {
    setLastSystemError(result);
    return false;
  }
  runningOpeners().push_back({child, address});
  return true;
}

std::vector<FailedDesktopOpen> collectFailedDesktopOpens() {
  std::vector<FailedDesktopOpen> failed;
  std::erase_if(runningOpeners(), [&failed](const RunningOpener& opener) {
    int status = 0;
    // WNOHANG makes this a look, not a wait: an opener still running stays in the list for the
    // next call.
    if (!childEnded(opener.child, WNOHANG, status)) return false;
    // -1: something else collected it, and how it ended is not known.
    if (status > 0) failed.push_back({opener.address, status});
    return true;
  });
  return failed;
}

std::string desktopOpenFailureText(int exitStatus) {
  switch (exitStatus) {
    case kOpenerSyntaxError: return "xdg-open refused the address";
    case kOpenerFileMissing: return "the page does not exist";
    case kOpenerToolMissing: return "no web browser was found";
    case kOpenerActionFailed: return "the web browser could not open it";
    default: return "xdg-open ended with status " + std::to_string(exitStatus);
  }
}

}  // namespace vostrel::platform
