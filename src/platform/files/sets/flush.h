#pragma once

#include <string>

namespace vostrel::platform {

// A rename is only as lasting as the folder entry that records it: after
// renames, the folder itself is flushed to disk, so a power cut cannot undo
// a rename that a later step counted on. False, with lastSystemError(), when
// the folder cannot be opened or flushed.
bool flushFolder(const std::string& hostFolder);

}  // namespace vostrel::platform
