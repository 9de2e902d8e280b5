#pragma once

#include <optional>
#include <string>

namespace vostrel::platform {

// A folder's one absolute name, free of ".", ".." and repeated slashes and
// of links on the way: a journal's paths are written so, to be read back
// and compared whatever folder the reader runs in. None, with
// lastSystemError(), when the folder cannot be reached.
std::optional<std::string> normalFolderPath(const std::string& hostFolder);

// The same for a file: its folder's normal path and its own name, which
// must be one (not "." or ".."; EISDIR when it is).
std::optional<std::string> normalFilePath(const std::string& hostPath);

// Whether a normal path is the normal folder `folder` or lies beneath it.
bool isAtOrBeneath(const std::string& path, const std::string& folder);

}  // namespace vostrel::platform
