#include "play_demo/demo_start.h"

#include <filesystem>
#include <system_error>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "game/panels/redraw_requests.h"
#include "game/screen/main_screen.h"
#include "kit/demo_battle/demo_battle.h"
#include "loading/scenario_loading.h"
#include "rules/front_end_services.h"
#include "rules/game_panel_services.h"
#include "shell/historic_areas_start.h"
#include "shell/screen_switching.h"

namespace vostrel::play_demo {

namespace {

void chooseBothSidesHuman() {
  SideOptionBlocks& choices = frontEnd().gameStartChoices();
  choices[kSideAxis][kOptionComputerLevel] = 0;
  choices[kSideAllied][kOptionComputerLevel] = 0;
}

}  // namespace

bool startDemoBattle(std::string& failure) {
  // Start-up has made the game folder the current folder.
  std::error_code error;
  const std::filesystem::path battle =
      std::filesystem::current_path(error) / "Scenarios" / std::string(kit::kDemoBattleFolderName);
  if (error) {
    failure = error.message();
    return false;
  }
  folders().battleFolder = kit::programPath(battle);
  folders().scenarioFolder = folders().battleFolder;
  if (!loadScenario(kWholeBattleMap)) {
    failure = lastScenarioLoadFailure();
    return false;
  }
  chooseBothSidesHuman();
  startPlayWithHistoricAreas();
  // The turn-start screen that the game start asks for is not there yet:
  // play goes straight to the map.
  setGameScreenMode(kScreenModeOnMap);
  requestScreen(kMainScreenId);
  return true;
}

}  // namespace vostrel::play_demo
