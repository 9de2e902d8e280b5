#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "ai/attacks/attack_choice.h"
#include "ai/attacks/unit_action.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/fire_matrix.h"
#include "ai/phases/ai_phase_fixture.h"
#include "rules/battles/battle_setup.h"

namespace vostrel::test {

// The small computer-side map with one combat table whose odds level n
// stands for odds index n + 1 (level 5 is 2:1), that the computer uses from
// 2:1 on, and whose every face costs the defender 1 step and the attacker
// nothing: an entry at odds level L scores L + 6 before its bonuses. No
// country shifts the odds for the hexsides attacked across.
class AttackChoiceTest : public AiPhaseTest {
protected:
  static constexpr int kChoiceComputerMinimum = 6;
  static constexpr uint8_t kChoiceNeutralShift = 7;

  void SetUp() override { buildChoiceMap({}); }
  void TearDown() override {
    forgetAttackMatrix();
    forgetFireMatrix();
    forgetPlannedAttack();
    AiPhaseTest::TearDown();
  }

  static void buildChoiceMap(const AiPhaseMap& map) {
    build(map);
    forgetAttackMatrix();
    forgetFireMatrix();
    forgetPlannedAttack();
    CrtRecord table;
    table.tableId = 1;
    for (int level = 0; level < kCrtOddsLevels; ++level) {
      table.columnOdds[static_cast<size_t>(level)] = static_cast<uint8_t>(level + 1);
      table.defenderResults[static_cast<size_t>(level)].fill(1);
    }
    table.minimumOdds = kChoiceComputerMinimum;
    gameDatabase().crts = {table};
    for (CountryRecord& country : gameDatabase().countries) country.tacticalShifts.fill(kChoiceNeutralShift);
  }

  // An entry on the target at the odds level, its attackers attacking from
  // where they stand.
  static AttackMatrixEntry entryAt(int column, int row, int oddsLevel, std::initializer_list<int> attackers) {
    AttackMatrixEntry entry;
    entry.flags = 0;
    entry.targetColumn = static_cast<uint8_t>(column);
    entry.targetRow = static_cast<uint8_t>(row);
    entry.oddsLevel = static_cast<uint8_t>(oddsLevel);
    size_t slot = 0;
    for (const int attacker : attackers) {
      entry.attackers[slot] = static_cast<int16_t>(attacker);
      if (const UnitRecord* unit = unitRecordAt(attacker)) {
        entry.fromColumn[slot] = unit->column;
        entry.fromRow[slot] = unit->row;
        entry.startColumn[slot] = unit->column;
        entry.startRow[slot] = unit->row;
      }
      ++slot;
    }
    return entry;
  }
};

}  // namespace vostrel::test
