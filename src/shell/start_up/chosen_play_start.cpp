/*
 * Carries the game-start choices into a running game. Marking play saves the options and sets the
 * in-play flag; beginning play then loads computer plans, applies the layout, places the view,
 * starts the turns and requests the turn screen.
 */
#include "shell/start_up/chosen_play_start.h"

#include <algorithm>
#include <cstdint>

#include "data/files/ai_plan_files.h"
#include "data/game_database.h"
#include "gfx/system/display_layout.h"
#include "rules/front_end_services.h"
#include "rules/map/display_switches.h"
#include "rules/map/game_in_play.h"
#include "rules/screen_services.h"
#include "rules/turns/ai_test_games.h"
#include "rules/turns/start/scenario_start.h"
#include "shell/options/options_file.h"
#include "shell/screens/save_game_as.h"
#include "ui/services/map_screen_services.h"

namespace vostrel {

namespace {

constexpr int32_t kChosenPlayTurnStartScreen = 103;
constexpr int16_t kAiTestSaveKind = 0;

// One hex before the start, kept inside the map for the view's size; a map
// smaller than the view starts at its edge.
int32_t chosenPlayViewStart(int start, int limit) { return std::max(0, std::min(std::max(start - 1, 0), limit)); }

// Reads the choices of the start screen; a level of 0 means a person plays that side.
bool chosenPlayHasComputerSide() {
  const SideOptionBlocks& choices = frontEnd().gameStartChoices();
  return choices[kSideAxis][kOptionComputerLevel] != 0 || choices[kSideAllied][kOptionComputerLevel] != 0;
}

}  // namespace

void markPlayStarting() {
  writeOptions();
  setGameInPlay(true);
}

void beginChosenPlay(bool startsAiTestGame) {
  clearAiSideBlocks();
  if (chosenPlayHasComputerSide()) loadAiFiles(activeScenario().aiFileName);
  const int32_t layout = getDisplayOption(SWITCH_RESOLUTION);
  // The switch comes before the visible hexes are read, so the view is placed with the size in
  // force afterwards.
  if (layout != displayLayout) frontEnd().switchDisplayMode(layout, true);
  frontEnd().clearGameStartPending();
  const ScenarioInfo& scenario = activeScenario();
  const VisibleMapHexes view = visibleMapHexes();
  // With 40 columns and 15 visible the limit is 25: a left edge of 10 gives 9, one of 30 gives 25.
  mapScreen().setViewOrigin(chosenPlayViewStart(scenario.areaLeft, scenario.mapColumns - view.columns),
                            chosenPlayViewStart(scenario.areaTop, scenario.mapRows - view.rows + 1));
  // Saved before the turns begin, so the test save holds the position ahead of the first turn.
  if (startsAiTestGame) {
    clearAiTestResults();
    saveGameAs(std::string(kAiTestStartSaveName), kAiTestSaveKind, 0);
    setAiTestMode();
  }
  beginScenarioTurns(false);
  screenServices().requestScreen(kChosenPlayTurnStartScreen);
}

}  // namespace vostrel
