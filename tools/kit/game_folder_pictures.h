#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/system/graphics_definitions.h"

namespace vostrel::kit {

// The pictures of the game folder: the graphics definition file's records
// and the six picture archives that hold what they name.

// The six picture archives, in the order the program opens them.
inline constexpr std::array<std::string_view, 6> kGameFolderArchives = {
    "Picts.qvr", "Views.qvr", "Backgrounds.qvr", "EditorPicts.qvr", "GamePicts.qvr", "StandardSplash.qvr"};

struct ArchiveEntryBytes {
  std::string name;
  std::string bytes;
};

struct PictureArchiveContents {
  std::string name;
  std::vector<ArchiveEntryBytes> entries;
};

struct GameFolderPictures {
  DefinitionFileContents definitions;
  std::vector<PictureArchiveContents> archives;  // in the order the program opens them
};

// Pictures 1 to 48: 1 the pointer shapes, 11 the screen background (the
// title's "Welcome.bmp" until a screen sets another), 14 the button frames,
// 15 the bitmap fonts, 21 the question box's background, 24 the proportional
// font's glyphs, 25 the game screen's border picture "Background.bmp", 43 the
// exit picture in "StandardSplash.qvr"; the map's sheets in "GamePicts.qvr":
// 17 the counter work picture, 19 the marker sheet, 23 the route pieces,
// 27 the briefing box, 28 the scenario border pieces, 29 the map panels'
// frame, 30 the battle parts, 31 the terrain features (with the editor's sea
// lane overlays), 34 the magnifier and 48 the panel parts; 12, 18, 20, 22,
// 32 and 46 work pictures made blank; every other slot a small numbered
// stand-in. "Backgrounds.qvr" also holds the other screen backgrounds and
// "GamePicts.qvr" the buttons of the main screen, "ButtonsMain.bmp", and of
// the battle set-up screen, "ButtonsCombat.bmp", and of the panels over the
// map's foot, "ButtonsDropZone.bmp"; "EditorPicts.qvr" the buttons of the
// editor's start menu and the front-end screens, "ButtonsStart.bmp", and of
// the editor's pages, "ButtonsEdMain.bmp", "ButtonsEdObjective.bmp" and
// "ButtonsEdMap.bmp". Draws everything, so it takes a moment.
GameFolderPictures drawGameFolderPictures();

}  // namespace vostrel::kit
