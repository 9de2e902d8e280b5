#include "platform/system/desktop_open.h"

#include "platform/process/child_process.h"
#include "platform/system_error.h"

namespace vostrel::platform {

namespace {

constexpr const char* kDesktopOpener = "xdg-open";

}  // namespace

bool openWithDesktop(const std::string& address) {
  const int result = startChildProcess({.program = kDesktopOpener, .searchPath = true, .arguments = {address}});
  if (result != 0) setLastSystemError(result);
  return result == 0;
}

}  // namespace vostrel::platform
