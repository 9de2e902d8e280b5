/*
 * Words the message prompts for a saved game that could not be loaded or written, each joining the
 * file's shown path to a reason: the loader's own for a load, the system's for a save.
 */
#include "shell/prompts/saved_game_prompts.h"

#include <optional>

#include "data/files/stored_paths.h"
#include "loading/saved_games/game_loader.h"
#include "loading/saved_games/saved_games.h"
#include "platform/system_error.h"
#include "shell/prompts/prompt.h"

namespace vostrel {

bool showLoadRefusalPrompt(const std::string& name, int16_t kind) {
  const std::string& why = gameLoadRefusal();
  const std::optional<std::string> path = savedGameReadPath(name, kind);
  if (why.empty() || !path) return false;
  showMessagePrompt("Load Failed", shownPathOf(*path) + ": " + why);
  return true;
}

void showSaveFailurePrompt(const std::string& name, int16_t kind) {
  // Read first, because working out the file's path below may make system calls that replace the
  // last error.
  const std::string reason = platform::systemErrorText(platform::lastSystemError());
  const std::string file = savedGameWriteTarget(withoutSaveEnding(name), kind);
  showMessagePrompt("Save Failed", shownPathOf(file) + ": " + reason);
}

}  // namespace vostrel
