#pragma once

// The program's window pictured into a PNG file, for the gallery of screens
// and the plays that show what they saw.

#include <filesystem>
#include <string>

namespace vostrel::test {

// Writes the shown picture whole to `file`, making its folder. Empty when
// written, else why not.
std::string writeWindowPicture(const std::filesystem::path& file);

}  // namespace vostrel::test
