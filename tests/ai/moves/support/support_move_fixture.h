/*
 * Sets up the small map for tests of the support move and offers shorthands to shape it and to
 * read what was ordered. A test builds its units first, makes an operation current for a formation
 * of them, and then changes distances, rivers or finished marks, because building writes the enemy
 * distance of every hex again. The pending move and the selected stack are shared state outside
 * the fixture: the first carries a follow-up from one call to the next, the second holds the last
 * ordered move.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/moves/pending_move.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"

namespace vostrel::test {

// The small map of the computer's phases with side 1 stacking up to 4 units
// and the enemy 20 hexes from every hex; the operation made current belongs
// to formation 0, of the units listed.
class SupportMoveTest : public AiPhaseTest {
protected:
  void SetUp() override {
    AiPhaseTest::SetUp();
    // The pending move outlives a test, so it is cleared before and after each one.
    resetPendingMove();
  }
  void TearDown() override {
    resetPendingMove();
    AiPhaseTest::TearDown();
  }

  static void buildUnits(std::vector<SmallMapUnit> units, bool bridge = false) {
    build({.units = std::move(units), .bridge = bridge});
    gameDatabase().sideRules.axisRules.stackLimit = 4;
    for (auto& column : gameDatabase().hexMap) {
      for (HexCell& hex : column) setHexField(hex, kNearestEnemyDistance, 20);
    }
    // Tests that loop over cases build several times; a follow-up left by one case would otherwise
    // be carried out in the next.
    resetPendingMove();
  }

  static AiOperationRecord operationOver(std::vector<AiAreaHex> area, uint8_t activity = 0) {
    AiOperationRecord operation;
    operation.activityLevel = activity;
    operation.areaHexes = std::move(area);
    return operation;
  }

  // The operation is added first because the formation stores its index.
  static void makeCurrent(const AiOperationRecord& operation, std::initializer_list<int> members) {
    const int formation = addFormation(addOperation(operation), 1, members);
    makeFormationOperationCurrent(formation);
  }

  static SmallMapUnit support(int column, int row) {
    return {.unitType = kUnitTypeSupport, .column = column, .row = row};
  }
  static SmallMapUnit combat(int column, int row, int steps = 1) {
    return {.unitType = kUnitTypeCombat, .column = column, .row = row, .steps = steps};
  }

  static void finish(int unit) { aiUnitMarks(unit).aiFinished = 1; }
  static bool finished(int unit) { return aiUnitMarks(unit).aiFinished != 0; }

  static void setEnemyDistance(int column, int row, int distance) {
    setHexField(cell(column, row), kNearestEnemyDistance, static_cast<uint16_t>(distance));
  }

  // Sets the river bit in both hexes that share the side, each under its own direction, and keeps
  // the other bits.
  static void addRiver(int column, int row, HexDirection direction) {
    NeighbourList neighbours;
    listNeighbourHexesWithin(column, row, neighbours, 8, 8);
    const NeighbourHex across = neighbours[static_cast<size_t>(direction)];
    cell(column, row).words[static_cast<size_t>(kHexsidesWord + direction)] |= kMinorRiver;
    cell(across.column, across.row).words[static_cast<size_t>(kHexsidesWord + oppositeDirection(direction))] |=
        kMinorRiver;
  }

  // The hex the last ordered move heads for, (0, 0) when none was ordered.
  struct Target {
    int column;
    int row;
    bool operator==(const Target&) const = default;
  };
  // Read from the selected stack, so it is the order given, not the place the unit has reached;
  // walkTheMove brings the unit there.
  static Target orderedTarget() { return {selectedStack().targetCol, selectedStack().targetRow}; }
  static int16_t orderedUnit() { return selectedStack().units[0]; }

  static void walkTheMove() {
    // The limit on calls ends the loop if the animation never becomes idle. Nothing is reported
    // then, so tests check the unit's position afterwards.
    for (int call = 0; call < 10000 && stepMoveAnimation() != kAnimIdle; ++call) {
    }
  }
};

}  // namespace vostrel::test
