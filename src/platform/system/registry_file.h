#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vostrel::platform {

// The registry of this user: a small text file in the user's configuration
// folder ("$XDG_CONFIG_HOME/vostrel/registry", else
// "$HOME/.config/vostrel/registry"). Each line holds one value: the key's
// whole path, a tab, the value's name (empty for a key's default value), a
// tab and the value's data up to the line's end. Keys and names match
// without regard to letter case, as the system registry's do; lines that do
// not hold two tabs are passed over.

// The file's host path; none when neither variable names an absolute folder.
std::optional<std::string> registryFilePath();

// The data of the value in a registry file's text; none when the text holds
// no such value. The first matching line counts.
std::optional<std::string> findRegistryValue(std::string_view registryText, std::string_view key,
                                             std::string_view valueName);

// The same read from the user's registry file; none when the file is missing,
// unreadable or larger than a registry of this program can be.
std::optional<std::string> readRegistryValue(std::string_view key, std::string_view valueName);

}  // namespace vostrel::platform
