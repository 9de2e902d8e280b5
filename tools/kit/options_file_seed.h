#pragma once

#include <filesystem>
#include <string>

namespace vostrel::kit {

// Gives the folder an "options.txt" with the program's default settings, as
// the program itself writes it. A file already there is the player's and is
// left exactly as it is. Empty when done, else what went wrong and why.
std::string seedOptionsFile(const std::filesystem::path& folder);

}  // namespace vostrel::kit
