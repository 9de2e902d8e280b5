#pragma once

#include <string>
#include <vector>

namespace vostrel::platform {

// Hands a web or file address to the desktop's own choice of program
// ("xdg-open", found on the search path) as its one argument: no shell sees
// the address, so nothing in it is expanded or run. The opener is not waited
// for: collectFailedDesktopOpens learns how it ended. False when it cannot be
// started (lastSystemError() tells why).
bool openWithDesktop(const std::string& address);

// An opener that ended with a failure: the address it was given, and its exit
// status as a shell tells it (xdg-open's 3: no browser was found).
struct FailedDesktopOpen {
  std::string address;
  int exitStatus = 0;
  bool operator==(const FailedDesktopOpen&) const = default;
};

// Looks, without waiting, at every opener still out: those that have ended
// are collected, so that none stays a zombie, and the ones that failed are
// returned in the order they were started.
std::vector<FailedDesktopOpen> collectFailedDesktopOpens();

// How an opener failed, in words ("no web browser was found").
std::string desktopOpenFailureText(int exitStatus);

}  // namespace vostrel::platform
