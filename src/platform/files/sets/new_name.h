#pragma once

#include <string>

namespace vostrel::platform {

// Gives a file written whole under a temporary name a name that no file,
// folder or link holds yet, never replacing one that does (EEXIST, with
// lastSystemError()): a hard link where the file system makes them, else a
// rename that refuses to replace, else, where the file system knows neither
// (some shared-folder mounts), a rename once the name is seen free. The
// temporary name may remain; the caller removes it.
bool placeUnderNewName(const std::string& temporaryPath, const std::string& hostPath);

// For tests: every hard link this layer makes fails as on a file system
// without them (FAT, exFAT, many network and FUSE mounts).
void refuseHardLinks(bool refused);

}  // namespace vostrel::platform
