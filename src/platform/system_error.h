#pragma once

#include <string>

namespace vostrel::platform {

// The system's reason for the last failure of a file call of this layer on
// this thread (an errno value; 0 when the last failure had none, such as a
// file that ended early). A successful call leaves it as it was, so a caller
// reads it right after the call that failed.
int lastSystemError();
void setLastSystemError(int code);

// The system's words for a reason ("No space left on device").
std::string systemErrorText(int code);

}  // namespace vostrel::platform
