/*
 * Puts a battle on the main screen around a target hex with six neighbours on the map, so that
 * derived tests start from a known position. Setup clears the shared state, finds the target,
 * levels and empties its neighbours, fills in the battle state and only then opens the main
 * screen. Tests add attackers through enterAttacker and open the battle panel themselves. All this
 * state is global, so it is cleared both before and after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "../screen/main_screen_fixture.h"
#include "data/game_database.h"
#include "game/battle/battle_setup_panel.h"
#include "game/battle/battle_setup_state.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/records/battle_record.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::test {

// The demo battle on the main screen, layout 0, with a battle set up by hand on a hex
// whose six neighbours lie inside the play area and are held ground, so
// that a test decides alone where attackers stand.
class BattleSetupTest : public MainScreenTest {
protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // setup would go on with a half-built screen.
    if (HasFatalFailure()) return;
    forget();
    ASSERT_TRUE(findInlandTarget());
    for (const NeighbourHex& hex : neighbours_) {
      // The pointer is not null here, because findInlandTarget accepts a target only when all its
      // neighbours have a cell.
      HexCell& cell = *hexAt(gameDatabase().hexMap, hex.column, hex.row);
      setHexField(cell, kTerrain, 1);
      setHexField(cell, kControl, 1);
      // Emptying the slots removes the demo battle's own units from around the target.
      for (int slot = 0; slot < kUnitSlotCount; ++slot) setUnitSlot(cell, slot, kNoIndex);
    }
    BattleState& battle = battleState();
    battle.selectedBattleCol = targetColumn_;
    battle.selectedBattleRow = targetRow_;
    battle.battlePanelOpen = 1;
    battle.currentBattle.targetCol = targetColumn_;
    battle.currentBattle.targetRow = targetRow_;
    openMainScreen();
  }

  void TearDown() override {
    // Runs before the base teardown, while what the base set up is still there.
    forget();
    MainScreenTest::TearDown();
  }

  static void forget() {
    forgetMainScreen();
    resetBattleState();
    battleSetupState() = BattleSetupState{};
    panelRefreshState().requests.fill(0);
    setPanelStackMove(nullptr);
  }

  static BattleRecord& battle() { return battleState().currentBattle; }

  // Enters `unit` as attacker `entry` standing in the target's neighbour in `direction`.
  void enterAttacker(size_t entry, int16_t unit, int direction, bool committed = false, bool eligible = true) {
    // Only the battle record is written: the unit is not placed in the neighbour's map cell.
    // Entering the same index again overwrites the earlier attacker, which tests use to vary one
    // entry.
    BattleAttackerEntry& attacker = battle().attackers[entry];
    attacker.unit = unit;
    attacker.col = static_cast<uint8_t>(neighbour(direction).column);
    attacker.row = static_cast<uint8_t>(neighbour(direction).row);
    setBits(attacker.flags, kAttackerCommitted, committed ? 1 : 0);
    setBits(attacker.flags, kAttackerEligible, eligible ? 1 : 0);
  }

  const NeighbourHex& neighbour(int direction) const { return neighbours_[static_cast<size_t>(direction)]; }
  HexCell& neighbourCell(int direction) const {
    return *hexAt(gameDatabase().hexMap, neighbour(direction).column, neighbour(direction).row);
  }

  RecordingScreen screen_;
  int16_t targetColumn_ = -1;
  int16_t targetRow_ = -1;
  NeighbourList neighbours_{};

private:
  // Takes the first fitting hex, column by column. On success neighbours_ holds that hex's
  // neighbours, since the list is refilled for each candidate; on failure the target stays at -1.
  bool findInlandTarget() {
    for (int16_t column = 2; column < 40; ++column) {
      for (int16_t row = 2; row < 30; ++row) {
        listNeighbourHexes(column, row, neighbours_);
        bool inside = true;
        for (const NeighbourHex& hex : neighbours_) {
          // A column of -1 marks a neighbour that does not exist, and it is tested first so that
          // hexAt is not asked for it.
          inside = inside && hex.column != -1 && hexAt(gameDatabase().hexMap, hex.column, hex.row) != nullptr;
        }
        if (!inside) continue;
        targetColumn_ = column;
        targetRow_ = row;
        return true;
      }
    }
    return false;
  }
};

}  // namespace vostrel::test
