#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "data/game_database.h"
#include "data/serializers/data_stream.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/saved_game_services.h"
#include "loading/saved_games/save_load_state.h"
#include "loading/saved_games/saved_game_body.h"
#include "loading/scenario_folders_fixture.h"

namespace vostrel::test {

// The demo battle saved as a scenario of its own and loaded from there, so a
// body read can read its units and formations again; the program folder is
// the test's folder, with its replay folder. The turns have begun, so a write
// keeps the force options.
class SavedGameBodyTest : public ScenarioFoldersTest {
protected:
  void SetUp() override {
    ScenarioFoldersTest::SetUp();
    saveLoadState() = SaveLoadState{};
    kit::buildDemoBattle();
    saveAsScenario(true);
    ASSERT_TRUE(loadSaved(true, kWholeBattleMap));
    folders().programFolder = temp.path().string();
    temp.makeFolder("ReplayGame");
    activeScenario().prepared = 1;
    gameState().turn = 3;
    gameState().sideToMove = 2;
  }
  void TearDown() override {
    saveLoadState() = SaveLoadState{};
    ScenarioFoldersTest::TearDown();
  }

  static std::vector<uint8_t> writeBody(int16_t kind) {
    DataStream out = DataStream::writer();
    writeSavedGameBody(out, kind);
    EXPECT_FALSE(out.failed());
    return out.written();
  }

  static std::vector<uint8_t> writeHeader(int16_t kind) {
    DataStream out = DataStream::writer();
    serializeSaveHeader(out, kind);
    return out.written();
  }

  // Reads a whole body as the loader does: the header, then the state, and
  // the replay pair an e-mail body carries once the body was read.
  static bool readBody(const std::vector<uint8_t>& bytes, int16_t kind, bool headOnly = false) {
    DataStream in = DataStream::reader(bytes);
    serializeSaveHeader(in, kind);
    CarriedReplayPair carried;
    const bool read = serializeGameState(in, kind, headOnly, &carried) && !in.failed();
    if (read && kind == kSaveKindEmail) layDownReplayPair(carried);
    return read;
  }

  static void addHistoryEvents() {
    HistoryLog& history = gameDatabase().history;
    history.events = {{.turn = 1, .side = 1, .eventType = 5, .column = 12, .row = 14, .unitIndex = 3},
                      {.turn = 2, .side = 2, .eventType = 1, .column = 20, .row = 8, .unitIndex = 40}};
    history.eventCount = 2;
    history.combatCount = 1;
  }

  static size_t historyBytes() { return 30 + 9 * gameDatabase().history.events.size(); }
};

}  // namespace vostrel::test
