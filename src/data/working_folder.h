#pragma once

#include <string_view>

#include "platform/files/file_system.h"

namespace vostrel {

// Longest path the program's folder texts hold.
using platform::kMaxPathLength;

// True when a file (or folder) matches `folder` followed directly by `name`:
// no separator is added, so the folder brings its own. The name may hold
// wildcards. A missing name, or a joined path longer than 255 characters,
// finds nothing.
bool fileExists(const char* name, const char* folder);
bool checkFileExists(std::string_view name, std::string_view folder);

// Stores the current folder as the program's folder; false (and the folder
// left as it was) when it cannot be read or is longer than 255 characters.
bool readWorkingFolder();

}  // namespace vostrel
