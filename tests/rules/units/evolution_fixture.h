#pragma once

#include <cstdint>

#include "data/game_database.h"
#include "data/movement_cost_grid.h"
#include "rules/map/derived_state_fixture.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/units/orders/unit_evolution.h"

namespace vostrel::test {

// The test scenario in the Axis part of turn 3, its stacks listed, with
// helpers for reserve objectives, reserve OMAs, chains and runs.
class EvolutionTest : public DerivedStateTest {
protected:
  static constexpr int kTurn = 3;
  static constexpr int kCombat = kit::kSmallUnitCorpsCombat;
  static constexpr int kCorpsHq = kit::kSmallUnitCorpsHq;
  static constexpr int kSupport = kit::kSmallUnitSupport;

  void SetUp() override {
    DerivedStateTest::SetUp();
    resizeMoveGrid(kit::kSmallMapColumns, kit::kSmallMapRows);
    setMoveGridStale();
    gameState().turn = kTurn;
    gameState().sideToMove = kSideAxis;
    for (UnitRecord& record : gameDatabase().units) record.onMap = 1;
    rebuildHexStacks(false, false, false);
  }
  void TearDown() override {
    moveSearchParams() = MoveSearchParams{};
    DerivedStateTest::TearDown();
  }

  // An objective of side 1 where all its units (or, with hqOnly, its
  // headquarters) are rebuilt within `burst` hexes.
  static int addReserveObjective(uint8_t column, uint8_t row, uint8_t burst, bool hqOnly = false) {
    ObjectiveRecord objective;
    objective.name = "Reserve";
    objective.column = column;
    objective.row = row;
    objective.axisReserves = hqOnly ? 1 : 2;
    objective.reserveBurst = burst;
    gameDatabase().objectives.push_back(objective);
    setControl(column, row, kSideAxis);
    return static_cast<int>(gameDatabase().objectives.size()) - 1;
  }

  // The Axis corps formation rebuilds through OMA `number` (1..12).
  static void setReserveOma(uint8_t number, uint8_t unitDelay, uint8_t hqDelay) {
    gameDatabase().formations[0].reserveOma = number;
    OmaRecord& oma = gameDatabase().omas[kSideAxis][static_cast<size_t>(number - 1)];
    oma.unitKiaDelay = unitDelay;
    oma.hqKiaDelay = hqDelay;
  }

  // Appends a side-1 copy of `model` as a member of a chain or run: live on
  // (column, row) in supply, or waiting for `arrivalTurn` off the map.
  static int appendLinkedUnit(int model, int kind, uint8_t arrivalTurn, uint8_t column = 0, uint8_t row = 0) {
    UnitRecord record = unit(model);
    record.evolveKind = static_cast<uint8_t>(kind);
    record.arrivalTurn = arrivalTurn;
    const bool live = arrivalTurn == 0;
    record.linkActive = live ? 1 : 0;
    record.onMap = live ? 1 : 0;
    record.inSupply = live ? 1 : 0;
    record.column = column;
    record.row = row;
    gameDatabase().units.push_back(record);
    return static_cast<int>(gameDatabase().units.size()) - 1;
  }
};

}  // namespace vostrel::test
