/*
 * Turns a battle record's stored dice into results written back into that record, and checks
 * beforehand whether an order's record can be resolved at all. resolveBattleResults works on the
 * shared current battle: it clears old results, computes the loss totals, decides on a retreat,
 * hands the losses out step by step and then settles overrun, residue and retreat plans. The order
 * matters, because later steps read flags and losses that earlier ones wrote.
 */
#include "rules/battles/resolution/battle_resolution.h"

#include <algorithm>
#include <bit>

#include "data/game_database.h"
#include "rules/battles/resolution/battle_losses.h"
#include "rules/battles/resolution/battle_retreats.h"
#include "rules/battles/resolution/battle_statistics.h"
#include "rules/battles/resolution/combat_table_cells.h"
#include "rules/dice.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/units/steps/unit_steps.h"

namespace vostrel {

namespace {

// Roll kinds of the dice statistics.
constexpr int kDirectFireDice = 1;
constexpr int kRetreatDice = 2;
constexpr int kSurrenderedStepLosses = 4;
constexpr uint16_t kAttackerStepLossLimit = 7;  // the width of the entry's field

bool hasFlag(uint16_t word, WordBits field) { return bitsOf(word, field) != 0; }

// None, or a unit whose steps a loss can be taken from.
bool namesUnitWithSteps(int16_t unit) {
  if (unit == -1) return true;
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  return record != nullptr && isStepSlot(record->topStepIndex);
}

bool dieRowInTable(const BattleRecord& record, WordBits die) {
  // Despite its name columnBase shifts the row here: die 3 with columnBase 2 tests row 3 + 2 - 1 =
  // 4.
  return isCrtRow(bitsOf(record.oddsWord, die) + record.columnBase - 1);
}

// Every defender's step losses start over; a surrendered stack loses them all.
void resetDefenderLosses(BattleRecord& record, int defendingSide) {
  const bool surrendered = hasFlag(record.stateFlags, kSurrendered);
  for (int slot = static_cast<int>(kBattleDefenderSlots) - 1; slot >= 0; --slot) {
    BattleDefenderEntry& entry = record.defenders[static_cast<size_t>(slot)];
    // The entry is cleared before its unit is looked up, so an empty slot carries no hexside or
    // loss over from an earlier resolution either.
    entry.retreatHexside = kNoRetreatHexside;
    entry.stepLosses = 0;
    if (recordAt(gameDatabase().units, entry.unit) == nullptr) continue;
    if (surrendered) {
      entry.stepLosses = kSurrenderedStepLosses;
    } else if (entry.defensiveFireDie != 0) {
      tallyDie(defendingSide, kDirectFireDice, entry.defensiveFireDie);
    }
  }
}

int countDefensiveFireHits(const BattleRecord& record) {
  // Each set bit of the field is one hit, so binary 101 gives 2; a hit by the strong point's die
  // comes on top.
  int hits = std::popcount(bitsOf(record.defenceWord, kDefensiveFireHits));
  if (hasFlag(record.sidesWord, kStrongPointDieHit)) hits += 1;
  return hits;
}

// Writes the losses into the attackers' entries one at a time, asking pickAttackerForLoss afresh
// each time so that the choice can take the losses already noted into account. A loss that finds
// no taker lapses.
void assignAttackerLosses(BattleRecord& record, int losses) {
  for (int loss = 0; loss < losses; ++loss) {
    const int16_t slot = pickAttackerForLoss(record);
    if (slot == -1) continue;
    uint16_t& flags = record.attackers[static_cast<size_t>(slot)].flags;
    const uint16_t taken = bitsOf(flags, kAttackerStepLosses);
    // A slot already at 7 stays at 7, since 8 would not fit into the field.
    setBits(flags, kAttackerStepLosses, std::min<uint16_t>(taken + 1, kAttackerStepLossLimit));
  }
}

// Hits of the committed direct attacks go to defenders open to them.
void assignDirectHits(BattleRecord& record, int attackingSide) {
  for (int hexside = static_cast<int>(kBattleHexsides) - 1; hexside >= 0; --hexside) {
    const uint8_t die = record.directAttackDie[static_cast<size_t>(hexside)];
    if (die == 0) continue;
    // One byte holds both the die and its outcome: the remainder is the die to tally, a value of
    // kDirectHit or more is a hit, and 0 means there is nothing to read for this hexside.
    tallyDie(attackingSide, kDirectFireDice, die % kDirectHit);
    if (die < kDirectHit) continue;
    const int16_t slot = pickDefenderForLoss(record, 1);
    if (slot == kNoDefenderForLoss) break;
    addDefenderStepLoss(record.defenders[static_cast<size_t>(slot)]);
  }
}

void assignDefenderLosses(BattleRecord& record, int losses) {
  const StrongPointRecord* fort = recordAt(gameDatabase().strongPoints, record.strongPoint);
  for (int loss = 0; loss < losses; ++loss) {
    const int16_t slot = pickDefenderForLoss(record, 0);
    if (slot != kNoDefenderForLoss) {
      addDefenderStepLoss(record.defenders[static_cast<size_t>(slot)]);
    } else if (fort == nullptr) {
      break;
    } else {
      // A strong point can lose topStepIndex + 1 steps at most: with topStepIndex 2 the count
      // stops at 3, however many losses are left. The bound is also kept within the byte that
      // stores it.
      const int steps = std::min(fort->topStepIndex + 1, static_cast<int>(UINT8_MAX));
      record.strongPointLosses = static_cast<uint8_t>(std::min(record.strongPointLosses + 1, steps));
    }
  }
}

void decideResidue(BattleRecord& record) {
  const CrtRecord* table = combatTable(record.crtNumber);
  const bool overrun = hasFlag(record.shiftWord, kOverrunResult);
  // The overrun flag picks which of the table's two chances applies, so it has to be settled
  // before this runs.
  const int chance = table == nullptr ? 0 : overrun ? table->residueOnOverrun : table->residueStandard;
  const int roll = rollDice(1, 6, 0);
  // A chance of 5 leaves residue on a roll of 5 or 6; a chance outside 1 to 6 leaves none. The die
  // is rolled before this test, so it is used up whatever the table says.
  if (chance >= 1 && chance <= 6 && roll >= chance) setBits(record.stateFlags, kResidueResult, 1);
}

}  // namespace

bool isBattleRecordUsable(const BattleRecord& record) {
  if (combatTable(record.crtNumber) == nullptr) return false;
  if (!isCrtColumn(bitsOf(record.oddsWord, kOddsLevel))) return false;
  if (!dieRowInTable(record, kDie1)) return false;
  // The second die is checked only when the record uses it; otherwise its value does not matter.
  if (hasFlag(record.oddsWord, kSecondDie) && !dieRowInTable(record, kDie2)) return false;
  if (countryRecord(bitsOf(record.sidesWord, kAttackerCountry)) == nullptr) return false;
  if (countryRecord(bitsOf(record.defenceWord, kDefenderCountry)) == nullptr) return false;
  if (hexAt(gameDatabase().hexMap, record.targetCol, record.targetRow) == nullptr) return false;
  if (record.strongPoint != -1) {
    const StrongPointRecord* fort = recordAt(gameDatabase().strongPoints, record.strongPoint);
    if (fort == nullptr || !isStepSlot(fort->topStepIndex)) return false;
  }
  const auto attackerNamesUnit = [](const BattleAttackerEntry& entry) { return namesUnitWithSteps(entry.unit); };
  const auto defenderNamesUnit = [](const BattleDefenderEntry& entry) { return namesUnitWithSteps(entry.unit); };
  return std::ranges::all_of(record.attackers, attackerNamesUnit) &&
         std::ranges::all_of(record.defenders, defenderNamesUnit);
}

void resolveBattleResults() {
  BattleRecord& record = battleState().currentBattle;
  const int defendingSide = bitsOf(record.sidesWord, kDefenderSide);
  const int attackingSide = opposingSide(defendingSide);
  const bool surrendered = hasFlag(record.stateFlags, kSurrendered);

  // All earlier results are wiped first, so resolving the same record again does not add to old
  // losses.
  for (BattleAttackerEntry& entry : record.attackers) setBits(entry.flags, kAttackerStepLosses, 0);
  resetDefenderLosses(record, defendingSide);
  record.strongPointLosses = 0;
  setBits(record.stateFlags, kResidueResult, 0);
  setBits(record.shiftWord, kOverrunResult, 0);

  int attackerLoss = attackerLosses(record, -1);
  const int defenderLoss = defenderLosses(record, -1);
  if (record.strongPointDie != 0) tallyDie(defendingSide, kDirectFireDice, record.strongPointDie);
  if (record.retreatLikelihood >= 1 && record.retreatLikelihood <= 6) {
    tallyDie(defendingSide, kRetreatDice, record.retreatDie);
  }
  // This must follow defenderLosses, which updates the surrender result: a stack that gives up on
  // this very roll scores no defensive fire hits.
  if (!hasFlag(record.shiftWord, kSurrenderResult)) attackerLoss += countDefensiveFireHits(record);

  // Cleared up front because the check below is skipped for a political defender or a likelihood
  // of 0, and an old flag would then start a retreat.
  setBits(record.stateFlags, kRetreatPending, 0);
  if (!hasFlag(record.stateFlags, kPoliticalDefender) && record.retreatLikelihood != 0) {
    int16_t retreat = 0;
    record.retreatCheckValue = static_cast<uint8_t>(retreatCheck(record, retreat));
    setBits(record.stateFlags, kRetreatPending, static_cast<uint16_t>(retreat));
  }

  // For a stack that had already surrendered, resetDefenderLosses has filled in the losses, so
  // nothing is handed out here.
  if (!surrendered) {
    assignAttackerLosses(record, attackerLoss);
    if (recordAt(gameDatabase().strongPoints, record.strongPoint) == nullptr) assignDirectHits(record, attackingSide);
    assignDefenderLosses(record, defenderLoss);
  }

  // Starts at 0 because checkOverrun leaves it unwritten when there is no attack.
  int16_t overrun = 0;
  checkOverrun(record, &overrun, -1);
  setBits(record.shiftWord, kOverrunResult, static_cast<uint16_t>(overrun));
  if (!hasFlag(record.oddsWord, kNoAttack)) decideResidue(record);

  setBits(record.shiftWord, kRetreatResult, 0);
  if (hasFlag(record.stateFlags, kRetreatPending)) {
    setBits(record.shiftWord, kRetreatResult, 1);
    // Comes last because the plan counts the steps each defender has left after the losses above,
    // and may add further losses of its own.
    planDefenderRetreats();
  }
}

}  // namespace vostrel
