#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vostrel {

// The ten files every new battle starts with, copied in this order from the
// program folder's "New_Battle".
inline constexpr const char* kNewBattleDefaultsFolder = "New_Battle";
inline constexpr std::string_view kNewBattleDefaultFiles[] = {
    "Allied.bmp", "Allied_Turn.bmp", "Axis.bmp", "Axis_Turn.bmp", "Germany.bmp",
    "Germany_Data.bmp", "US.bmp", "US_Data.bmp", "ScenarioPicts.qvr", "countryData.tev",
};

// Whether a battle of `width` x `height` hexes can be made: a map without
// columns or rows cannot.
bool isNewBattleSizeValid(uint8_t width, uint8_t height);
// The battle's folder: program folder + "\Scenarios\" + `folderName`.
std::string newBattleFolderPath(std::string_view folderName);

// Makes the battle the create battle screen's entries describe: an empty data
// set of their size, its data files saved into its folder below "Scenarios"
// (an existing folder is reused), the default files copied in and the plain
// big map drawn. The controls are disabled meanwhile. False, with nothing
// created or changed, when the folder name is not a single plain name or
// the size has no columns or rows.
bool createNewBattle();

}  // namespace vostrel
