// Counts and replays a turn script over the kit's small scenario, or
// restores the secure copy of a turn's data: the first byte chooses
// (harness/replay_script_input.h), the rest is the file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "data/game_database.h"
#include "harness/fuzz_support.h"
#include "harness/replay_script_input.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"
#include "rules/map/movement/move_animation.h"
#include "rules/orders/replay/replay.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/orders/secure_turn_files.h"

namespace {

using namespace vostrel;

// A script can hold at most this many records of the shortest kind.
constexpr int kMostRecords = 1 << 16;
// A walk longer than its route's 248 steps of 12 picture steps is stuck.
constexpr int kMostAnimationSteps = 4096;

void writeProgramFile(const std::string& programPath, std::span<const uint8_t> bytes) {
  const std::filesystem::path file(platform::toHostPath(programPath));
  std::filesystem::create_directories(file.parent_path());
  platform::writeWholeHostFile(file.string(), bytes);
}

void replayWholeScript() {
  countReplayScript();
  replayState().replayActive = 1;
  replayState().mode = 1;
  for (int record = 0; record < kMostRecords; ++record) {
    const int16_t result = replayNextOrder();
    for (int step = 0; step < kMostAnimationSteps && stepMoveAnimation() != 0; ++step) {
    }
    if (result == 2) break;
  }
  replayState() = {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<fuzz::SelectedInput> input = fuzz::splitSelector(data, size);
  if (!input) return 0;
  fuzz::restoreSmallScenario();
  fuzz::clearScratchFolder();
  folders().programFolder = fuzz::scratchFolderPath();
  turnScriptState() = {};
  if (input->selector % 2 == fuzz::kReplayScriptInput) {
    writeProgramFile(replayFilePath(kReplayScriptFile), input->rest);
    replayWholeScript();
  } else {
    writeProgramFile(secureFilePath("Data.sav"), input->rest);
    restoreSecureReplayFiles();
  }
  return 0;
}
