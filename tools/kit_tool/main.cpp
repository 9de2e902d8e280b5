// vostrel-kit: writes game data made by code into a game folder.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "kit/game_folder.h"
#include "kit/installation/installation_registry.h"
#include "platform/files/sets/interrupted_writes.h"

namespace {

// Status 2 means that the arguments fit no command and nothing was written; status 1 means that a
// command started and then failed.
constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

// Printed whenever the arguments fit no command, so asking for "--help" shows it too, with status
// 2.
constexpr const char* kUsage =
    "usage: vostrel-kit COMMAND [ARGUMENTS]\n"
    "  demo-battle GAME_FOLDER  write the demo battle with its cut scenario, briefings\n"
    "                           and tutorial, and the interface definition, into\n"
    "                           GAME_FOLDER (the folders are created; GAME_FOLDER is a\n"
    "                           path of this system, used as given; one starting with\n"
    "                           a dash is written \"./-name\"). As game-folder does, a\n"
    "                           file of the kit someone changed is kept and named as\n"
    "                           kept; nothing else in the folder is touched. Prints the\n"
    "                           files it writes.\n"
    "  game-folder [--restore FILE]... GAME_FOLDER\n"
    "                           make the game folder the program starts in whole and\n"
    "                           current: picture archives, graphics and interface\n"
    "                           definitions, splash picture, the demo battle with its\n"
    "                           briefings and tutorial, the credits, the title screen's two\n"
    "                           local pages, the new battle's defaults and an\n"
    "                           \"options.txt\" with the default settings.\n"
    "                           The stamp \"kit.stamp\" records what the kit wrote. A file\n"
    "                           of the kit is written only when it is missing, or when it\n"
    "                           is still as an earlier build of the kit wrote it and this\n"
    "                           build writes other bytes: a file someone changed (a saved\n"
    "                           battle, the settings) is kept and named as kept.\n"
    "                           --restore FILE writes the kit's own FILE (a path relative\n"
    "                           to GAME_FOLDER, '/' between folders) whatever stands there.\n"
    "                           Saved games and scenarios of one's own are never touched.\n"
    "                           Prints the files it writes.\n"
    "  registry                 make the game's keys in the user's registry\n"
    "                           ($XDG_CONFIG_HOME/vostrel/registry, else\n"
    "                           ~/.config/vostrel/registry): the product key with its EMG\n"
    "                           key, and each setting of the update check and the ladder\n"
    "                           reports it lacks, with its default. Values already there\n"
    "                           stay. Prints the file when it writes it.\n"
    "A file or folder that cannot be written stops the command with status 1 and the\n"
    "message \"vostrel-kit: cannot write PATH: REASON\", the system's reason.\n";

// Names the files written, then the notice, then what stopped the command,
// if anything.
int reportWritten(const std::vector<std::string>& written, const std::string& notice, const std::string& failure) {
  // The list comes first even when the command failed, because those files are on disk all the
  // same. It goes to standard output and the failure to standard error, so a script can read the
  // names alone.
  for (const std::string& file : written) std::cout << file << "\n";
  // Printed as it is, so a notice must bring its own line end; an empty one prints nothing.
  std::cout << notice;
  if (!failure.empty()) {
    std::cerr << "vostrel-kit: " << failure << "\n";
    return kWriteError;
  }
  return 0;
}

struct GameFolderCommand {
  std::string gameFolder;
  // When empty, the whole folder is healed; otherwise these files are restored instead.
  std::vector<std::string> restore;
};

// "[--restore FILE]... GAME_FOLDER"; none for anything else. "--help" is an
// option, not a folder to write; a folder whose name starts with a dash is
// given as "./-name".
std::optional<GameFolderCommand> parseGameFolderCommand(const std::vector<std::string>& arguments) {
  GameFolderCommand command;
  size_t at = 0;
  // Takes pairs for as long as a word follows "--restore". For "--restore a.txt game" the position
  // goes from 0 to 2 and "game" is left as the folder. For "--restore game" the pair uses up both
  // words, no folder is left and the result is none.
  for (; at + 1 < arguments.size() && arguments[at] == "--restore"; at += 2) {
    command.restore.push_back(arguments[at + 1]);
  }
  // Exactly one word must be left. The count is tested first, so an empty list is refused before
  // its first word is read. A lone "--restore" passes the count but is refused for its dash.
  if (at + 1 != arguments.size() || arguments[at].starts_with('-')) return std::nullopt;
  command.gameFolder = arguments[at];
  return command;
}

// A save a kill cut short is finished or undone before the kit reads the
// folder; one it cannot finish here is named.
void finishInterruptedSaves(const std::string& gameFolder) {
  // Notices do not stop the command; the work on the folder goes ahead after them.
  for (const std::string& notice : vostrel::platform::finishInterruptedWrites(gameFolder)) {
    std::cerr << "vostrel-kit: " << notice << "\n";
  }
}

int makeGameFolderWhole(const GameFolderCommand& command) {
  // Has to come before the repair, which decides what to write by what it finds in the folder.
  finishInterruptedSaves(command.gameFolder);
  // Both calls give the same kind of result, so the report below serves either.
  const vostrel::kit::GameFolderRepair repair =
      command.restore.empty() ? vostrel::kit::healGameFolder(command.gameFolder)
                              : vostrel::kit::restoreKitFiles(command.gameFolder, command.restore);
  return reportWritten(repair.written, vostrel::kit::keptFilesNotice(repair), repair.failure);
}

// Works like makeGameFolderWhole but has no restore list, so a changed file can only be kept here.
int writeDemoBattle(const std::string& gameFolder) {
  finishInterruptedSaves(gameFolder);
  const vostrel::kit::GameFolderRepair repair = vostrel::kit::healDemoBattle(gameFolder);
  return reportWritten(repair.written, vostrel::kit::keptFilesNotice(repair), repair.failure);
}

int makeRegistryKeys() {
  std::vector<std::string> written;
  // The list is filled during the call and reported even when a failure text comes back. There is
  // no notice of kept files for the registry.
  const std::string failure = vostrel::kit::writeInstallationRegistry(written);
  return reportWritten(written, {}, failure);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The exact count is part of each test, so a command with a word too many falls through to the
  // usage text instead of running with part of its arguments.
  if (arguments.size() == 1 && arguments[0] == "registry") return makeRegistryKeys();
  // This command does not go through parseGameFolderCommand, so the dash is tested here:
  // "demo-battle --help" must not create a folder of that name.
  if (arguments.size() == 2 && arguments[0] == "demo-battle" && !arguments[1].starts_with('-')) {
    return writeDemoBattle(arguments[1]);
  }
  if (!arguments.empty() && arguments[0] == "game-folder") {
    // The command's own name is dropped, so the parser sees only options and the folder.
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (const std::optional<GameFolderCommand> command = parseGameFolderCommand(rest)) {
      return makeGameFolderWhole(*command);
    }
  }
  // Reached without arguments, with an unknown command, or when a known one has the wrong
  // arguments.
  std::cerr << kUsage;
  return kUsageError;
}
