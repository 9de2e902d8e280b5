#pragma once

#include <filesystem>
#include <string>

namespace vostrel::kit {

// The e-mail set-up's two players as the kit's settings address them: plain
// addresses that no one receives, which the program's own defaults are not,
// so that an e-mail game of the kit's settings makes files the other side
// accepts.
inline constexpr const char* kKitSetupAddress = "setup@example.org";
inline constexpr const char* kKitSecondAddress = "second@example.org";

// Gives the folder an "options.txt" with the program's default settings, as
// the program itself writes it, but for the e-mail addresses above. A file already there is the player's and is
// left exactly as it is. Empty when done, else what went wrong and why.
std::string seedOptionsFile(const std::filesystem::path& folder);

}  // namespace vostrel::kit
