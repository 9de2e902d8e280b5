#include "play_demo/demo_start.h"

#include <filesystem>
#include <system_error>

#include "data/game_database.h"
#include "kit/demo_battle/demo_battle.h"
#include "loading/scenario_loading.h"
#include "rules/front_end_services.h"
#include "shell/start_up/historic_areas_start.h"

namespace vostrel::play_demo {

namespace {

constexpr int16_t kComputerLevel = 1;

void chooseSides(uint8_t computerSides) {
  SideOptionBlocks& choices = frontEnd().gameStartChoices();
  for (const uint8_t side : {kSideAxis, kSideAllied}) {
    choices[side][kOptionComputerLevel] = (side & computerSides) != 0 ? kComputerLevel : 0;
  }
}

// The Axis plays from seat 0, the Allies from seat 1; whoever moves first
// holds the game on this machine.
void playByEmail() {
  GameSettings& settings = gameSettings();
  settings.playModeWords[kPlayModeEmailGame] = 1;
  settings.seatTexts1[0] = settings.emailSetupName;
  settings.seatTexts2[0] = settings.emailSetupAddress;
  settings.seatTexts1[1] = settings.emailSecondName;
  settings.seatTexts2[1] = settings.emailSecondAddress;
  settings.settingsTexts[0] = settings.emailFileName;
  settings.currentSeat = activeScenario().firstSide != kSideAxis ? 1 : 0;
}

}  // namespace

bool startDemoBattle(std::string& failure, uint8_t computerSides, DemoScenario scenario, bool email) {
  // Start-up has made the game folder the current folder.
  std::error_code error;
  const std::filesystem::path battle =
      std::filesystem::current_path(error) / "Scenarios" / std::string(kit::kDemoBattleFolderName);
  if (error) {
    failure = error.message();
    return false;
  }
  const bool cut = scenario == DemoScenario::bridgehead;
  folders().battleFolder = kit::programPath(battle);
  folders().scenarioFolder =
      cut ? kit::programPath(battle / std::string(kit::kDemoCutFolderName)) : folders().battleFolder;
  if (!loadScenario(cut ? kWindowedMap : kWholeBattleMap)) {
    failure = lastScenarioLoadFailure();
    return false;
  }
  chooseSides(computerSides);
  if (email) playByEmail();
  // The game start asks for the screen that opens the first side's turn.
  startPlayWithHistoricAreas();
  return true;
}

}  // namespace vostrel::play_demo
