// Reads a hostile save over a game of the kit's demo battle in play, in the
// way the first byte chooses (harness/fuzz_inputs.h), and checks that a refused file
// changes nothing: the whole data set, the game being in play, and the
// replay folder's scripts and saves stay as they were. A replay whose start
// save is refused must end at once with the game back and in play.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_database.h"
#include "harness/demo_replay_turns.h"
#include "harness/fuzz_inputs.h"
#include "harness/fuzz_support.h"
#include "loading/saved_games/game_loader.h"
#include "loading/saved_games/save_paths.h"
#include "loading/saved_games/saved_game_body.h"
#include "loading/saved_games/saved_games.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"
#include "rules/map/game_in_play.h"
#include "rules/orders/replay/replay.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/saved_game_services.h"

namespace {

using namespace vostrel;
using Bytes = std::vector<uint8_t>;
using fuzz::HostileLoad;

const std::string kInputName = "Input";
constexpr size_t kMostReplayFileBytes = 64u << 20;

// What the replay folder holds before each input: the pair of the first
// recorded turn and a turn being built.
struct ReplayFolder {
  Bytes replayScript, replaySave, buildScript, buildSave;
  bool operator==(const ReplayFolder&) const = default;
};

std::optional<Bytes> replayFile(std::string_view name) {
  return platform::readWholeHostFile(platform::toHostPath(replayFilePath(name)), kMostReplayFileBytes);
}

void writeReplayFile(std::string_view name, std::span<const uint8_t> bytes) {
  if (!platform::writeWholeHostFile(platform::toHostPath(replayFilePath(name)), bytes)) std::abort();
}

ReplayFolder replayFolderNow() {
  return {replayFile(kReplayScriptFile).value_or(Bytes{}), replayFile(kReplaySaveFile).value_or(Bytes{}),
          replayFile(kBuildScriptFile).value_or(Bytes{}), replayFile(kBuildSaveFile).value_or(Bytes{})};
}

const ReplayFolder& startingReplayFolder() {
  static const ReplayFolder folder = [] {
    const fuzz::RecordedTurn& first = fuzz::recordedDemoTurns().front();
    const std::string_view building = "the turn being built";
    const Bytes built(building.begin(), building.end());
    return ReplayFolder{first.script, first.startSave, built, built};
  }();
  return folder;
}

void writeReplayFolder(const ReplayFolder& folder) {
  writeReplayFile(kReplayScriptFile, folder.replayScript);
  writeReplayFile(kReplaySaveFile, folder.replaySave);
  writeReplayFile(kBuildScriptFile, folder.buildScript);
  writeReplayFile(kBuildSaveFile, folder.buildSave);
}

void writeSave(int16_t kind, std::span<const uint8_t> bytes) {
  const std::optional<std::string> path = savedGameReadPath(kInputName, kind);
  if (!path || !createSaveKindFolder(kind) || !platform::writeWholeFile(*path, bytes)) std::abort();
}

void refusedLoadChangedNothing(const GameGlobals& before, const ReplayFolder& folder) {
  if (!(gameGlobals() == before) || !isGameInPlay() || !(replayFolderNow() == folder)) std::abort();
}

// What a save holds of each hex: the rest is derived again on every load.
bool sameSavedHexes(const HexMap& now, const HexMap& before) {
  constexpr size_t kSavedWords = kSavedHexBytes / 2;
  const auto sameCell = [](const HexCell& a, const HexCell& b) {
    return std::equal(a.words.begin(), a.words.begin() + kSavedWords, b.words.begin());
  };
  return std::equal(now.begin(), now.end(), before.begin(), before.end(),
                    [&](const std::vector<HexCell>& a, const std::vector<HexCell>& b) {
                      return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameCell);
                    });
}

// The replay over a hostile start save: when it does not load, the replay
// is over before it began and the game is back, as the return save holds it.
void replayOver(std::span<const uint8_t> startSave, const GameGlobals& before) {
  writeReplayFile(kReplaySaveFile, startSave);
  startReplay();
  if (replayState().replayActive != 0) {
    endReplay();
    return;
  }
  const GameDatabase& now = gameDatabase();
  const bool back = gameState() == before.gameState && now.units == before.database.units &&
                    now.countries == before.database.countries && now.history == before.database.history &&
                    sameSavedHexes(now.hexMap, before.database.hexMap);
  if (!back || !isGameInPlay()) std::abort();
}

void load(HostileLoad how, std::span<const uint8_t> file, const GameGlobals& before, const ReplayFolder& folder) {
  switch (how) {
    case HostileLoad::PlayerSave:
      writeSave(kSaveKindPlayer, file);
      if (loadGame(kInputName, kSaveKindPlayer, false, true) == 0) refusedLoadChangedNothing(before, folder);
      break;
    case HostileLoad::EmailTurnFile:
      writeSave(kSaveKindEmail, file);
      if (loadGame(kInputName, kSaveKindEmail, false, true) == 0) refusedLoadChangedNothing(before, folder);
      break;
    case HostileLoad::EmailGameWithScenario: {
      writeSave(kSaveKindEmail, file);
      // The loader works from the program folder; the corpus paths are the fuzzer's.
      const std::filesystem::path workingFolder = std::filesystem::current_path();
      const int16_t result = loadGameWithScenario(kSaveKindEmail, kInputName, 0, false, false);
      std::filesystem::current_path(workingFolder);
      // The scenario check keeps what the peek read, for its retry.
      if (result == kNothingPlayable) refusedLoadChangedNothing(before, folder);
      break;
    }
    case HostileLoad::ReplayStartSave:
      replayOver(file, before);
      break;
  }
}

}  // namespace

// Playing the demo battle to its recorded turns takes seconds: it is done
// before the first input, outside the time each input is allowed.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::demoGameInPlay();
  startingReplayFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<fuzz::SelectedInput> input = fuzz::splitSelector(data, size);
  if (!input) return 0;
  const ReplayFolder& folder = startingReplayFolder();
  const GameGlobals& inPlay = fuzz::demoGameInPlay();
  gameGlobals() = inPlay;
  fuzz::resetOrderRoad();
  installSavedGameFiles(true);
  setGameInPlay(true);
  writeReplayFolder(folder);
  load(fuzz::hostileLoad(input->selector), input->rest, inPlay, folder);
  installSavedGameFiles(false);
  fuzz::resetOrderRoad();
  setGameInPlay(false);
  return 0;
}
