#pragma once

#include <string>

namespace vostrel::platform {

// The running program's own file, as a host path; empty when the system
// cannot tell.
std::string executablePath();

}  // namespace vostrel::platform
