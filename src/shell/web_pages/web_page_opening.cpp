/*
 * Starts the desktop's opener for an address and queues a message for each failure, whether the
 * opener could not start or started and ended badly later. Both paths append to one queue and then
 * try to show its front entry, so failures are told in the order they were found.
 */
#include "shell/web_pages/web_page_opening.h"

#include <deque>

#include "platform/system/desktop_open.h"
#include "platform/system_error.h"
#include "shell/prompts/prompt.h"

namespace vostrel {

namespace {

constexpr const char* kWebPageFailureTitle = "Web Page Not Opened";

// Each "address: reason", which the prompt shows on two lines.
std::deque<std::string>& untoldWebPageFailures() {
  static std::deque<std::string> failures;
  return failures;
}

// Another prompt may be waiting for its answer: the failure follows it.
void tellNextWebPageFailure() {
  std::deque<std::string>& failures = untoldWebPageFailures();
  if (failures.empty() || isPromptOpen()) return;
  showMessagePrompt(kWebPageFailureTitle, failures.front());
  // An entry leaves the queue only after it has gone to the prompt, so one held back by an open
  // prompt waits for a later call.
  failures.pop_front();
}

}  // namespace

bool openWebPage(const std::string& address) {
  if (platform::openWithDesktop(address)) return true;
  const std::string reason = platform::systemErrorText(platform::lastSystemError());
  untoldWebPageFailures().push_back(address + ": xdg-open could not be started (" + reason + ")");
  tellNextWebPageFailure();
  return false;
}

void reportFailedWebPages() {
  for (const platform::FailedDesktopOpen& failed : platform::collectFailedDesktopOpens()) {
    untoldWebPageFailures().push_back(failed.address + ": " + platform::desktopOpenFailureText(failed.exitStatus));
  }
  tellNextWebPageFailure();
}

void resetWebPageReports() { untoldWebPageFailures().clear(); }

}  // namespace vostrel
