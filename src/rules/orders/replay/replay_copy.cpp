#include "rules/orders/replay/replay_copy.h"

#include "platform/files/file_system.h"
#include "rules/orders/replay/turn_script.h"

namespace vostrel {

void copyBuildFilesToReplay() {
  endTurnRecording();
  // Each copy replaces its target whole or leaves it as it was; a missing
  // recording leaves the previous pair in place.
  platform::copyFile(replayFilePath(kBuildSaveFile), replayFilePath(kReplaySaveFile));
  platform::copyFile(replayFilePath(kBuildScriptFile), replayFilePath(kReplayScriptFile));
}

}  // namespace vostrel
