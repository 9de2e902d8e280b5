/*
 * Turns the dice and odds in a battle record into step losses and an overrun result, and picks the
 * unit that bears each loss. Attacker and defender losses share one scheme: a table row from the
 * die and the column base, or a fixed row, plus the effects of a special attack. The pick
 * functions look at the losses already noted in the record, so a caller handing out several steps
 * must note each one before it asks for the next.
 */
#include "rules/battles/resolution/battle_losses.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/battles/resolution/combat_table_cells.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/units/steps/unit_step_values.h"

namespace vostrel {

namespace {

// A table result of 4 surrenders the whole stack.
constexpr uint8_t kSurrenderCell = 4;
constexpr int16_t kSurrenderLosses = 20;
constexpr int16_t kDiceDecide = -1;
// A headquarters is the last choice for a loss, whatever its steps.
constexpr int kHeadquartersLossScore = 1;
// Weak units lose first among units with as many steps left.
constexpr int kWeaknessCeiling = 21;

// A value of 15 gives 5; 20 and above give nothing. For values from 0 up the bonus stays below the
// 30 points of a step, so it only orders units with equal steps.
int weaknessBonus(int value) { return value < kWeaknessCeiling ? 20 - value : 0; }

const CountryRecord* attackingCountry(const BattleRecord& record) {
  return countryRecord(bitsOf(record.sidesWord, kAttackerCountry));
}

bool isSpecialAttack(const BattleRecord& record) { return bitsOf(record.stateFlags, kSpecialAttack) != 0; }

// One die's defender result; with a record a surrender counts in full.
int16_t defenderCellLosses(const CrtRecord* table, int level, int row, BattleRecord* record) {
  // Without a record the surrender cell stays a plain 4 and no flag is written, which suits
  // estimates.
  const uint8_t cell = crtDefenderCell(table, level, row);
  if (record == nullptr || cell != kSurrenderCell) return cell;
  setBits(record->shiftWord, kSurrenderResult, 1);
  return kSurrenderLosses;
}

}  // namespace

// Negative values spare the attacker: effects 1 and 2 take one or two losses off each die, 3 and 4
// add as many.
int16_t specialAttackerLossModifier(int effect) {
  switch (effect) {
    case 1: return -1;
    case 2: return -2;
    case 3: return 1;
    case 4: return 2;
    default: return 0;
  }
}

int16_t specialDefenderLossBonus(int effect) { return effect == 1 || effect == 2 ? static_cast<int16_t>(effect) : 0; }

int16_t defenderLossesForDice(BattleRecord* record, int16_t die1, int16_t die2, int16_t columnBase, int16_t crt,
                              int16_t level, int16_t autoRetreat, int16_t bonus, int16_t fixedRow,
                              int16_t useSecondDie) {
  const CrtRecord* table = combatTable(crt);
  // Rows count from 0 in the table but from 1 in fixedRow. Die 3 with column base 2 reads row 4,
  // just as fixedRow 5 does; a fixed row ignores both the column base and the second die.
  const int firstRow = fixedRow != kDiceDecide ? fixedRow - 1 : die1 + columnBase - 1;
  // Cleared once before both lookups, as these can only set it; a surrender on either die then
  // stands.
  if (record != nullptr) setBits(record->shiftWord, kSurrenderResult, 0);
  int loss = defenderCellLosses(table, level, firstRow, record) + bonus;
  if (useSecondDie != 0 && fixedRow == kDiceDecide) {
    // The bonus counts for each die, the unsupplied loss below only once. Cells 1 and 2 with bonus
    // 1 and autoRetreat give 2 + 3 + 1 = 6.
    loss += defenderCellLosses(table, level, die2 + columnBase - 1, record) + bonus;
  }
  if (autoRetreat != 0) loss += 1;
  return static_cast<int16_t>(loss);
}

int16_t defenderLosses(BattleRecord& record, int16_t fixedRow) {
  const CountryRecord* country = attackingCountry(record);
  const int16_t bonus =
      isSpecialAttack(record) && country != nullptr ? specialDefenderLossBonus(country->specialDefenderEffect) : 0;
  // Passing the record lets the lookup write the surrender flag into it, so this call changes the
  // battle; defenderLossesAt gives the same number without that.
  return defenderLossesForDice(&record, static_cast<int16_t>(bitsOf(record.oddsWord, kDie1)),
                               static_cast<int16_t>(bitsOf(record.oddsWord, kDie2)), record.columnBase,
                               record.crtNumber, static_cast<int16_t>(bitsOf(record.oddsWord, kOddsLevel)),
                               static_cast<int16_t>(bitsOf(record.stateFlags, kDefendersUnsupplied)), bonus, fixedRow,
                               static_cast<int16_t>(bitsOf(record.oddsWord, kSecondDie)));
}

int16_t defenderLossesAt(const BattleRecord& record, int16_t fixedRow) {
  // Works on a copy, so that asking about a row leaves the real surrender flag alone.
  BattleRecord shown = record;
  return defenderLosses(shown, fixedRow);
}

int16_t attackerLosses(const BattleRecord& record, int16_t fixedRow) {
  const CrtRecord* table = combatTable(record.crtNumber);
  const int level = bitsOf(record.oddsWord, kOddsLevel);
  const CountryRecord* country = attackingCountry(record);
  const int modifier =
      isSpecialAttack(record) && country != nullptr ? specialAttackerLossModifier(country->specialAttackerEffect) : 0;
  const int firstRow =
      fixedRow != kDiceDecide ? fixedRow - 1 : bitsOf(record.oddsWord, kDie1) + record.columnBase - 1;
  int loss = crtAttackerCell(table, level, firstRow) + modifier;
  if (bitsOf(record.oddsWord, kSecondDie) != 0 && fixedRow == kDiceDecide) {
    loss += crtAttackerCell(table, level, bitsOf(record.oddsWord, kDie2) + record.columnBase - 1) + modifier;
  }
  // Only the total is kept from falling below zero. Cells 0 and 3 with modifier -1 give -1 + 2 =
  // 1, so a spared loss on one die offsets the other.
  return static_cast<int16_t>(std::max(loss, 0));
}

int16_t checkOverrun(const BattleRecord& record, int16_t* overrun, int16_t level) {
  // A level of -1 asks for the record's own odds. When these allow no attack, *overrun is left
  // unwritten, so the caller has to set it beforehand.
  if (level == -1 && bitsOf(record.oddsWord, kNoAttack) != 0) return 0;
  if (level == -1) level = static_cast<int16_t>(bitsOf(record.oddsWord, kOddsLevel));
  int threshold = crtOverrunThreshold(combatTable(record.crtNumber), level);
  const CountryRecord* country = attackingCountry(record);
  if (isSpecialAttack(record) && country != nullptr) {
    const int effect = country->specialOverrunEffect;
    // Effects 1 to 4 lower the threshold by their own number, effect 5 by 10; others leave it
    // alone.
    const int lowering = effect >= 1 && effect <= 4 ? effect : effect == 5 ? 10 : 0;
    if (lowering != 0) {
      // A threshold of 0 means that no overrun is possible, and a lowering opens one as if it had
      // been 11: lowering 3 gives 8. An existing 7 becomes 4, and the result stops at 1 because 0
      // would rule the overrun out again.
      if (threshold == 0) {
        threshold = 11 - lowering;
      } else {
        threshold = lowering < threshold ? threshold - lowering : 1;
      }
    }
  }
  if (overrun != nullptr) {
    // Each die is tested by itself, never their sum. With column base 2 and threshold 7 a single 5
    // is enough.
    const bool firstReaches = bitsOf(record.oddsWord, kDie1) + record.columnBase >= threshold;
    const bool secondReaches =
        bitsOf(record.oddsWord, kSecondDie) != 0 && bitsOf(record.oddsWord, kDie2) + record.columnBase >= threshold;
    *overrun = threshold > 0 && (firstReaches || secondReaches) ? 1 : 0;
  }
  return static_cast<int16_t>(threshold);
}

void addDefenderStepLoss(BattleDefenderEntry& entry) {
  // Stops at the largest byte value, since wrapping to 0 would forget all the losses noted.
  if (entry.stepLosses < UINT8_MAX) entry.stepLosses += 1;
}

int16_t pickAttackerForLoss(const BattleRecord& record) {
  int16_t best = -1;
  int bestScore = 0;
  for (size_t slot = 0; slot < kBattleAttackerSlots; ++slot) {
    const BattleAttackerEntry& entry = record.attackers[slot];
    const UnitRecord* unit = recordAt(gameDatabase().units, entry.unit);
    if (unit == nullptr || bitsOf(entry.flags, kAttackerCommitted) == 0) continue;
    // Steps still left after the losses noted so far: topStepIndex 2 with one loss leaves 2. With
    // attack 12 the score is then 60 + 10 + 8 = 78.
    const int remaining = unit->topStepIndex - bitsOf(entry.flags, kAttackerStepLosses) + 1;
    if (remaining <= 0) continue;
    const int score = unit->unitType == kUnitTypeHeadquarters
                          ? kHeadquartersLossScore
                          : remaining * 30 + 10 + weaknessBonus(unitStepValues(entry.unit).attack);
    // Slots run upwards here, so a tie goes to the higher slot; the defenders' loop runs down and
    // gives it to the lower one.
    if (score >= bestScore) {
      bestScore = score;
      best = static_cast<int16_t>(slot);
    }
  }
  return best;
}

int16_t pickDefenderForLoss(const BattleRecord& record, int16_t directHitOnly) {
  // While the hex has a strong point, no unit is picked.
  if (recordAt(gameDatabase().strongPoints, record.strongPoint) != nullptr) return kNoDefenderForLoss;
  int16_t best = kNoDefenderForLoss;
  int bestScore = 0;
  for (int slot = static_cast<int>(kBattleDefenderSlots) - 1; slot >= 0; --slot) {
    const BattleDefenderEntry& entry = record.defenders[static_cast<size_t>(slot)];
    const UnitRecord* unit = recordAt(gameDatabase().units, entry.unit);
    if (unit == nullptr) continue;
    const bool headquarters = unit->unitType == kUnitTypeHeadquarters;
    // A direct hit spares entrenched units and headquarters, so there may be no one to pick even
    // in a full stack.
    if (directHitOnly != 0 && (unit->entrenchClass != 0 || headquarters)) continue;
    // A unit whose noted losses already use up its steps cannot be picked again. For the others
    // the score counts the steps beyond the last: two left with defence 15 give 30 + 35 + 5 = 70.
    if (unit->topStepIndex + 1 <= entry.stepLosses) continue;
    const int score = headquarters ? kHeadquartersLossScore
                                   : (unit->topStepIndex - entry.stepLosses) * 30 + 35 +
                                         weaknessBonus(unitStepValues(entry.unit).defence);
    if (score >= bestScore) {
      bestScore = score;
      best = static_cast<int16_t>(slot);
    }
  }
  return best;
}

}  // namespace vostrel
