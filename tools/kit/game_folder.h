#pragma once

#include <filesystem>
#include <string>

namespace vostrel::kit {

// Writes a whole game folder the program starts in: the six picture
// archives, "TEV_Editor.qvg", "TEVI_Editor.qvi", "Splash.bmp", the demo
// battle and, unless the folder has one, "options.txt" with the default
// settings. The player's own files ("options.txt", "logon.log") are never
// replaced. Empty when written, else what could not be written and why.
std::string writeGameFolder(const std::filesystem::path& folder);

}  // namespace vostrel::kit
