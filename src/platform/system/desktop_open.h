#pragma once

#include <string>

namespace vostrel::platform {

// Hands a web or file address to the desktop's own choice of program
// ("xdg-open", found on the search path) as its one argument: no shell sees
// the address, so nothing in it is expanded or run. The program is not
// waited for; children that have ended are collected on later calls. False
// when it cannot be started (lastSystemError() tells why).
bool openWithDesktop(const std::string& address);

}  // namespace vostrel::platform
