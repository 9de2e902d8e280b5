#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel::kit {

// The installation's e-mail sender, which the game starts with
// "-f FILE -e TO -s SUBJECT -m MESSAGE" when a turn leaves: a shell script
// that opens the desktop's mail program (xdg-email) on a new mail with the
// turn file attached, each text handed on as one argument.
inline constexpr std::string_view kEmailSenderFile = "AutoEmailer/EmailSender";

std::string emailSenderScriptText();

// Whether a path relative to the game folder ('/' between folders) names a
// program of the installation.
bool isInstallationProgram(std::string_view path);

// Writes them into the folder, each whole and executable, adding each path to
// `written`. Empty when written, else what could not be written and why.
std::string writeInstallationPrograms(const std::filesystem::path& folder, std::vector<std::string>& written);

}  // namespace vostrel::kit
