#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel::kit {

// The plain documents of the game folder that the title and credits screens
// read or open: the credits the credits page rolls ("Role^^Name" rows and
// plain rows, lines ending in a line feed) and the two local pages the
// title's web buttons open by default.
inline constexpr std::string_view kCreditsFile = "Manuals/CreditsData.cdt";
inline constexpr std::string_view kNewsPageFile = "Docs/News.html";
inline constexpr std::string_view kAboutPageFile = "Docs/About.html";
inline constexpr std::array<std::string_view, 3> kFrontEndDocuments = {kCreditsFile, kNewsPageFile, kAboutPageFile};

// The text of each document.
std::string creditsText();
std::string newsPageText();
std::string aboutPageText();

// Whether a path relative to the game folder ('/' between folders) names one of them.
bool isFrontEndDocument(std::string_view path);

// Writes them into the folder, each whole, adding each path to `written`.
// Empty when written, else what could not be written and why.
std::string writeFrontEndDocuments(const std::filesystem::path& folder, std::vector<std::string>& written);

}  // namespace vostrel::kit
