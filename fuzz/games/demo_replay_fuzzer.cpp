// Plays a hostile replay script over the start save of a recorded side turn
// of the kit's demo battle, through the replay panel's start, tick and end:
// the first byte chooses the turn and the mode (harness/fuzz_inputs.h), the rest is
// "ReplayScript.dat".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/game_database.h"
#include "harness/demo_replay_turns.h"
#include "harness/fuzz_inputs.h"
#include "harness/fuzz_support.h"
#include "loading/saved_games/saved_games.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"
#include "rules/dice.h"
#include "rules/map/movement/move_animation.h"
#include "rules/orders/replay/replay.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/replay/turn_script.h"

namespace {

using namespace vostrel;

// Far more ticks than a script within libFuzzer's input sizes has records.
constexpr int kMostTicks = 1 << 16;
// A walk longer than its route's 248 steps of 12 picture steps is stuck.
constexpr int kMostAnimationSteps = 4096;

void writeReplayFile(std::string_view name, std::span<const uint8_t> bytes) {
  if (!platform::writeWholeHostFile(platform::toHostPath(replayFilePath(name)), bytes)) std::abort();
}

// Runs the replay in `mode` to its end, pressing the mode's button again
// whenever it pauses, and then ends it.
void playReplay(int16_t mode) {
  startReplay();
  if (replayState().replayActive == 0) return;
  int32_t offsetAtPress = -1;
  for (int tick = 0; tick < kMostTicks; ++tick) {
    if (replayState().mode == 0) {
      // A pause where the last press got no further is the script's end.
      if (replayState().fileOffset == offsetAtPress) break;
      offsetAtPress = replayState().fileOffset;
      setReplayMode(mode);
    }
    replayTick();
    for (int step = 0; step < kMostAnimationSteps && stepMoveAnimation() != 0; ++step) {
    }
  }
  endReplay();
}

}  // namespace

// Recording the turns plays the demo battle through: seconds, taken before the
// first input rather than out of the time each input is allowed.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::recordedDemoTurns();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<fuzz::SelectedInput> input = fuzz::splitSelector(data, size);
  if (!input) return 0;
  const std::vector<fuzz::RecordedTurn>& turns = fuzz::recordedDemoTurns();
  const fuzz::DemoReplayRun run = fuzz::demoReplayRun(input->selector);
  gameGlobals() = fuzz::demoBattleLoaded();
  fuzz::resetOrderRoad();
  diceGenerator().diceNeedsSeed = false;
  seedDice(1);
  installSavedGameFiles(true);
  // Fewer turns with a battle than the selector counts on: the choice wraps round.
  writeReplayFile(kReplaySaveFile, turns[run.turn % turns.size()].startSave);
  writeReplayFile(kReplayScriptFile, input->rest);
  playReplay(run.mode);
  installSavedGameFiles(false);
  fuzz::resetOrderRoad();
  return 0;
}
