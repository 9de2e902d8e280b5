/*
 * Checks the sentence that reports a battle's losses, retreat, elimination and overrun. Each case
 * copies hand-made defender and attacker entries into a cleared, resolved record, which
 * readBattleOutcome turns into an outcome and battleResultWords into text. Both functions are
 * therefore tested together, and a wrong sentence may come from either.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/panel/battle_result_words.h"
#include "rules/battles/battle_setup.h"
#include "rules/records/battle_record.h"

namespace vostrel {
namespace {

// As a retreat hexside, this value means that the defender has no hex to go to.
constexpr uint8_t kNoRetreatHex = 255;

// A defender entry of `steps` steps that lost `lost` of them.
BattleDefenderEntry defenderEntry(int16_t unit, int steps, int lost, uint8_t retreatHexside = kNoRetreatHex) {
  BattleDefenderEntry entry;
  entry.unit = unit;
  // The record holds the index of the top step, not the number of steps, so a unit of one step has
  // 0. Steps must be at least 1, since 0 would wrap to 255.
  entry.topStep = static_cast<uint8_t>(steps - 1);
  entry.stepLosses = static_cast<uint8_t>(lost);
  entry.retreatHexside = retreatHexside;
  return entry;
}

BattleAttackerEntry attackerEntry(int16_t unit, int lost) {
  BattleAttackerEntry entry;
  entry.unit = unit;
  setBits(entry.flags, kAttackerCommitted, 1);
  setBits(entry.flags, kAttackerStepLosses, static_cast<uint16_t>(lost));
  return entry;
}

BattleRecord resolvedBattleRecord() {
  BattleRecord record;
  clearBattleRecord(record);
  // Set after the clearing, which would otherwise be free to wipe the flag.
  setBits(record.stateFlags, kResolved, 1);
  return record;
}

TEST(BattleResultWordsTest, TheLineSaysWhatEachSideLostAndWhereTheDefendersWent) {
  struct Case {
    const char* name;
    std::vector<BattleDefenderEntry> defenders;
    std::vector<BattleAttackerEntry> attackers;
    bool retreatResult;
    bool overrun;
    // Minus one stands for no strong point; the last case uses index 0 to bring one in.
    int16_t strongPoint;
    uint8_t strongPointLosses;
    const char* words;
  };
  // A unit cannot lose more steps than it has: in the wiped-out stack the losses are 1 of 1 and 3
  // of 2, which count as 1 + 2 = 3. Elimination replaces the retreat there, although a retreat hex
  // and result are both set. A retreat is told only when a unit survives, has a hex and the result
  // calls for it. With the strong point, 1 + 2 = 3 steps are lost, and the words do not say
  // eliminated although the only unit is gone.
  const std::vector<Case> cases = {
      {"nobody lost anything",
       {defenderEntry(3, 2, 0)},
       {attackerEntry(7, 0)},
       false,
       false,
       -1,
       0,
       "Defender: no losses. Attacker: no losses."},
      {"a step each way, the defender pushed back",
       {defenderEntry(3, 3, 1, 2)},
       {attackerEntry(7, 1)},
       true,
       false,
       -1,
       0,
       "Defender: 1 step lost, retreated. Attacker: 1 step lost."},
      {"the steps of two attackers add up",
       {defenderEntry(3, 3, 0)},
       {attackerEntry(7, 1), attackerEntry(8, 2)},
       false,
       false,
       -1,
       0,
       "Defender: no losses. Attacker: 3 steps lost."},
      {"a stack wiped out goes nowhere",
       {defenderEntry(3, 1, 1, 4), defenderEntry(4, 2, 3, 4)},
       {attackerEntry(7, 0)},
       true,
       true,
       -1,
       0,
       "Defender: 3 steps lost, eliminated. Attacker: no losses, overrun."},
      {"a survivor retreats from beside a lost unit",
       {defenderEntry(3, 1, 1, 4), defenderEntry(4, 3, 1, 4)},
       {},
       true,
       false,
       -1,
       0,
       "Defender: 2 steps lost, retreated. Attacker: no losses."},
      {"no hex to retreat into",
       {defenderEntry(3, 3, 2)},
       {},
       true,
       false,
       -1,
       0,
       "Defender: 2 steps lost. Attacker: no losses."},
      {"a retreat hex but no retreat result",
       {defenderEntry(3, 3, 1, 2)},
       {},
       false,
       false,
       -1,
       0,
       "Defender: 1 step lost. Attacker: no losses."},
      {"the strong point's steps count with the defender's",
       {defenderEntry(3, 1, 1)},
       {},
       false,
       false,
       0,
       2,
       "Defender: 3 steps lost. Attacker: no losses."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleRecord record = resolvedBattleRecord();
    // Entries fill the slots from 0 upwards, and the rest keep their cleared values, so an empty
    // list means that side has no units.
    for (size_t slot = 0; slot < c.defenders.size(); ++slot) record.defenders[slot] = c.defenders[slot];
    for (size_t slot = 0; slot < c.attackers.size(); ++slot) record.attackers[slot] = c.attackers[slot];
    setBits(record.shiftWord, kRetreatResult, c.retreatResult ? 1 : 0);
    setBits(record.shiftWord, kOverrunResult, c.overrun ? 1 : 0);
    record.strongPoint = c.strongPoint;
    record.strongPointLosses = c.strongPointLosses;
    EXPECT_EQ(battleResultWords(readBattleOutcome(record)), c.words);
  }
}

}  // namespace
}  // namespace vostrel
