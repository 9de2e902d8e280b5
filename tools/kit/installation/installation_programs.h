#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel::kit {

// Whether a path relative to the game folder ('/' between folders) names a
// program of the installation: the e-mail sender and the ladder reporter.
bool isInstallationProgram(std::string_view path);

// Writes them into the folder, each whole and executable, adding each path to
// `written`. Empty when written, else what could not be written and why.
std::string writeInstallationPrograms(const std::filesystem::path& folder, std::vector<std::string>& written);

}  // namespace vostrel::kit
