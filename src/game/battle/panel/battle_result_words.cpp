/*
 * Sums up a battle record in words. readBattleOutcome counts the steps each side lost and settles
 * whether the defenders were wiped out or retreated, and battleResultWords phrases that outcome
 * without going back to the record.
 */
#include "game/battle/panel/battle_result_words.h"

#include <algorithm>

#include "game/battle/panel/battle_record_reading.h"
#include "rules/battles/resolution/battle_retreats.h"

namespace vostrel {

namespace {

std::string lossWords(int steps) {
  if (steps == 0) return "no losses";
  return std::to_string(steps) + (steps == 1 ? " step" : " steps") + " lost";
}

}  // namespace

BattleOutcome readBattleOutcome(const BattleRecord& record) {
  BattleOutcome outcome;
  bool anyDefender = false;
  // Starts true and can only be lowered, so anyDefender is needed to keep an empty stack from
  // counting as wiped out.
  bool allDefendersLost = true;
  const bool retreatResult = hasFlag(record.shiftWord, kRetreatResult);
  for (const BattleDefenderEntry& entry : record.defenders) {
    if (entry.unit == -1) continue;
    anyDefender = true;
    // topStep counts from 0: a unit with topStep 1 has 2 steps. Losses of 3 against it are counted
    // as 2, and the unit is lost.
    const int steps = entry.topStep + 1;
    const bool lost = entry.stepLosses >= steps;
    outcome.defenderSteps += std::min<int>(entry.stepLosses, steps);
    allDefendersLost = allDefendersLost && lost;
    // One surviving defender with a retreat hexside is enough, but only when the record holds a
    // retreat result.
    outcome.defendersRetreated =
        outcome.defendersRetreated || (retreatResult && !lost && entry.retreatHexside != kNoRetreatHexside);
  }
  const bool hasStrongPoint = record.strongPoint != -1;
  if (hasStrongPoint) outcome.defenderSteps += record.strongPointLosses;
  // A strong point's steps before the battle are not in the record: only a
  // stack without one is said to be wiped out.
  outcome.defendersEliminated = anyDefender && allDefendersLost && !hasStrongPoint;
  for (const BattleAttackerEntry& entry : record.attackers) {
    if (entry.unit != -1) outcome.attackerSteps += bitsOf(entry.flags, kAttackerStepLosses);
  }
  outcome.overrun = hasFlag(record.shiftWord, kOverrunResult);
  return outcome;
}

std::string battleResultWords(const BattleOutcome& outcome) {
  std::string words = "Defender: " + lossWords(outcome.defenderSteps);
  if (outcome.defendersEliminated) words += ", eliminated";
  if (outcome.defendersRetreated) words += ", retreated";
  words += ". Attacker: " + lossWords(outcome.attackerSteps);
  if (outcome.overrun) words += ", overrun";
  return words + ".";
}

}  // namespace vostrel
