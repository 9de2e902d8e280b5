#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/attacks/unit_action.h"
#include "ai/driver/computer_turn_driver.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/fire_matrix.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/ai_phase_fixture.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/battles/battle_setup.h"
#include "rules/dice.h"
#include "rules/map/movement/move_animation.h"
#include "rules/records/battle_record.h"
#include "support/games/small_map_builder.h"
#include "support/stand_ins/recording_game_services.h"

namespace vostrel::test {

// The computer's side 1 (country 0) attacks the hex (4, 4), held by side 2
// (country 2), on an 8 x 8 map of clear ground that takes the first combat
// table. (4, 3) lies north of the target and (4, 5) south of it. Every unit
// is ready to attack and supplied; the computer is moving and its pauses
// are off until a test sets one.
class UnitActionTest : public AiPhaseTest {
protected:
  static constexpr int kTargetColumn = 4;
  static constexpr int kTargetRow = 4;
  static constexpr int kNorthRow = 3;
  static constexpr int kSouthRow = 5;
  static constexpr uint8_t kEnemyCountry = 2;

  void SetUp() override {
    AiPhaseTest::SetUp();
    computer.moving = 1;
    diceGenerator().diceNeedsSeed = false;
    seedDice(1234);
  }
  void TearDown() override {
    forgetPlannedAttack();
    forgetAttackMatrix();
    forgetFireMatrix();
    resetBattleState();
    AiPhaseTest::TearDown();
  }

  static SmallMapUnit attacker(int column, int row, int steps = 2) {
    return {.side = 1, .country = 0, .column = column, .row = row, .steps = steps};
  }
  static SmallMapUnit defender(int column = kTargetColumn, int row = kTargetRow, int steps = 1) {
    return {.side = 2, .country = kEnemyCountry, .column = column, .row = row, .steps = steps};
  }

  // The map with the units (unit i is units[i]) and the hexsides.
  static void buildAttack(std::vector<SmallMapUnit> units, std::vector<SmallMapHexside> hexsides = {}) {
    SmallMapLayout layout;
    layout.terrainCosts = {{.terrainType = 1, .goodCost = 1, .badCost = 1}};
    layout.hexsides = std::move(hexsides);
    layout.units = std::move(units);
    buildSmallMap(layout);
    for (const SmallMapUnit& placed : layout.units) {
      if (placed.side == 2) setHexField(cell(placed.column, placed.row), kControl, 2);
    }
    TerrainTypeRecord& clear = gameDatabase().terrainTypes[1];
    clear.crtGood = clear.crtBad = clear.crtGoodSide2 = clear.crtBadSide2 = 1;
    gameDatabase().countries[0].tacticalShifts.fill(7);
    GameState& state = gameState();
    state.turn = 1;
    state.sideToMove = 1;
    state.currentCountry = 0;
    for (UnitRecord& record : gameDatabase().units) {
      record.canAct = 2;
      record.suppliedThisTurn = 1;
      record.troopQuality = 2;
      record.operationPoints = 12;
      record.unitOps = 12;
    }
    constructNetworkSession({});
    forgetComputerState();
    forgetPlannedAttack();
    resetBattleState();
    aiTurnState().pauseCounter = -1;
  }

  struct PlannedAttacker {
    int unit;
    int fromColumn;
    int fromRow;
  };

  static AttackMatrixEntry plan(std::initializer_list<PlannedAttacker> attackers, int column = kTargetColumn,
                                int row = kTargetRow) {
    AttackMatrixEntry entry;
    entry.targetColumn = static_cast<uint8_t>(column);
    entry.targetRow = static_cast<uint8_t>(row);
    entry.attackingCountry = 0;
    size_t slot = 0;
    for (const PlannedAttacker& planned : attackers) {
      entry.attackers[slot] = static_cast<int16_t>(planned.unit);
      entry.fromColumn[slot] = static_cast<uint8_t>(planned.fromColumn);
      entry.fromRow[slot] = static_cast<uint8_t>(planned.fromRow);
      entry.startColumn[slot] = unit(planned.unit).column;
      entry.startRow[slot] = unit(planned.unit).row;
      ++slot;
    }
    return entry;
  }

  // The combat tables' computer odds, as odds indexes.
  static void setTableOdds(uint8_t minimum, uint8_t optimum) {
    for (CrtRecord& table : gameDatabase().crts) {
      table.minimumOdds = minimum;
      table.optimumOdds = optimum;
    }
  }

  static void setDefence(int index, uint8_t value) { unit(index).stepDefence[unit(index).topStepIndex] = value; }

  static void walkTheMove() {
    for (int call = 0; call < 10000 && stepMoveAnimation() != kAnimIdle; ++call) {
    }
  }

  // Steps the plan, walking each move, until a call answers 0; the calls made.
  static int stepUntilOver(int limit = 60) {
    for (int call = 1; call <= limit; ++call) {
      const int16_t more = stepAiUnitAction(0);
      walkTheMove();
      if (more == 0) return call;
    }
    return limit + 1;
  }

  // Steps until the plan's battle is fought; false when it never is.
  static bool stepUntilFought(int limit = 60) {
    for (int call = 0; call < limit && isPlannedBattleFought() == 0; ++call) {
      if (stepAiUnitAction(0) == 0) return isPlannedBattleFought() != 0;
      walkTheMove();
    }
    return isPlannedBattleFought() != 0;
  }

  static bool battleResolved() { return bitsOf(battleState().currentBattle.stateFlags, kResolved) != 0; }

  ScriptedComputerOpponent computer;
};

}  // namespace vostrel::test
