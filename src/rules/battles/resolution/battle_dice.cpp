/*
 * Throws the dice of the current battle and stores them in its record, where the loss calculation
 * finds them. prepareBattleResolution sets up the table, lets the support die decide on a second
 * battle die, then rolls the battle dice, the defensive fire, the direct attacks and the
 * surrender. The order matters, because a replay from the same dice must draw them in the same
 * sequence. expectedTableResult stands apart: it rolls nothing and only sums table cells.
 */
#include "rules/battles/resolution/battle_dice.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/battles/attack_legality.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/battle_participants.h"
#include "rules/battles/resolution/battle_losses.h"
#include "rules/battles/resolution/combat_table_cells.h"
#include "rules/dice.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/units/values/unit_defence.h"

namespace vostrel {

namespace {

constexpr int kDiceBonusPlusOne = 1;
constexpr int kDiceBonusPlusTwo = 2;
constexpr int kTiersOfSupportDie = 4;

int16_t rollD6() { return rollDice(1, 6, 0); }

// The present steps of the defending units; a strong point adds none.
int defenderSteps(const BattleRecord& record) {
  // topStepIndex counts from 0, so a unit with index 2 adds three steps.
  int steps = 0;
  for (const BattleDefenderEntry& entry : record.defenders) {
    if (const UnitRecord* unit = recordAt(gameDatabase().units, entry.unit)) steps += unit->topStepIndex + 1;
  }
  return steps;
}

// The defenders' defensive fire, from the last slot to the first; only a
// supplied unit fires.
void rollDefensiveFire(BattleRecord& record) {
  for (size_t slot = kBattleDefenderSlots; slot-- > 0;) {
    BattleDefenderEntry& entry = record.defenders[slot];
    const UnitRecord* unit = recordAt(gameDatabase().units, entry.unit);
    // A unit that cannot fire draws no die, so supply and dfDefense also change how many dice the
    // battle uses.
    if (unit == nullptr || unit->dfDefense == 0 || isUnitOutOfSupply(entry.unit)) continue;
    entry.defensiveFireDie = static_cast<uint8_t>(rollD6());
    // Each slot owns one bit, slot 2 the value 4. The old bits are read back and joined because
    // setBits writes the whole field; rollBattleExtras has cleared it beforehand.
    if (entry.defensiveFireDie >= unit->dfDefense) {
      setBits(record.defenceWord, kDefensiveFireHits,
              static_cast<uint16_t>(bitsOf(record.defenceWord, kDefensiveFireHits) | (1u << slot)));
    }
  }
}

void rollDirectAttacks(BattleRecord& record) {
  for (size_t hexside = kBattleHexsides; hexside-- > 0;) {
    uint8_t& die = record.directAttackDie[hexside];
    // Cleared first, so that a hexside without a committed attack reads 0 instead of an earlier
    // roll.
    die = 0;
    const uint8_t number = record.directAttackNumber[hexside];
    if (number == 0 || record.directAttackCode[hexside] != kDirectAttackCommitted) continue;
    die = static_cast<uint8_t>(rollD6());
    // The number needed is capped at kHighestToHit. A hit is kept in the same byte as the face by
    // adding kDirectHit, so readers must take that off to get the face back.
    if (die >= std::min<int>(number, kHighestToHit)) die = static_cast<uint8_t>(die + kDirectHit);
  }
}

}  // namespace

void prepareBattleResolution() {
  BattleRecord& record = battleState().currentBattle;
  setupBattleTable();
  rollSupportDie(record);
  // The support die is drawn before this exit, so even a battle that cannot be fought uses one
  // die.
  if (bitsOf(record.oddsWord, kNoAttack) != 0 || combatTable(record.crtNumber) == nullptr) return;
  rollBattleDie(record, 0);
  if (bitsOf(record.oddsWord, kSecondDie) != 0) rollBattleDie(record, 1);
  rollBattleExtras(record);
  setBits(record.stateFlags, kSurrendered, 0);
  // The chance is in tens of percent: 3 surrenders on 1 to 30 of the d100. A chance of 0 draws no
  // die.
  if (record.surrenderChance != 0 && record.surrenderChance * 10 >= rollDice(1, 100, 0)) {
    setBits(record.stateFlags, kSurrendered, 1);
  }
}

void rollSupportDie(BattleRecord& record) {
  const int supportDie = rollDice(1, 4, -1);
  setBits(record.oddsWord, kSecondDie, 0);
  const CrtRecord* table = combatTable(record.crtNumber);
  setBits(record.defenceWord, kTwoDiceStepsCopy, table != nullptr ? table->twoDiceSteps : 0);
  setBits(record.defenceWord, kSecondDieTier, 0);
  const int threshold = bitsOf(record.defenceWord, kTwoDiceStepsCopy);
  // Zero, also the result for a missing table, means that the table has no second die.
  if (threshold == 0) return;
  const int steps = defenderSteps(record);
  // With threshold 6 and four steps, support dice of 2 and 3 out of 0 to 3 bring the second die,
  // and the tier below is 4 + 4 - 6 = 2. Two steps give tier 0, six steps tier 4.
  if (steps + supportDie >= threshold) setBits(record.oddsWord, kSecondDie, 1);
  // How many of the support die's four faces bring the second die.
  const int tier = std::clamp(steps + kTiersOfSupportDie - threshold, 0, kTiersOfSupportDie);
  setBits(record.defenceWord, kSecondDieTier, static_cast<uint16_t>(tier));
}

void rollBattleDie(BattleRecord& record, int16_t second) {
  // The bonus narrows the die from below instead of adding to it: 1 to 6 without it, 2 to 6 with
  // plus one, 3 to 6 with plus two. No result exceeds 6, and each case draws a single die.
  const int bonus = sideOption(battleAttackingSide(record), kOptionDiceBonus);
  int die = 0;
  if (bonus == kDiceBonusPlusOne) {
    die = rollDice(1, 5, 0) + 1;
  } else if (bonus == kDiceBonusPlusTwo) {
    die = rollDice(1, 4, 1) + 1;
  } else {
    die = rollDice(1, 6, -1) + 1;
  }
  setBits(record.oddsWord, second != 0 ? kDie2 : kDie1, static_cast<uint16_t>(die));
  // Runs from 2 to 6 and is thrown on every call, so with two battle dice the second call's
  // retreat die stands.
  record.retreatDie = static_cast<uint8_t>(rollDice(1, 5, 0) + 1);
}

void rollBattleExtras(BattleRecord& record) {
  setBits(record.defenceWord, kDefensiveFireHits, 0);
  setBits(record.sidesWord, kStrongPointDieHit, 0);
  // Zero says that no strong point fired, as a thrown die is at least 1.
  record.strongPointDie = 0;
  const StrongPointRecord* fort = recordAt(gameDatabase().strongPoints, record.strongPoint);
  if (fort != nullptr && fort->dfDefense != 0) {
    record.strongPointDie = static_cast<uint8_t>(rollD6());
    if (record.strongPointDie >= fort->dfDefense) setBits(record.sidesWord, kStrongPointDieHit, 1);
  }
  rollDefensiveFire(record);
  rollDirectAttacks(record);
}

int16_t expectedTableResult(int16_t crt, int16_t level, int16_t autoRetreat, int16_t* attackerSum,
                            int16_t* defenderSum, int16_t* lossFaces, int16_t columnBase) {
  int attackers = 0;
  int defenders = 0;
  int faces = 0;
  const CrtRecord* table = combatTable(crt);
  for (int16_t die = 6; die >= 1; --die) {
    attackers += crtAttackerCell(table, level, die - 1 + columnBase);
    // Without a record a surrender cell counts as its plain 4. autoRetreat adds one loss to each
    // face: cells 0, 0, 1, 1, 2, 4 sum to 8 over four faces, but to 14 over all six with it.
    const int losses = defenderLossesForDice(nullptr, die, -1, columnBase, crt, level, autoRetreat, 0, -1, 0);
    defenders += losses;
    if (losses != 0) ++faces;
  }
  if (attackerSum != nullptr) *attackerSum = static_cast<int16_t>(attackers);
  if (defenderSum != nullptr) *defenderSum = static_cast<int16_t>(defenders);
  if (lossFaces != nullptr) *lossFaces = static_cast<int16_t>(faces);
  return static_cast<int16_t>(defenders);
}

}  // namespace vostrel
