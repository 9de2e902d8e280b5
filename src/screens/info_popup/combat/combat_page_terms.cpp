/*
 * Works out the terms that the combat odds page and the combat table page share, straight from the
 * battle record and the game database. readCommittedAttack gathers the attackers in one pass, and
 * attackingHexsideValue then builds on the hexsides it marked. The two extra attack functions
 * share one search that raises the attack point by point until the odds index satisfies a test.
 * Missing records lead to null, false or 0.
 */
#include "screens/info_popup/combat/combat_page_terms.h"

#include <algorithm>
#include <limits>

#include "data/game_database.h"
#include "rules/battles/attack_legality.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/battle_participants.h"
#include "rules/battles/resolution/combat_table_cells.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

constexpr int kCombatTermsStrengthCap = 255;
// The retreat effects 1 to 5 of a country's special attack; 5 retreats
// without a roll.
constexpr std::array<int16_t, 6> kCombatTermsSpecialRetreatCodes = {0, 1, 2, 3, 4, kSpecialAutoRetreat};

// Every extra strength point is tried until the odds move; the attack word
// bounds the search.
template <typename Reached>
int16_t combatTermsSearchExtraAttack(int16_t attack, Reached reached) {
  // The sum is an int, so it passes 32767 without wrapping and ends the loop. An attack of 10 is
  // tried as 11, 12 and so on.
  for (int extra = 1; attack + extra <= std::numeric_limits<int16_t>::max(); ++extra) {
    const auto index = static_cast<int16_t>(attack + extra);
    if (reached(index)) return static_cast<int16_t>(extra);
  }
  return 0;
}

}  // namespace

const CrtRecord* combatPageTable(const BattleRecord& record) { return combatTable(record.crtNumber); }

const CountryRecord* combatPageAttackerCountry(const BattleRecord& record) {
  return countryRecord(bitsOf(record.sidesWord, kAttackerCountry));
}

bool attackerHasSpecialAttacks(const BattleRecord& record) {
  const CountryRecord* country = combatPageAttackerCountry(record);
  return country != nullptr && country->specialAttackActive != 0;
}

bool battleNeedsMoreUnits(const BattleRecord& record) { return bitsOf(record.oddsWord, kNoAttack) != 0; }

bool isCombatColumnUsed(const CrtRecord* table, int column) {
  // The column is checked before it is used as an index, and the table before either.
  return table != nullptr && isCrtColumn(column) && table->columnOdds[static_cast<size_t>(column)] != 0;
}

CommittedAttack readCommittedAttack(const BattleRecord& record) {
  CommittedAttack attack;
  const int16_t side = battleAttackingSide(record);
  int strength = 0;
  for (const BattleAttackerEntry& entry : record.attackers) {
    const UnitRecord* unit = unitRecordAt(entry.unit);
    if (unit == nullptr || !isAttackerCommitted(entry)) continue;
    // Capped after each addition: 200 + 100 becomes 255 and stays there.
    strength = std::min(strength + entry.strength, kCombatTermsStrengthCap);
    // This comes before the checks below, so an elite unit counts even if its hexside is not
    // legal.
    if (unit->troopQuality == kTroopElite) attack.eliteAttacker = true;
    const int hexside = bitsOf(entry.flags, kAttackerHexside);
    // A sub-standard unit has added its strength by now but opens no hexside. The second test
    // keeps the index inside legalHexsides.
    if (unit->troopQuality == kTroopSubStandard || hexside >= static_cast<int>(kBattleHexsides)) continue;
    if (isAttackLegalAcrossHexside(record.targetCol, record.targetRow, static_cast<int16_t>(hexside), side) ==
        kAttackLegal) {
      attack.legalHexsides[static_cast<size_t>(hexside)] = true;
    }
  }
  attack.strength = static_cast<int16_t>(strength);
  return attack;
}

int16_t attackingHexsideValue(const BattleRecord& record, const CommittedAttack& attack) {
  int sum = 0;
  for (size_t hexside = 0; hexside < kBattleHexsides; ++hexside) {
    // A hexside counts once, however many units attack across it, because it is only a flag.
    if (attack.legalHexsides[hexside]) sum += record.hexsideAttackAllowed[hexside];
  }
  return static_cast<int16_t>(
      std::clamp<int>(sum, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int16_t defenderEntrenchmentRetreatBonus(const BattleRecord& record) {
  // The best bonus counts, not the sum: a dug-in unit worth 1 beside a fort worth 3 gives 3.
  // Starting at 0 makes 0 the lowest result.
  int best = 0;
  for (const BattleDefenderEntry& entry : record.defenders) {
    const UnitRecord* unit = unitRecordAt(entry.unit);
    if (unit == nullptr) continue;
    const CountryRecord* country = countryRecord(unit->country);
    if (country == nullptr) continue;
    if (unit->entrenchClass == kEntrenchDugIn) best = std::max<int>(best, country->dugInRetreatBonus);
    if (unit->entrenchClass == kEntrenchFort) best = std::max<int>(best, country->fortRetreatBonus);
  }
  return static_cast<int16_t>(best);
}

int16_t specialAttackRetreatCode(const BattleRecord& record) {
  if (bitsOf(record.stateFlags, kSpecialAttack) == 0) return 0;
  const CountryRecord* country = combatPageAttackerCountry(record);
  // The size check guards the lookup below. Effect 5 becomes 7, the forced retreat, while 6 or
  // more counts as no effect.
  if (country == nullptr || country->specialRetreatEffect >= kCombatTermsSpecialRetreatCodes.size()) return 0;
  return kCombatTermsSpecialRetreatCodes[country->specialRetreatEffect];
}

int16_t targetArtilleryMarks(const BattleRecord& record) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, record.targetCol, record.targetRow);
  return cell != nullptr ? static_cast<int16_t>(hexField(*cell, kUnitHitCount)) : 0;
}

int16_t extraAttackToChangeOdds(int16_t attack, int16_t defence, int16_t shift) {
  const int16_t now = oddsIndex(attack, defence, shift);
  // At the best odds the search would have nothing to find.
  if (now >= kBestOdds) return 0;
  return combatTermsSearchExtraAttack(attack, [&](int16_t more) { return oddsIndex(more, defence, shift) != now; });
}

// A column is reached at its odds or better, so a step that jumps past the
// target still reaches it.
int16_t extraAttackToReachOdds(int16_t attack, int16_t defence, int16_t shift, int16_t target) {
  if (oddsIndex(attack, defence, shift) >= target) return 0;
  int16_t reached = 0;
  // The search also ends at the best odds, since a higher attack can't better them. `reached`
  // keeps the last index tried, which tells the two endings apart.
  const int16_t extra = combatTermsSearchExtraAttack(attack, [&](int16_t more) {
    reached = oddsIndex(more, defence, shift);
    return reached >= target || reached >= kBestOdds;
  });
  // If the best odds, or the end of the search, came below the target, the amount found is dropped
  // for 0.
  return reached >= target ? extra : 0;
}

}  // namespace vostrel
