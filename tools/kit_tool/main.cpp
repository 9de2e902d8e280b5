// vostrel-kit: writes game data made by code into a game folder.

#include <iostream>
#include <string>
#include <vector>

#include "kit/demo_battle/demo_battle.h"
#include "kit/game_folder.h"
#include "kit/installation/installation_registry.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

constexpr const char* kUsage =
    "usage: vostrel-kit COMMAND [ARGUMENTS]\n"
    "  demo-battle GAME_FOLDER  write the demo battle and its cut scenario into\n"
    "                           GAME_FOLDER/Scenarios (the folders are created;\n"
    "                           GAME_FOLDER is a path of this system, used as given;\n"
    "                           one starting with a dash is written \"./-name\")\n"
    "  game-folder GAME_FOLDER  make the game folder the program starts in whole and\n"
    "                           current: picture archives, graphics and interface\n"
    "                           definitions, splash picture, the demo battle with its\n"
    "                           briefings and tutorial, the credits, the title screen's two\n"
    "                           local pages and, unless there is one, an \"options.txt\" with\n"
    "                           the default settings.\n"
    "                           A folder this build of the kit has stamped (\"kit.stamp\")\n"
    "                           gets back only its missing files; any other folder gets\n"
    "                           all of the kit's files. The player's options, saved games\n"
    "                           and scenarios are never touched. Prints the files it writes.\n"
    "  registry                 make the game's keys in the user's registry\n"
    "                           ($XDG_CONFIG_HOME/vostrel/registry, else\n"
    "                           ~/.config/vostrel/registry): the product key with its EMG\n"
    "                           key, and each setting of the update check and the ladder\n"
    "                           reports it lacks, with its default. Values already there\n"
    "                           stay. Prints the file when it writes it.\n"
    "A file that cannot be written stops the command with status 1 and the message\n"
    "\"vostrel-kit: cannot write FILE: REASON\".\n";

int writeDemoBattle(const std::string& gameFolder) {
  const vostrel::kit::DemoFolderResult result = vostrel::kit::writeDemoGameFolder(gameFolder);
  if (!result.written) {
    std::cerr << "vostrel-kit: " << result.failure << "\n";
    return kWriteError;
  }
  for (const std::string& file : result.files) std::cout << file << "\n";
  return 0;
}

// Names the files written, then what stopped the command, if anything.
int reportWritten(const std::vector<std::string>& written, const std::string& failure) {
  for (const std::string& file : written) std::cout << file << "\n";
  if (!failure.empty()) {
    std::cerr << "vostrel-kit: " << failure << "\n";
    return kWriteError;
  }
  return 0;
}

int makeGameFolderWhole(const std::string& gameFolder) {
  const vostrel::kit::GameFolderRepair repair = vostrel::kit::healGameFolder(gameFolder);
  return reportWritten(repair.written, repair.failure);
}

int makeRegistryKeys() {
  std::vector<std::string> written;
  const std::string failure = vostrel::kit::writeInstallationRegistry(written);
  return reportWritten(written, failure);
}

// "--help" is an option, not a folder to write; a folder whose name starts
// with a dash is given as "./-name".
bool isOption(const std::string& argument) { return argument.starts_with('-'); }

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "registry") return makeRegistryKeys();
  if (argc == 3 && !isOption(argv[2])) {
    if (std::string(argv[1]) == "demo-battle") return writeDemoBattle(argv[2]);
    if (std::string(argv[1]) == "game-folder") return makeGameFolderWhole(argv[2]);
  }
  std::cerr << kUsage;
  return kUsageError;
}
