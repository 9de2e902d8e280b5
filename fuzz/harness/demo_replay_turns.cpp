/*
 * Builds, once per process, the demo battle states that fuzz targets start from, each kept in a
 * function-local static. They depend on one another in one direction: the loaded battle is played
 * to record side turns, and the last turn kept supplies the save for the game in play. Building
 * any of them changes the globals, so a caller assigns the returned state to gameGlobals() before
 * using it.
 */
#include "demo_replay_turns.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "autoplay/autoplay_game.h"
#include "fuzz_inputs.h"
#include "fuzz_support.h"
#include "kit/demo_battle/demo_battle.h"
#include "loading/saved_games/saved_games.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"
#include "rules/dice.h"
#include "rules/front_end_services.h"
#include "rules/map/marks/combat_hex_mark.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/replay/replay_script_reader.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/records/battle_record.h"
#include "rules/saved_game_services.h"

namespace vostrel::fuzz {

namespace {

constexpr uint32_t kGameSeed = 11;
// Enough side turns for the sides to meet and fight.
constexpr int kSideTurnsPlayed = 14;

std::vector<uint8_t> replayFileBytes(std::string_view name) {
  constexpr size_t kMostBytes = 64u << 20;
  return platform::readWholeHostFile(platform::toHostPath(replayFilePath(name)), kMostBytes)
      .value_or(std::vector<uint8_t>{});
}

bool holdsABattle(const std::vector<uint8_t>& script) {
  size_t offset = 0;
  // Steps by each record's own size; a script that stops being readable counts as having no battle
  // beyond that point.
  while (const std::optional<ScriptRecord> record = readScriptRecord(script, offset)) {
    if (record->code == kOrderResolveCombat) return true;
    offset += record->size;
  }
  return false;
}

// The first recorded turn, whatever it holds, then the first turns with a battle.
std::vector<RecordedTurn> recordTurns() {
  gameGlobals() = demoBattleLoaded();
  resetDice();
  // A reference to the front end's own choices, which is why they are cleared again after the
  // game.
  SideOptionBlocks& choices = frontEnd().gameStartChoices();
  choices[kSideAxis][kOptionAlwaysVisible] = 1;
  choices[kSideAllied][kOptionAlwaysVisible] = 1;
  std::vector<RecordedTurn> turns;
  const autoplay::SideTurnHooks hooks{
      .beforeOrders = [](int16_t, int16_t) { beginTurnRecording(); },
      .beforeHandOver =
          [&](int16_t, int16_t) {
            // Both files are copied before endTurnRecording, so nothing it does to them can affect
            // the turn kept.
            RecordedTurn turn{replayFileBytes(kBuildSaveFile), replayFileBytes(kBuildScriptFile)};
            endTurnRecording();
            // An empty script, which a missing file also gives, does not count as the first turn,
            // so the next one is tried. Fewer than kDemoReplayTurnCount turns may result.
            const bool wanted = turns.empty() ? !turn.script.empty() : holdsABattle(turn.script);
            if (wanted && turns.size() < kDemoReplayTurnCount) turns.push_back(std::move(turn));
          },
  };
  autoplay::playWholeGame(kGameSeed, hooks, kSideTurnsPlayed);
  choices = {};
  resetDice();
  if (turns.empty()) std::abort();
  return turns;
}

}  // namespace

const GameGlobals& demoBattleLoaded() {
  static const GameGlobals loaded = [] {
    const std::filesystem::path game = scratchFolder() / "demo-game";
    std::string failure;
    if (!kit::writeDemoGameFolder(game).written || !autoplay::loadDemoScenario(game.string(), "", failure)) {
      std::abort();
    }
    return gameGlobals();
  }();
  return loaded;
}

const std::vector<RecordedTurn>& recordedDemoTurns() {
  static const std::vector<RecordedTurn> turns = recordTurns();
  return turns;
}

const GameGlobals& demoGameInPlay() {
  static const GameGlobals inPlay = [] {
    // Recording comes first because it plays on the globals; the assignment below then puts back
    // the loaded battle for the save to be read over. back() is valid, as recordTurns aborts when
    // it has no turn.
    const RecordedTurn& turn = recordedDemoTurns().back();
    gameGlobals() = demoBattleLoaded();
    createSaveFolders();
    const std::optional<std::string> path = savedGameReadPath("InPlay", kSaveKindReplay);
    if (!path || !platform::writeWholeFile(*path, turn.startSave) ||
        loadGame("InPlay", kSaveKindReplay, false, true) == 0) {
      std::abort();
    }
    platform::deleteFile(*path);
    return gameGlobals();
  }();
  return inPlay;
}

// Called before and after an input, beside assigning gameGlobals(), so that an order or replay
// broken off halfway does not carry over into the next.
void resetOrderRoad() {
  currentOrderState() = {};
  turnScriptState() = {};
  replayState() = {};
  resetBattleState();
  forgetCombatHexMark();
}

}  // namespace vostrel::fuzz
