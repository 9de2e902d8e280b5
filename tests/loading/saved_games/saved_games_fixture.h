#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "data/game_database.h"
#include "data/movement_cost_grid.h"
#include "gfx/system/display_layout.h"
#include "kit/demo_battle/demo_battle.h"
#include "loading/saved_games/save_load_state.h"
#include "loading/saved_view_origin.h"
#include "rules/dice.h"
#include "rules/map/movement/move_cost_grid.h"
#include "loading/scenario_folders_fixture.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {

// The demo battle (40 x 30 hexes) saved as a scenario of its own and loaded
// from there, since a save is read over its scenario's files; the test's
// folder is the program folder, the layout 1024 x 768 and the dice take no
// seed from the clock.
class SavedGamesTest : public ScenarioFoldersTest {
protected:
  void SetUp() override {
    ScenarioFoldersTest::SetUp();
    resetSaveState();
    kit::buildDemoBattle();
    saveAsScenario(true);
    ASSERT_TRUE(loadSaved(true, kWholeBattleMap));
    resizeMoveGrid(kit::kDemoMapColumns, kit::kDemoMapRows);
    setMoveGridStale();
    folders().programFolder = kit::programPath(temp.path());
    diceGenerator().diceNeedsSeed = false;
    seedDice(11);
  }
  void TearDown() override {
    resetSaveState();
    ScenarioFoldersTest::TearDown();
  }

  static void resetSaveState() {
    saveLoadState() = SaveLoadState{};
    displayLayout = kDisplayLayout1024x768;
    int16_t column = 0;
    int16_t row = 0;
    takeSavedViewOrigin(column, row, true);
  }

  std::filesystem::path at(std::string_view relative) const { return temp.path() / relative; }
  std::string bytesAt(std::string_view relative) const { return readWholeFile(at(relative)); }

  // Overwrites bytes of a file in place.
  void patch(std::string_view relative, size_t offset, std::string_view bytes) const {
    std::string contents = bytesAt(relative);
    ASSERT_LE(offset + bytes.size(), contents.size());
    contents.replace(offset, bytes.size(), bytes);
    writeAt(relative, contents);
  }

  void writeAt(std::string_view relative, std::string_view contents) const {
    std::filesystem::remove(at(relative));
    temp.writeFile(relative, contents);
  }

};

}  // namespace vostrel::test
