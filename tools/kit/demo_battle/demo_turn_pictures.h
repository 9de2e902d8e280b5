#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kit/demo_battle/demo_battle.h"

namespace vostrel::kit {

// The pictures the turn-start screen shows behind itself, named as the
// screen forms their names from the battle's turn-picture names.

// The archive of briefings in the battle's folder.
inline constexpr std::string_view kBriefingPictureArchive = "BriefingPicts.qvr";
// The turns that have a briefing of their own; later turns show the side's picture.
inline constexpr int kDemoBriefedTurns = 3;

// The lines of the side's briefing of a turn from 1 to kDemoBriefedTurns;
// none for another side or turn.
std::vector<std::string> demoBriefingLines(uint8_t side, int turn);

// Each side's picture for every turn, "<turn-picture name>.bmp", of the
// battle and of its cut, each showing its own game's name, for the battle's
// "ScenarioPicts.qvr".
std::vector<DemoPicture> drawDemoSideTurnPictures();

// Each side's briefing of turns 1 to kDemoBriefedTurns of the battle,
// "<turn-picture name>_NN.bmp", for kBriefingPictureArchive. The cut, whose
// folder holds no briefings, shows its side pictures on every turn.
std::vector<DemoPicture> drawDemoBriefingPictures();

// Writes kBriefingPictureArchive into the demo battle's folder of the game
// folder, which must exist. The briefings are drawn once
// for a whole game folder rather than with every demo battle a test writes.
// Empty when written, else why not.
std::string writeDemoBriefingArchive(const std::filesystem::path& gameFolder);

}  // namespace vostrel::kit
