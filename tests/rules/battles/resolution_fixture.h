#pragma once

#include <cstdint>
#include <initializer_list>

#include "data/game_database.h"
#include "rules/battles/battle_fixture.h"
#include "rules/records/battle_record.h"

namespace vostrel::test {

// The fixture's battle as it stands when its order arrives: the three
// attackers committed from the north against the two defenders, on table 1
// with every cell 0, odds column 0, no column shift and a first die of 1.
class ResolutionTest : public BattleTest {
protected:
  void SetUp() override {
    BattleTest::SetUp();
    CrtRecord& crt = table();
    crt.attackerResults = {};
    crt.defenderResults = {};
    crt.overrunThreshold = {};
    crt.retreatLikelihood = {};
    crt.residueStandard = 0;
    crt.residueOnOverrun = 0;
    prepareBattle();
  }

  static CrtRecord& table() { return gameDatabase().crts[0]; }

  // Attacker and defender results of column 0 in row `row`, which a die of
  // that value reads with no column shift.
  static void setResults(int row, uint8_t attacker, uint8_t defender) {
    table().attackerResults[0][static_cast<size_t>(row)] = attacker;
    table().defenderResults[0][static_cast<size_t>(row)] = defender;
  }

  static void setDice(int die1, int die2 = 0) {
    BattleRecord& record = battle();
    setBits(record.oddsWord, kDie1, static_cast<uint16_t>(die1));
    setBits(record.oddsWord, kDie2, static_cast<uint16_t>(die2));
    setBits(record.oddsWord, kSecondDie, die2 != 0 ? 1 : 0);
  }

  // The battle's defenders become these units, in slot order.
  static void setDefenders(std::initializer_list<int16_t> units) {
    BattleRecord& record = battle();
    for (BattleDefenderEntry& entry : record.defenders) entry = {.unit = -1, .retreatHexside = 255};
    size_t slot = 0;
    for (int16_t index : units) {
      record.defenders[slot++] = {.unit = index, .topStep = unit(index).topStepIndex, .retreatHexside = 255};
    }
  }

  static void prepareBattle() {
    BattleRecord& record = battle();
    clearBattleRecord(record);
    record.targetCol = kTargetCol;
    record.targetRow = kTargetRow;
    record.crtNumber = 1;
    record.columnBase = 1;
    setBits(record.sidesWord, kAttackerCountry, kAttackingCountry);
    setBits(record.sidesWord, kDefenderSide, 2);
    setBits(record.defenceWord, kDefenderCountry, kDefendingCountry);
    setBits(record.stateFlags, kResolved, 1);
    for (int index = 0; index < kAttackerCount; ++index) {
      BattleAttackerEntry& entry = record.attackers[static_cast<size_t>(index)];
      entry.unit = static_cast<int16_t>(kFirstAttacker + index);
      setBits(entry.flags, kAttackerCommitted, 1);
      setBits(entry.flags, kAttackerEligible, 1);
      setBits(entry.flags, kAttackerHexside, kAttackHexside);
    }
    setDefenders({kFirstDefender, kFirstDefender + 1});
    setDice(1);
  }

  static int attackerStepLosses(int slot) {
    return bitsOf(battle().attackers[static_cast<size_t>(slot)].flags, kAttackerStepLosses);
  }
  static int defenderStepLosses(int slot) { return battle().defenders[static_cast<size_t>(slot)].stepLosses; }
};

}  // namespace vostrel::test
