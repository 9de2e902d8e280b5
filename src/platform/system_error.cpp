/*
 * Keeps one error code per thread, which the setter writes and the getter returns, and puts codes
 * into words.
 */
#include "platform/system_error.h"

#include <cstring>

namespace vostrel::platform {

namespace {

thread_local int lastError = 0;

}  // namespace

int lastSystemError() { return lastError; }

void setLastSystemError(int code) { lastError = code; }

std::string systemErrorText(int code) {
  if (code == 0) return "the file ended early";
  return std::strerror(code);
}

}  // namespace vostrel::platform
