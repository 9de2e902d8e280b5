#include "play_demo/demo_start.h"

#include <optional>

#include "ai/computer_opponent.h"
#include "data/game_database.h"
#include "editor/editor_installer.h"
#include "kit/demo_battle/demo_battle.h"
#include "loading/scenario_loading.h"
#include "platform/files/host_path.h"
#include "platform/process/random_guid.h"
#include "rules/front_end_services.h"
#include "screens/front_end/front_end_installer.h"
#include "screens/game_start/game_start_play.h"
#include "screens/player_details/email_setup_seats.h"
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
// holds the game on this machine. The game is known by a new identifier
// from the start, as one the e-mail set-up accepts is.
void playByEmail() {
  GameSettings& settings = gameSettings();
  settings.playModeWords[kPlayModeEmailGame] = 1;
  if (const std::optional<platform::Guid> id = platform::newRandomGuid()) settings.gameId = *id;
  takeEmailSetupIntoSeats();
  settings.currentSeat = activeScenario().firstSide != kSideAxis ? 1 : 0;
}

}  // namespace

void installDemoScreens() {
  installFrontEndScreenOpeners();
  installEditorScreenOpeners();
  installComputerPlayer();
}

bool startDemoBattle(std::string& failure, uint8_t computerSides, DemoScenario scenario, DemoPlayers players) {
  // The folders are named from the program folder, as the game's own loads
  // name them, so that a save records its scenario below the program's
  // scenario root and another installation finds it there.
  const bool cut = scenario == DemoScenario::bridgehead;
  const std::string battle = platform::joinProgramPath(platform::joinProgramPath(folders().programFolder, "Scenarios"),
                                                       std::string(kit::kDemoBattleFolderName));
  folders().battleFolder = battle;
  folders().scenarioFolder = cut ? platform::joinProgramPath(battle, std::string(kit::kDemoCutFolderName)) : battle;
  if (!loadScenario(cut ? kWindowedMap : kWholeBattleMap)) {
    failure = lastScenarioLoadFailure();
    return false;
  }
  chooseSides(computerSides);
  if (players != DemoPlayers::atThisComputer) playByEmail();
  if (players == DemoPlayers::bySecureEmail) {
    gameSettings().playModeWords[kPlayModeSecurity] = 1;
    startChosenGame(false);
    return true;
  }
  // The game start asks for the screen that opens the first side's turn.
  startPlayWithHistoricAreas();
  return true;
}

}  // namespace vostrel::play_demo
