// vostrel-editor: the program's scenario editor on a game folder, opened at
// its start menu.

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "ai/computer_opponent.h"
#include "editor/editor_installer.h"
#include "screens/front_end/front_end_installer.h"
#include "editor/start_menu/start_menu.h"
#include "kit/game_folder.h"
#include "platform/files/sets/interrupted_writes.h"
#include "shell/start_up/start_up.h"

namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;
// Start-up finds the game folder from the program file's path.
constexpr const char* kProgramFileName = "vostrel";

constexpr const char* kUsage =
    "usage: vostrel-editor GAME_FOLDER\n"
    "  Opens the scenario editor's start menu in GAME_FOLDER, whose \"Scenarios\"\n"
    "  folder holds the battles to edit. The folder is first made whole and current\n"
    "  as \"vostrel-kit game-folder\" does.\n"
    "Status 1 when the folder cannot be written or used.\n";

void openStartMenu() { vostrel::requestEditorStartMenu(); }

}  // namespace

int main(int argc, char** argv) {
  // One folder; any option, "--help" among them, is not a folder to write.
  if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
    std::cerr << kUsage;
    return kUsageError;
  }
  const std::filesystem::path folder = argv[1];
  // The program's start below says these on screen as well.
  for (const std::string& notice : vostrel::platform::finishInterruptedWrites(folder.string())) {
    std::cerr << "vostrel-editor: " << notice << "\n";
  }
  const vostrel::kit::GameFolderRepair repair = vostrel::kit::healGameFolder(folder);
  if (!repair.failure.empty()) {
    std::cerr << "vostrel-editor: " << repair.failure << "\n";
    return kFailure;
  }
  std::cout << vostrel::kit::keptFilesNotice(repair);
  // The program takes the folder it runs in as its game folder.
  std::error_code error;
  const std::filesystem::path gameFolder = std::filesystem::absolute(folder, error);
  if (!error) std::filesystem::current_path(gameFolder, error);
  if (error) {
    std::cerr << "vostrel-editor: cannot use " << folder.string() << ": " << error.message() << "\n";
    return kFailure;
  }
  // The start menu's "Play Battle" goes on to the game-start screen.
  vostrel::installFrontEndScreenOpeners();
  vostrel::installEditorScreenOpeners();
  vostrel::installComputerPlayer();
  return vostrel::winMain("", (gameFolder / kProgramFileName).string(), openStartMenu);
}
