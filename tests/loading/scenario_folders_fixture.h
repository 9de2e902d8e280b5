#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <cctype>
#include <string>
#include <string_view>

#include "data/files/battle_data_file.h"
#include "data/game_database.h"
#include "loading/scenario_loading.h"
#include "editor/scenario_save.h"
#include "rules/map/game_in_play.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {

// A battle folder "Battle" in a fresh folder, holding its scenario: the battle
// itself, or the scenario folder "Area" inside it. The data set is reset before
// and after each test.
class ScenarioFoldersTest : public ::testing::Test {
protected:
  void SetUp() override { resetAll(); }
  void TearDown() override { resetAll(); }

  static void resetAll() {
    resetGameGlobals();
    resetScenarioLoadedWord();
    setGameInPlay(false);
  }

  std::filesystem::path battlePath() const { return temp.path() / "Battle"; }
  std::filesystem::path scenarioPath(bool ownBattle) const { return ownBattle ? battlePath() : battlePath() / "Area"; }

  void pointFoldersAt(bool ownBattle) const {
    folders().battleFolder = battlePath().string();
    folders().scenarioFolder = scenarioPath(ownBattle).string();
  }

  // Saves the data set as the scenario. A battle that is its own scenario
  // holds its picture archive; a scenario of an area finds the battle's
  // description and pictures in the folder above.
  void saveAsScenario(bool ownBattle) const {
    std::filesystem::create_directories(scenarioPath(ownBattle));
    pointFoldersAt(ownBattle);
    saveScenarioData();
    if (!ownBattle) {
      folders().scenarioFolder = folders().battleFolder;
      writeBattleData();
      pointFoldersAt(false);
    }
    if (!std::filesystem::exists(battlePath() / "ScenarioPicts.qvr")) temp.writeFile("Battle/ScenarioPicts.qvr", "");
  }

  // A fresh data set loading the saved scenario.
  bool loadSaved(bool ownBattle, int windowMode) {
    resetAll();
    pointFoldersAt(ownBattle);
    return loadScenario(windowMode);
  }

  // Removes the data file of that name, whatever its ending and letter case.
  void removeDataFile(bool ownBattle, std::string_view baseName) const {
    for (const auto& entry : std::filesystem::directory_iterator(scenarioPath(ownBattle))) {
      std::string stem = entry.path().stem().string();
      std::string wanted(baseName);
      for (std::string* text : {&stem, &wanted}) {
        for (char& letter : *text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
      }
      if (stem == wanted) std::filesystem::remove(entry.path());
    }
  }

  TempFolder temp;
};

}  // namespace vostrel::test
