#pragma once

#include <filesystem>

#include "data/game_database.h"
#include "gfx/system/display_layout.h"
#include "kit/scenario_builder.h"
#include "rules/dice.h"
#include "rules/formations/formation_rebuild.h"
#include "rules/map/display_switches.h"
#include "rules/map/game_in_play.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/records/battle_record.h"

namespace vostrel::test {

// The small scenario loaded as a game about to begin, its program folder
// `programFolder`, the display switches cleared and the dice seeded the same
// in every run.
inline void loadSmallScenarioGame(const std::filesystem::path& programFolder) {
  clearDisplaySwitches();
  kit::buildSmallScenario();
  rebuildFormationLinks(false);
  // Building the scenario resets the folders with the other globals.
  folders().programFolder = programFolder.string();
  diceGenerator().diceNeedsSeed = false;
  seedDice(11);
}

// Puts back what beginning the game changed.
inline void endSmallScenarioGame() {
  displayLayout = kDisplayLayout1024x768;
  setGameInPlay(false);
  resetBattleState();
  dropUndoSnapshot();
  resetGameGlobals();
  clearDisplaySwitches();
}

}  // namespace vostrel::test
