#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/hex_state/hex_stacks.h"

namespace vostrel::test {

// The 8 x 8 clear map of the phase tests, side 1 (country 0) to move, where
// both sides fight on clear ground with table 1 and every unit is supplied
// and ready to attack. The target hex (4, 4) has the neighbours (4, 3) north,
// (5, 4), (5, 5), (4, 5), (3, 5) and (3, 4) north-west, clockwise.
inline constexpr int kAttackTargetColumn = 4;
inline constexpr int kAttackTargetRow = 4;

class AttackMatrixTest : public AiPhaseTest {
protected:
  void TearDown() override {
    forgetAttackMatrix();
    AiPhaseTest::TearDown();
  }

  static void place(std::vector<SmallMapUnit> units) {
    build({.units = std::move(units)});
    for (UnitRecord& record : gameDatabase().units) {
      record.canAct = 2;
      record.suppliedThisTurn = 1;
    }
    gameDatabase().terrainTypes[1].crtGood = 1;
    gameDatabase().terrainTypes[1].crtGoodSide2 = 1;
    gameState().currentCountry = 0;
    forgetAttackMatrix();
  }

  static SmallMapUnit attacker(int column, int row, int steps = 1, uint8_t country = 0) {
    return {.side = 1, .country = country, .unitType = kUnitTypeCombat, .column = column, .row = row, .steps = steps};
  }

  static SmallMapUnit enemy(int column, int row, uint8_t unitType = kUnitTypeCombat) {
    return {.side = 2, .country = 2, .unitType = unitType, .column = column, .row = row, .steps = 1};
  }

  // The entry aimed at the hex, whatever its battle came to; nullptr when none.
  static const AttackMatrixEntry* entryAimedAt(int column, int row) {
    for (const AttackMatrixEntry& entry : attackMatrix()) {
      if (entry.targetColumn == column && entry.targetRow == row) return &entry;
    }
    return nullptr;
  }

  static std::vector<int> attackersOf(const AttackMatrixEntry& entry) {
    std::vector<int> units;
    for (const int16_t unit : entry.attackers) {
      if (unit != -1) units.push_back(unit);
    }
    return units;
  }

  // The slot of the unit among the entry's attackers, -1 when it is none.
  static int slotOf(const AttackMatrixEntry& entry, int unit) {
    const auto found = std::find(entry.attackers.begin(), entry.attackers.end(), unit);
    return found == entry.attackers.end() ? -1 : static_cast<int>(found - entry.attackers.begin());
  }

  static std::pair<int, int> fromHexOf(const AttackMatrixEntry& entry, int unit) {
    const auto slot = static_cast<size_t>(slotOf(entry, unit));
    return {entry.fromColumn[slot], entry.fromRow[slot]};
  }

  // The operation of a formation of the units listed, its area the hexes
  // given with their flags; made current and its area marked.
  static void makeOperationCurrent(uint8_t attackRule, std::vector<AiAreaHex> area,
                                   std::initializer_list<int> members) {
    AiOperationRecord operation;
    operation.ccAttackRule = attackRule;
    operation.areaHexes = std::move(area);
    AiPhaseState& phase = aiPhaseState();
    phase.currentOperation = static_cast<int16_t>(addOperation(operation));
    phase.currentFormation = static_cast<int16_t>(addFormation(phase.currentOperation, 1, members));
    markOperationArea();
  }

  static void setCountryMixesStacks(int country) {
    gameDatabase().countries[static_cast<size_t>(country)].majorCountry = 1;
  }
};

}  // namespace vostrel::test
