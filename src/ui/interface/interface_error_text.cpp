/*
 * Turns the manager's error codes into fixed phrases through a single switch. The views refer to
 * string literals, so they stay valid for the whole run.
 */
#include "ui/interface/interface_error_text.h"

#include "ui/interface/interface_file.h"

namespace vostrel {

std::string_view interfaceErrorMeaning(int64_t code) {
  switch (code) {
    case kUiErrorCannotOpen:
      return "the interface definition file cannot be opened";
    case kUiErrorNoMemory:
      return "out of memory while reading the interface definition file";
    case kUiErrorNoGraphics:
      return "the interface has no graphics system to draw with";
    case kUiErrorNoFileName:
      return "no interface definition file was named";
    case kUiErrorBadFile:
      return "the interface definition file is too short or is not a definition file";
    case kUiErrorNoStyle:
      return "no interface style has that number";
    // Zero, the value lastError has before anything fails, lands here too.
    default:
      return "an unknown interface error";
  }
}

}  // namespace vostrel
