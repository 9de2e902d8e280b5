// Reads a saved game over the kit's demo battle: the input's first byte
// chooses how (harness/saved_game_input.h), the rest is the file.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "data/game_database.h"
#include "harness/demo_replay_turns.h"
#include "harness/fuzz_support.h"
#include "harness/saved_game_input.h"
#include "loading/saved_games/save_load_state.h"
#include "loading/saved_games/saved_games.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"

namespace {

using namespace vostrel;

}  // namespace

// Writing the kit's game folder and loading the demo battle takes seconds: it
// is done once, before the first input, and every input is read over a fresh
// copy, as a save is only ever read over its own scenario.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::demoBattleLoaded();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<fuzz::SelectedInput> input = fuzz::splitSelector(data, size);
  if (!input) return 0;
  gameGlobals() = fuzz::demoBattleLoaded();
  const fuzz::SavedGameRead read = fuzz::savedGameRead(input->selector);
  const std::string name = read.kind == kSaveKindFullPath ? folders().programFolder + "\\Input.sav" : "Input";
  const std::optional<std::string> path = savedGameReadPath(name, read.kind);
  if (!path) std::abort();
  std::filesystem::create_directories(std::filesystem::path(platform::toHostPath(*path)).parent_path());
  if (!platform::writeWholeFile(*path, input->rest)) std::abort();
  saveLoadState().lessonActive = read.lessonActive ? 1 : 0;
  loadGame(name, read.kind, read.peek, true);
  return 0;
}
