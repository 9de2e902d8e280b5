/*
 * Sets up the folders for a run with a command line, then tries to unpack the received game. The
 * program folder comes first, because the archive set, the current folder and the save folders
 * follow from it. Success records the name for the later load; both kinds of failure end in the
 * same pending prompt.
 */
#include "shell/start_up/start_up_email.h"

#include <string>

#include "data/game_database.h"
#include "gfx/archives/archive_set.h"
#include "loading/saved_games/saved_games.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "rules/front_end_services.h"
#include "shell/start_up/command_line.h"
#include "shell/options/options_file.h"
#include "shell/shell_seams.h"
#include "shell/shell_state.h"

namespace vostrel {

bool prepareCommandLineGame(PictureArchiveSet& archives) {
  std::string& commandLine = startupInfo().commandLine;
  commandLine = lowerCased(commandLine);
  const std::string emailFolder = emailFolderOf(commandLine);
  if (!startupInfo().executablePath.empty()) {
    folders().programFolder = programFolderOfExecutable(startupInfo().executablePath);
  }
  archives.setArchiveGameFolder(folders().programFolder);
  readOptions();
  const std::string name = emailNameOf(commandLine);
  // Start-up later opens its definition files by bare name, so they are looked for here.
  platform::changeFolder(folders().programFolder);
  createSaveFolders();
  // The name is put into save and game paths: a folder in it could reach
  // outside them.
  const bool usableName = platform::isSingleComponentName(name);
  if (usableName) emailGames().setEmailGameFile(emailFolder, name);
  if (usableName && emailGames().openReceivedEmailFile(emailFolder, name)) {
    emailStartFile() = name;
    return true;
  }
  frontEnd().setStartScreenPromptPending(1);
  return false;
}

}  // namespace vostrel
