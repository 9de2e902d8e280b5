#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vostrel::kit {

// Writes a whole game folder the program starts in: the six picture
// archives, "TEV_Editor.qvg", "TEVI_Editor.qvi", "Splash.bmp", the demo
// battle with the tutorial cut from it, the credits and the two local web
// pages of the title screen, the new battle's defaults in "New_Battle" and,
// unless the folder has one, "options.txt"
// with the default settings; last the stamp "kit.stamp" that names this build
// of the kit and the files it wrote. The player's own files ("options.txt", "logon.log",
// saved games, scenarios of their own) are never replaced. Empty when
// written, else what could not be written and why.
std::string writeGameFolder(const std::filesystem::path& folder);

struct GameFolderRepair {
  std::string failure;               // empty when the folder is whole now
  std::vector<std::string> written;  // the kit's files written, relative, '/' between folders
};

// Makes a game folder the kit has written whole and current again, touching
// as little as it can: a folder without a readable stamp, or with the stamp
// of another build of the kit, is written as writeGameFolder does; otherwise
// only what holds a missing file of the stamp (or one whose size departs
// from it) is written again: each missing picture file alone, the demo
// battle as a whole. A folder that is whole and current is left as it is.
// The player's files are never touched; a missing "options.txt" is given
// the defaults.
GameFolderRepair healGameFolder(const std::filesystem::path& folder);

}  // namespace vostrel::kit
