/*
 * Builds a small map with one river hexside between (3, 3) and (3, 2), puts the bridge record and
 * the unit state around it, and gives tests short accessors to read the result. SetUp builds the
 * default Crossing; a test that needs another one calls build again, which replaces the map and
 * clears the order, undo, bridge action, worker pick and dice state. All of that state is global,
 * so TearDown clears it for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/bridges/bridge_actions.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "session/network_session.h"
#include "support/games/small_map_builder.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {

// A river along the north side of (3, 3), toward (3, 2), optionally crossed by
// a bridge. Units 0 and 1 are side-1 units on (3, 3) that may act; unit 2 is
// an enemy, far away unless it stands alongside on (4, 3).
struct Crossing {
  SmallMapSide river = SmallMapSide::kMinorRiver;
  bool bridge = true;
  bool enemyAlongside = false;
  uint8_t leadType = kUnitTypeCombat;
  uint8_t secondType = kUnitTypeCombat;
};

inline constexpr int kNearColumn = 3;
inline constexpr int kNearRow = 3;
inline constexpr int kFarColumn = 3;
inline constexpr int kFarRow = 2;

class BridgeWorkTest : public ::testing::Test {
protected:
  void SetUp() override { build({}); }
  void TearDown() override {
    currentOrderState() = {};
    undoSnapshot() = {};
    bridgeActionRecord() = {};
    resetBridgeWorkerPicks();
    resetDice();
    resetGameGlobals();
  }

  void build(const Crossing& crossing) {
    SmallMapLayout layout;
    layout.hexsides = {{kNearColumn, kNearRow, kDirectionNorth, crossing.river}};
    // A second entry for the same hexside, so the side carries the river and the bridge together.
    if (crossing.bridge) layout.hexsides.push_back({kNearColumn, kNearRow, kDirectionNorth, SmallMapSide::kBridge});
    layout.units = {{.side = 1, .unitType = crossing.leadType, .column = kNearColumn, .row = kNearRow, .steps = 2},
                    {.side = 1, .unitType = crossing.secondType, .column = kNearColumn, .row = kNearRow},
                    {.side = 2, .column = crossing.enemyAlongside ? 4 : 7, .row = crossing.enemyAlongside ? 3 : 7}};
    buildSmallMap(layout);
    gameDatabase().bridges.clear();
    if (crossing.bridge) {
      BridgeRecord bridge;
      bridge.endColumn = kNearColumn;
      bridge.endRow = kNearRow;
      bridge.hexside = kDirectionNorth;
      bridge.endColumn2 = kFarColumn;
      bridge.endRow2 = kFarRow;
      bridge.hexside2 = kDirectionSouth;
      bridge.blowChance = 3;
      gameDatabase().bridges = {bridge};
    }
    for (UnitRecord& unit : gameDatabase().units) unit.canAct = 1;
    // Comes after the bridge list is filled or left empty, so that the recomputation works on this
    // crossing's records.
    recomputeBridgeHexsides(false);
    constructNetworkSession({});
    currentOrderState() = {};
    undoSnapshot() = {};
    bridgeActionRecord() = {};
    resetBridgeWorkerPicks();
    resetDice();
    // With the flag off the dice take no seed of their own, and the fixed seed after it makes the
    // rolls repeat from run to run.
    diceGenerator().diceNeedsSeed = false;
    seedDice(1);
  }

  static UnitRecord& unit(int index) { return gameDatabase().units[static_cast<size_t>(index)]; }
  // Only valid after a build with a bridge; otherwise the list is empty.
  static BridgeRecord& bridge() { return gameDatabase().bridges[0]; }
  static HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }
  static uint16_t hexsideWord(int column, int row, int direction) {
    return cell(column, row).words[static_cast<size_t>(kHexsidesWord + direction)];
  }
  // The hexside is stored once per bank, north of (3, 3) and south of (3, 2), so a change must
  // reach both words to count.
  static bool bothBanksHave(uint16_t bit) {
    return (hexsideWord(kNearColumn, kNearRow, kDirectionNorth) & bit) != 0 &&
           (hexsideWord(kFarColumn, kFarRow, kDirectionSouth) & bit) != 0;
  }

  // The stack of the listed units on (3, 3), every one of them moving.
  static StackMoveRecord stackOf(std::initializer_list<int16_t> units) {
    // Slots beyond the listed units keep the record's default values.
    StackMoveRecord stack;
    size_t slot = 0;
    for (const int16_t index : units) {
      stack.units[slot] = index;
      stack.movingUnits[slot] = index;
      ++slot;
    }
    stack.startCol = kNearColumn;
    stack.startRow = kNearRow;
    return stack;
  }

  // Stores the stack and the river side in the action record, as the state a bridge order would
  // continue from.
  static void keepStack(std::initializer_list<int16_t> units) {
    bridgeActionRecord().stack = stackOf(units);
    bridgeActionRecord().hexside = kDirectionNorth;
  }

  RecordingMapView view;
  RecordingGamePanels panels;
  RecordingSound sound;
  RecordingSession session;
};

}  // namespace vostrel::test
