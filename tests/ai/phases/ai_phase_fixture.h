/*
 * Builds a tiny game for tests of the computer player's phases and clears it away afterwards.
 * SetUp gives each test a map with no units and no bridge; a test that wants more calls build
 * again, then adds operations to a side's plan and formations that name those operations by
 * number. Everything lives in the game's global state, so build first replaces the map and then
 * forgets what the computer player remembered, and TearDown repeats that forgetting before it
 * resets the globals.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/attacks/unit_action.h"
#include "ai/driver/computer_turn_driver.h"
#include "ai/phases/bridge_repairs.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/fire_matrix.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "session/network_session.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_map_view.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {

// An 8 x 8 map of clear hexes at one operation point a step, side 1 to move
// on turn 1, every unit ready with 12 operation points. A river runs along
// the north side of (3, 3), toward (3, 2); `bridge` puts a blown bridge over it.
struct AiPhaseMap {
  // A unit's place in this list is its index in the database, which tests pass to unit() and
  // addFormation.
  std::vector<SmallMapUnit> units;
  bool bridge = false;
};

inline constexpr int kBridgeColumn = 3;
inline constexpr int kBridgeRow = 3;
inline constexpr int kFarBankRow = 2;

class AiPhaseTest : public ::testing::Test {
protected:
  void SetUp() override { build({}); }
  void TearDown() override {
    forgetComputerState();
    resetGameGlobals();
  }

  // Call this before addFormation, which writes the formation's index into the unit records that
  // this replaces.
  static void build(const AiPhaseMap& map) {
    SmallMapLayout layout;
    layout.columns = 8;
    layout.rows = 8;
    layout.playArea = {0, 8, 0, 8};
    layout.terrainCosts = {{.terrainType = 1, .goodCost = 1, .badCost = 1}};
    if (map.bridge) {
      layout.hexsides = {{kBridgeColumn, kBridgeRow, kDirectionNorth, SmallMapSide::kMinorRiver},
                         {kBridgeColumn, kBridgeRow, kDirectionNorth, SmallMapSide::kBlownBridge}};
    }
    layout.units = map.units;
    buildSmallMap(layout);
    if (map.bridge) {
      // Tests read and change the bridge through its database record, so the layout's blown side
      // is matched by a record with `blown` set before the hexsides are recomputed.
      BridgeRecord bridge = bridgeAcross(kBridgeColumn, kBridgeRow, kDirectionNorth);
      bridge.blown = 1;
      gameDatabase().bridges = {bridge};
      recomputeBridgeHexsides(false);
    }
    gameState().turn = 1;
    gameState().sideToMove = 1;
    // Covers both sides, so an enemy unit starts ready too.
    for (UnitRecord& unit : gameDatabase().units) {
      unit.canAct = 1;
      unit.operationPoints = 12;
      unit.unitOps = 12;
    }
    constructNetworkSession({});
    // Comes last, so that marks or choices left by an earlier build in the same test cannot steer
    // the new one.
    forgetComputerState();
  }

  // Also used alone by tests that run several cases on one map. The formation list is not among
  // what it clears, so such a test empties that itself.
  static void forgetComputerState() {
    resetAiPhaseState();
    forgetAiWorkMarks();
    forgetPendingBridgeRepairer();
    forgetAttackMatrix();
    forgetFireMatrix();
    forgetPlannedAttack();
    aiTurnState() = AiTurnState{};
    moveAnimation() = MoveAnimation{};
    moveSearchParams() = MoveSearchParams{};
    resetSelectedStack();
    currentOrderState() = CurrentOrderState{};
    turnScriptState() = TurnScriptState{};
    undoSnapshot() = UndoSnapshot{};
  }

  // An operation of side `side`'s plan; its number.
  static int addOperation(const AiOperationRecord& operation, int side = 1) {
    auto& operations = gameGlobals().aiSideBlocks[static_cast<size_t>(side)].operations;
    operations.push_back(operation);
    // The first operation of a side is number 0; addFormation takes this number as its operation.
    return static_cast<int>(operations.size()) - 1;
  }

  static AiOperationRecord defendOperation() {
    AiOperationRecord operation;
    operation.activityLevel = 2;
    return operation;
  }

  // A formation of the side with the operation, acting `order`-th, whose
  // first group holds the units listed; its index.
  static int addFormation(int operation, uint8_t order, std::initializer_list<int> members, uint8_t side = 1,
                          uint8_t country = 0) {
    FormationRecord formation;
    formation.side = side;
    formation.country = country;
    formation.aiOperationIndex = static_cast<int16_t>(operation);
    std::vector<FormationRecord>& formations = gameDatabase().formations;
    const int index = static_cast<int>(formations.size());
    size_t slot = 0;
    // Slots fill from 0 in the order listed, and each member is pointed back at the index the
    // formation will take, so both directions agree once it is pushed.
    for (const int member : members) {
      formation.entrySlots[0][slot++] = static_cast<int16_t>(member);
      unit(member).formationIndex = static_cast<int16_t>(index);
    }
    formations.push_back(formation);
    aiFormationMarks(index).aiOrder = order;
    return index;
  }

  // Take the reference again after adding a unit: it may dangle once the vector grows.
  static UnitRecord& unit(int index) { return gameDatabase().units[static_cast<size_t>(index)]; }
  static HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

  static int countHexes(HexField field) {
    int count = 0;
    for (auto& column : gameDatabase().hexMap) {
      // A field holding more than 1 still counts as one hex.
      for (const HexCell& hex : column) count += hexField(hex, field) != 0 ? 1 : 0;
    }
    return count;
  }

  RecordingMapView view;
  RecordingScreen screen;
  RecordingGamePanels panels;
  RecordingSound sound;
  RecordingSession session;
};

}  // namespace vostrel::test
