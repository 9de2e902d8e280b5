#pragma once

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

// Each side's picture for every turn, "<turn-picture name>.bmp", for the
// battle's "ScenarioPicts.qvr".
std::vector<DemoPicture> drawDemoSideTurnPictures();

// Each side's briefing of turns 1 to kDemoBriefedTurns,
// "<turn-picture name>_NN.bmp", for kBriefingPictureArchive.
std::vector<DemoPicture> drawDemoBriefingPictures();

}  // namespace vostrel::kit
