#include "game/battle/battle_panel.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/battles/attack_legality.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/battle_participants.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/unit_states.h"

// The panel's own words of the battle record: how each hexside is attacked
// across and the tactical shift the hexsides attacked at full strength give.

namespace vostrel {

namespace {

// Hexside marks, raised but never lowered by the attackers across them.
constexpr int16_t kSubStandardAttack = 1;
constexpr int16_t kFullAttack = 2;
constexpr int16_t kRestrictedAttack = 3;  // the hexside or the attacker's hex limits the attack

void markAttackedHexsides(BattleRecord& record) {
  record.panelHexsideClass.fill(0);
  const CountryRecord* country = countryRecord(bitsOf(record.sidesWord, kAttackerCountry));
  const int16_t side = country != nullptr ? country->side : 0;
  for (auto entry = record.attackers.rbegin(); entry != record.attackers.rend(); ++entry) {
    if (!isAttackerCommitted(*entry)) continue;
    const int16_t hexside = static_cast<int16_t>(bitsOf(entry->flags, kAttackerHexside));
    if (hexside >= static_cast<int16_t>(kBattleHexsides)) continue;
    int16_t& mark = record.panelHexsideClass[static_cast<size_t>(hexside)];
    const UnitRecord* unit = recordAt(gameDatabase().units, entry->unit);
    const bool subStandard = unit != nullptr && unit->troopQuality == kTroopSubStandard;
    mark = std::max(mark, subStandard ? kSubStandardAttack : kFullAttack);
    if (isAttackLegalAcrossHexside(record.targetCol, record.targetRow, hexside, side) != kAttackLegal) {
      mark = std::max(mark, kRestrictedAttack);
    }
  }
}

}  // namespace

BattleRecord& computeBattlePanelValues() {
  BattleRecord& record = currentBattleRecord(0);
  markAttackedHexsides(record);
  record.panelZero = 0;
  int16_t fullHexsides = 0;
  for (size_t hexside = 0; hexside < kBattleHexsides; ++hexside) {
    if (record.panelHexsideClass[hexside] == kFullAttack) fullHexsides += record.hexsideAttackAllowed[hexside];
  }
  record.panelHexsideCount = fullHexsides;
  record.panelTacticalShift = computeTacticalShift(fullHexsides, record, 0);
  const int16_t rawBase = computeTacticalShift(0, record, 1);
  const int16_t rawZero = computeTacticalShift(record.panelZero, record, 1);
  record.panelShiftA = static_cast<int16_t>(rawZero - rawBase);
  record.panelShiftB = static_cast<int16_t>(rawBase + record.panelTacticalShift - rawZero);
  return record;
}

}  // namespace vostrel
