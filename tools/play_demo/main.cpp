// vostrel-play-demo: the program on the kit's demo battle, for a person to play.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "kit/game_folder.h"
#include "play_demo/demo_command_line.h"
#include "play_demo/demo_start.h"
#include "shell/start_up/start_up.h"
#include "ui/interface/interface_manager.h"

namespace {

constexpr int kFailure = 1;
// Differs from kFailure so that a calling script can tell wrong arguments from a folder or battle
// that failed.
constexpr int kUsageError = 2;
// Start-up finds the game folder from the program file's path.
constexpr const char* kProgramFileName = "vostrel";

constexpr const char* kUsage =
    "usage: vostrel-play-demo [--computer SIDE | --email | --secure-email] GAME_FOLDER\n"
    "  Starts the program in GAME_FOLDER on the demo battle, both sides played by\n"
    "  people at this computer: the turn-start screen first, whose \"Start Turn #1\"\n"
    "  goes on to the main game screen. The folder is first made whole\n"
    "  and current as \"vostrel-kit game-folder\" does.\n"
    "  --computer SIDE  the computer plays SIDE, \"axis\", \"allied\" or \"both\", at level 1.\n"
    "  --email          the two people play by e-mail: each turn ends in a turn file\n"
    "                   for the other, named as the options file's e-mail set-up says.\n"
    "  --secure-email   the same as a secure game bound to the two players' machines:\n"
    "                   the game starts by sending its set-up to the other player.\n"
    "Status 1 when the folder cannot be written or used or the battle does not load.\n";

// The start hook takes no arguments, so main leaves the choices for it in these variables before
// winMain runs, and the hook leaves its outcome in demoStarted for main to read afterwards.
bool demoStarted = false;
uint8_t computerSides = 0;
vostrel::play_demo::DemoPlayers players = vostrel::play_demo::DemoPlayers::atThisComputer;

// Runs inside winMain as its start hook, so it cannot return a status: on failure it asks the
// interface to quit and leaves demoStarted false, which main turns into kFailure.
void startDemoOrQuit() {
  std::string failure;
  demoStarted = vostrel::play_demo::startDemoBattle(failure, computerSides,
                                                    vostrel::play_demo::DemoScenario::wholeBattle, players);
  if (demoStarted) return;
  std::cerr << "vostrel-play-demo: the demo battle does not load: " << failure << "\n";
  vostrel::interfaceManager()->uiRequestQuit();
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<vostrel::play_demo::DemoCommandLine> line =
      vostrel::play_demo::parseDemoCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line) {
    std::cerr << kUsage;
    return kUsageError;
  }
  computerSides = line->computerSides;
  // Without an e-mail option, players keeps its initial value, atThisComputer.
  if (line->email) {
    players = line->secure ? vostrel::play_demo::DemoPlayers::bySecureEmail : vostrel::play_demo::DemoPlayers::byEmail;
  }
  const std::filesystem::path folder = line->gameFolder;
  const vostrel::kit::GameFolderRepair repair = vostrel::kit::healGameFolder(folder);
  // Must come before the folder is entered, since a folder that could not be made whole is not one
  // to start in.
  if (!repair.failure.empty()) {
    std::cerr << "vostrel-play-demo: " << repair.failure << "\n";
    return kFailure;
  }
  std::cout << vostrel::kit::keptFilesNotice(repair);
  // The program takes the folder it runs in as its game folder.
  std::error_code error;
  // Made absolute while the old working directory still holds. A relative "demo" would otherwise
  // be looked up below itself once the directory has changed, and the program path passed to
  // winMain would be wrong.
  const std::filesystem::path gameFolder = std::filesystem::absolute(folder, error);
  // Skipped when the path could not be resolved, so that the first error is kept; the check below
  // serves both steps.
  if (!error) std::filesystem::current_path(gameFolder, error);
  if (error) {
    std::cerr << "vostrel-play-demo: cannot use " << folder.string() << ": " << error.message() << "\n";
    return kFailure;
  }
  // The first turn opens on the turn-start screen.
  vostrel::play_demo::installDemoScreens();
  const int exitCode = vostrel::winMain("", (gameFolder / kProgramFileName).string(), startDemoOrQuit);
  // The exit code of winMain counts only when the battle started. If the hook failed or was never
  // reached, the status is 1, even if the program itself ended normally with 0.
  return demoStarted ? exitCode : kFailure;
}
