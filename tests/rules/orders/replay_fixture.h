#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "platform/files/host_path.h"
#include "rules/dice.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_fixture.h"
#include "rules/orders/replay/replay.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/records/stack_move_record.h"
#include "rules/saved_game_services.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {

// Saves that keep the units and the game state in memory and leave an empty
// file of the save's name in the replay folder; a name in `refused` is
// neither written nor read, and one in `failsPartWay` gives its units and
// then fails, as a save cut short would leave them.
class MemorySavedGames : public SavedGameServices {
public:
  struct Saved {
    std::vector<UnitRecord> units;
    GameState state;
  };

  bool saveGameAs(const std::string& name, int kind, bool) override {
    if (kind != 4 || name == refused) return false;
    saves[name] = {gameDatabase().units, gameState()};
    std::filesystem::path file = std::filesystem::path(platform::toHostPath(replayFilePath(name + ".sav")));
    std::filesystem::create_directories(file.parent_path());
    writeWholeFile(file.string(), {});
    return true;
  }
  bool loadGame(const std::string& name, int kind) override {
    const auto saved = saves.find(name);
    if (kind != 4 || name == refused || saved == saves.end()) return false;
    gameDatabase().units = saved->second.units;
    if (name == failsPartWay) return false;
    gameState() = saved->second.state;
    loads.push_back(name);
    return true;
  }

  static void writeWholeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }

  std::map<std::string, Saved> saves;
  std::vector<std::string> loads;
  std::string refused;
  std::string failsPartWay;
};

// The order fixture with a replay folder in a fresh program folder, saves in
// memory and a script recorded through the turn script's own writer.
class ReplayTest : public OrderTest {
protected:
  void SetUp() override {
    OrderTest::SetUp();
    folders().programFolder = temp.path().string();
    temp.makeFolder("ReplayGame");
    installSavedGames(&saves);
    diceGenerator().diceNeedsSeed = false;
    seedDice(7);
  }
  void TearDown() override {
    installSavedGames(nullptr);
    OrderTest::TearDown();
  }

  std::filesystem::path replayFile(const char* name) const { return temp.path() / "ReplayGame" / name; }

  std::vector<uint8_t> fileBytes(const char* name) const {
    if (!std::filesystem::exists(replayFile(name))) return {};
    const std::string text = readWholeFile(replayFile(name));
    return {text.begin(), text.end()};
  }

  // Records the messages as a turn and hands them over as the replay script.
  void recordReplayScript(const std::vector<std::vector<uint8_t>>& messages) {
    turnScriptState() = {};
    turnScriptState().recording = 1;
    for (const std::vector<uint8_t>& message : messages) {
      appendTurnScript(message, message.size() - kNetworkHeaderBytes);
    }
    turnScriptState() = {};
    std::filesystem::rename(replayFile("BuildScript.dat"), replayFile("ReplayScript.dat"));
  }

  static std::vector<uint8_t> release(int16_t unitIndex) {
    return orderMessage(kOrderReleaseUnit, UnitOrderBody{.column = 3, .row = 4, .unitIndex = unitIndex, .value = 12});
  }

  // A move of unit 1 from (3, 4) one hex on, its step seen by the opponent or not.
  static std::vector<uint8_t> stackMove(bool stepHidden) {
    StackMoveRecord record;
    record.startCol = 3;
    record.startRow = 4;
    record.movingUnits[0] = 1;
    setBits(record.stackFlags, kRouteVisible, 1);
    record.route[0] = stepHidden ? 203 : 3;
    return orderMessage(kOrderStackMove, record);
  }

  static std::vector<uint8_t> fire(int16_t firingUnit) {
    BombardRecord record;
    record.firingUnit = firingUnit;
    record.targetCol = 4;
    record.targetRow = 4;
    record.targets[0].col = 4;
    record.targets[0].row = 4;
    return orderMessage(kOrderBombard, record);
  }

  // A battle at (4, 4) with the given numbers of attackers and defenders.
  static std::vector<uint8_t> battle(int attackers, int defenders) {
    BattleRecord record;
    clearBattleRecord(record);
    record.targetCol = 4;
    record.targetRow = 4;
    for (int i = 0; i < attackers; ++i) record.attackers[static_cast<size_t>(i)].unit = static_cast<int16_t>(i);
    for (int i = 0; i < defenders; ++i) record.defenders[static_cast<size_t>(i)].unit = static_cast<int16_t>(10 + i);
    return orderMessage(kOrderResolveCombat, record);
  }

  // Ticks until the replay pauses, at most `limit` ticks.
  static void tickUntilPaused(int limit = 50) {
    for (int i = 0; i < limit && replayState().mode != 0; ++i) replayTick();
  }

  TempFolder temp;
  MemorySavedGames saves;
};

}  // namespace vostrel::test
