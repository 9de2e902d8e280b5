#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "editor/scenario_variants.h"
#include "game/panels/panel_refresh_state.h"
#include "loading/scenario_loading.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/game_in_play.h"
#include "shell/prompts/prompt.h"
#include "support/files/temp_folder.h"
#include "support/games/kit_game_folder.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

// Every file below a folder by its path relative to it, with its bytes.
using FolderBytes = std::map<std::string, std::string>;

inline FolderBytes readFolderBytes(const std::filesystem::path& folder) {
  FolderBytes files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[std::filesystem::relative(entry.path(), folder).generic_string()] = readWholeFile(entry.path());
    }
  }
  return files;
}

// The files that one folder holds and the other lacks or holds otherwise.
inline std::vector<std::string> differingFiles(const FolderBytes& before, const FolderBytes& after) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : before) {
    const auto found = after.find(name);
    if (found == after.end() || found->second != bytes) names.push_back(name);
  }
  for (const auto& [name, bytes] : after) {
    if (!before.contains(name)) names.push_back(name);
  }
  return names;
}

// The demo battle of the game folder opened for editing as the start menu's
// "Edit Battle" opens it: a fresh data set on the whole battle map.
inline void openBattleForEditing(const std::filesystem::path& gameFolder) {
  resetGameGlobals();
  resetScenarioLoadedWord();
  resetScenarioVariant();
  const std::filesystem::path battle = gameFolder / "Scenarios" / "Brenndorf";
  folders().programFolder = gameFolder.string();
  folders().battleFolder = battle.string();
  folders().scenarioFolder = battle.string();
  ASSERT_TRUE(loadScenario(kWholeBattleMap)) << lastScenarioLoadFailure();
  recomputeBridgeHexsides(false);
  setGameInPlay(false);
}

// The kit's game folder, copied for the test alone, with its demo battle
// opened for editing.
class RoundTripTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(copyKitGameFolder(game_.path()), "");
    resetPromptState();
    resetMapPaintingTools();
    resetScenarioVariant();
    openForEditing();
  }
  void TearDown() override {
    resetPromptState();
    resetMapPaintingTools();
    resetScenarioVariant();
    panelRefreshState() = {};
    resetGameGlobals();
    resetScenarioLoadedWord();
  }

  const std::filesystem::path& gameFolder() const { return game_.path(); }
  std::filesystem::path battleFolder() const { return game_.path() / "Scenarios" / "Brenndorf"; }

  void openForEditing() { openBattleForEditing(game_.path()); }

  // The terrain tool armed with `terrain` and pressed over (column, row).
  static void paintTerrain(int16_t terrain, int16_t column, int16_t row) {
    mapToolChoice().armedTool = 19;
    mapToolChoice().selectedEntry = terrain;
    setPointerHex(column, row);
    applyMapTool();
  }

  static uint16_t terrainAt(int column, int row) {
    return hexField(*hexAt(gameDatabase().hexMap, column, row), kTerrain);
  }

private:
  TempFolder game_;
};

}  // namespace vostrel::test
