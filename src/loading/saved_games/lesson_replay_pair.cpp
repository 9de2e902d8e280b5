/*
 * Gives the replay folder a lesson's script and start save under that folder's own file names, or
 * empties it of replay files when the lesson lacks either one.
 */
#include "loading/saved_games/lesson_replay_pair.h"

#include "data/game_database.h"
#include "loading/saved_games/save_load_state.h"
#include "loading/saved_games/saved_game_body.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "rules/orders/replay/turn_script.h"

namespace vostrel {

void takeLessonReplayPair(const std::string& lessonName) {
  const FolderTexts& paths = folders();
  // With either folder unset there is nowhere sure to look, so the replay files stay as they are.
  if (paths.programFolder.empty() || paths.scenarioFolder.empty()) return;
  const std::string source = isLessonActive() != 0 ? platform::joinProgramPath(paths.programFolder, "Tutorial")
                                                   : paths.scenarioFolder;
  const std::string script = platform::joinProgramPath(source, "ReplayScript_" + lessonName + ".dat");
  const std::string save = platform::joinProgramPath(source, "ReplaySave_" + lessonName + ".sav");

  // A script replays from its own start save; one without the other is no replay.
  if (!platform::isFile(script) || !platform::isFile(save)) {
    deleteReplayTempFiles();
    return;
  }
  // The folder has to exist before the two copies are written into it.
  createReplayFolder();
  platform::copyFile(script, replayFilePath(kReplayScriptFile));
  platform::copyFile(save, replayFilePath(kReplaySaveFile));
}

}  // namespace vostrel
