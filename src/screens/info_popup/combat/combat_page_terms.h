#pragma once

#include <array>
#include <cstdint>

#include "data/records/crt_record.h"
#include "data/records/forces/country_record.h"
#include "rules/records/battle_record.h"

namespace vostrel {

// What the combat pages of the information pop-up work out from the battle
// in preparation. Each reads the record and the game data and changes
// neither.

// The battle's combat results table; null when its number names none.
const CrtRecord* combatPageTable(const BattleRecord& record);
// The attacking country's record; null when the side word names none.
const CountryRecord* combatPageAttackerCountry(const BattleRecord& record);
// Whether the attacking country may make special attacks at all.
bool attackerHasSpecialAttacks(const BattleRecord& record);

// The odds fall short of the table's first column: the attack needs more
// units before it can be made.
bool battleNeedsMoreUnits(const BattleRecord& record);
// Whether column 0..12 of the table stands for some odds; false for any
// other column or without a table.
bool isCombatColumnUsed(const CrtRecord* table, int column);

// The committed attackers: their summed strength (it stops at 255), whether
// an elite unit is among them, and the hexsides from which a better than
// sub-standard one attacks legally.
struct CommittedAttack {
  int16_t strength = 0;
  bool eliteAttacker = false;
  std::array<bool, kBattleHexsides> legalHexsides{};
};
CommittedAttack readCommittedAttack(const BattleRecord& record);
// The per-hexside attack values of the legal hexsides, summed.
int16_t attackingHexsideValue(const BattleRecord& record, const CommittedAttack& attack);

// The best retreat bonus the defenders draw from their entrenchment or
// hedgehog; kEntrenchedNeverRetreat means they stand whatever happens.
inline constexpr int16_t kEntrenchedNeverRetreat = 6;
int16_t defenderEntrenchmentRetreatBonus(const BattleRecord& record);
// How much a special attack lowers the retreat likelihood: 0 unless the
// battle is one; kSpecialAutoRetreat forces the retreat.
inline constexpr int16_t kSpecialAutoRetreat = 7;
int16_t specialAttackRetreatCode(const BattleRecord& record);
// Bombardment hits on the target hex this turn (0 off the map).
int16_t targetArtilleryMarks(const BattleRecord& record);

// The smallest extra attack that moves the odds index at all; 0 when the
// odds are the best already (or no amount would move them).
int16_t extraAttackToChangeOdds(int16_t attack, int16_t defence, int16_t shift);
// The smallest extra attack that brings the odds index up to `target`; 0
// when it is there already or the best odds come first.
int16_t extraAttackToReachOdds(int16_t attack, int16_t defence, int16_t shift, int16_t target);

}  // namespace vostrel
