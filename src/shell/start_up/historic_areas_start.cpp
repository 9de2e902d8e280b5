/*
 * Fills in areas of operation only for a side that has a computer level and still holds
 * kNoAreasOfOps, so areas already picked survive, and then begins play.
 */
#include "shell/start_up/historic_areas_start.h"

#include <array>

#include "data/records/game_state.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/front_end_services.h"
#include "shell/start_up/chosen_play_start.h"

namespace vostrel {

namespace {

constexpr int16_t kHistoricAreasOfOps = 0;
// Allied first, then Axis: the order the game-start screen checks them in.
constexpr std::array<size_t, 2> kSideBlocks = {2, 1};

}  // namespace

void startPlayWithHistoricAreas() {
  SideOptionBlocks& choices = frontEnd().gameStartChoices();
  for (const size_t side : kSideBlocks) {
    if (choices[side][kOptionComputerLevel] == 0) continue;
    // A reference into the shared choices, so the change is in place before play begins.
    int16_t& areas = choices[side][kOptionAreasOfOps];
    if (areas == kNoAreasOfOps) areas = kHistoricAreasOfOps;
  }
  markPlayStarting();
  beginChosenPlay(false);
}

}  // namespace vostrel
