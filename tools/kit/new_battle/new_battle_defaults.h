#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel::kit {

// The files every new battle made from the title starts with, in the game
// folder's "New_Battle": the side sheets "Axis.bmp" and "Allied.bmp", the
// sides' turn pictures, the counter sheets and data pictures of the two
// countries, "US" (country 0, Allied) and "Germany" (country 2, Axis), the
// archive "ScenarioPicts.qvr" holding those pictures, and "countryData.tev"
// with the rules of the two countries and their sides.

// Whether a path relative to the game folder ('/' between folders) names one of them.
bool isNewBattleDefaultFile(std::string_view path);

// Writes them into the folder, each whole, adding each path to `written`.
// Empty when written, else what could not be written and why.
std::string writeNewBattleDefaults(const std::filesystem::path& folder, std::vector<std::string>& written);

}  // namespace vostrel::kit
