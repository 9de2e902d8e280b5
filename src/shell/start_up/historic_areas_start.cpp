#include "shell/start_up/historic_areas_start.h"

#include <algorithm>
#include <array>

#include "data/files/ai_plan_files.h"
#include "data/game_database.h"
#include "gfx/system/display_layout.h"
#include "rules/formations/formation_area_marks.h"
#include "rules/front_end_services.h"
#include "rules/map/display_switches.h"
#include "rules/map/game_in_play.h"
#include "rules/screen_services.h"
#include "rules/turns/scenario_start.h"
#include "shell/options/options_file.h"
#include "ui/services/map_screen_services.h"

namespace vostrel {

namespace {

constexpr int16_t kHistoricAreasOfOps = 0;
constexpr int32_t kHistoricTurnStartScreen = 103;
// Allied first, then Axis: the order the game-start screen checks them in.
constexpr std::array<size_t, 2> kSideBlocks = {2, 1};

// One hex before the start, kept inside the map for the view's size; a map
// smaller than the view starts at its edge.
int32_t viewStart(int start, int limit) { return std::max(0, std::min(std::max(start - 1, 0), limit)); }

bool isComputerPlayed(const SideOptionBlocks& choices, size_t side) {
  return choices[side][kOptionComputerLevel] != 0;
}

}  // namespace

void startPlayWithHistoricAreas() {
  SideOptionBlocks& choices = frontEnd().gameStartChoices();
  bool computerPlays = false;
  for (const size_t side : kSideBlocks) {
    if (!isComputerPlayed(choices, side)) continue;
    computerPlays = true;
    int16_t& areas = choices[side][kOptionAreasOfOps];
    if (areas == kNoAreasOfOps) areas = kHistoricAreasOfOps;
  }
  writeOptions();
  setGameInPlay(true);
  clearAiSideBlocks();
  if (computerPlays) loadAiFiles(activeScenario().aiFileName);
  const int32_t layout = getDisplayOption(SWITCH_RESOLUTION);
  if (layout != displayLayout) frontEnd().switchDisplayMode(layout, true);
  frontEnd().clearGameStartPending();
  const ScenarioInfo& scenario = activeScenario();
  const VisibleMapHexes view = visibleMapHexes();
  mapScreen().setViewOrigin(viewStart(scenario.areaLeft, scenario.mapColumns - view.columns),
                            viewStart(scenario.areaTop, scenario.mapRows - view.rows + 1));
  beginScenarioTurns(false);
  screenServices().requestScreen(kHistoricTurnStartScreen);
}

}  // namespace vostrel
