#pragma once

#include <optional>
#include <string>

namespace vostrel::platform {

// The folder an environment variable names, when it names an absolute path.
std::optional<std::string> absoluteFolderFromEnvironment(const char* variable);

// The program's folder in the user's configuration folder: "vostrel" in
// $XDG_CONFIG_HOME, else in ~/.config; empty when neither is known. Another
// configuration folder is another machine.
std::string programConfigurationFolder();

// Makes each missing folder down to `folder` (an absolute host path), for the
// user alone; false, with lastSystemError() telling why, when one cannot be made.
bool createPrivateFolders(const std::string& folder);

}  // namespace vostrel::platform
