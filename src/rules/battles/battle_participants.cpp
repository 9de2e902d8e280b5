/*
 * Answers questions about the battle in preparation without changing it: which side attacks, which
 * hexes around the target count, and which units are entered or committed as attackers. The first
 * two work on the record they are given; the others scan the attacker entries of the shared
 * battleState().currentBattle and cache nothing, so their answers follow the entries as they stand
 * at the time of the call.
 */
#include "rules/battles/battle_participants.h"

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

void setIfGiven(int16_t* out, int16_t value) {
  if (out != nullptr) *out = value;
}

}  // namespace

int16_t battleAttackingSide(const BattleRecord& record) {
  return countrySide(bitsOf(record.sidesWord, kAttackerCountry));
}

HexCell* battleNeighbourHex(const BattleRecord& record, int direction) {
  if (direction < 0 || direction >= kHexDirectionCount) return nullptr;
  NeighbourList neighbours;
  listNeighbourHexesOnMap(record.targetCol, record.targetRow, neighbours);
  const NeighbourHex& next = neighbours[static_cast<size_t>(direction)];
  HexCell* cell = hexAt(gameDatabase().hexMap, next.column, next.row);
  return cell != nullptr && hasTerrainAndSide(*cell) ? cell : nullptr;
}

int16_t isBattleParticipant(int unit) {
  if (unit == -1) return 0;
  for (const BattleAttackerEntry& entry : battleState().currentBattle.attackers) {
    if (entry.unit == unit) return 1;
  }
  return 0;
}

int16_t battleEntryOfUnit(int16_t unit, int16_t* slot) {
  const auto& attackers = battleState().currentBattle.attackers;
  // The index is signed so that the downward loop can end at -1; an unsigned one would wrap round
  // and never fail the test.
  for (int index = static_cast<int>(attackers.size()) - 1; index >= 0; --index) {
    const BattleAttackerEntry& entry = attackers[static_cast<size_t>(index)];
    if (unit == -1 || entry.unit != unit) continue;
    setIfGiven(slot, static_cast<int16_t>(index));
    return isAttackerCommitted(entry) ? 1 : 0;
  }
  setIfGiven(slot, -1);
  return 0;
}

int16_t isUnitCommittedToBattle(const UnitRecord& unit) {
  for (const BattleAttackerEntry& entry : battleState().currentBattle.attackers) {
    // Compares addresses, not contents, so a copy of a unit record is never found. The first
    // matching entry decides here, while battleEntryOfUnit takes the last.
    if (recordAt(gameDatabase().units, entry.unit) == &unit) return isAttackerCommitted(entry) ? 1 : 0;
  }
  return 0;
}

uint16_t sumCommittedAttackStrength() {
  uint16_t sum = 0;
  for (const BattleAttackerEntry& entry : battleState().currentBattle.attackers) {
    if (isAttackerCommitted(entry)) sum = static_cast<uint16_t>(sum + entry.strength);
  }
  return sum;
}

int16_t battleAttackersAtHex(int16_t col, int16_t row, int16_t* committed, int16_t* allSubStandard, int16_t* halved) {
  if (col == -1) return 0;
  bool found = false;
  bool anyCommitted = false;
  bool anyBetter = false;
  bool committedSubStandard = false;
  bool committedBetter = false;
  bool anyHalved = false;
  for (const BattleAttackerEntry& entry : battleState().currentBattle.attackers) {
    const UnitRecord* unit = recordAt(gameDatabase().units, entry.unit);
    if (unit == nullptr || unit->column != col || unit->row != row) continue;
    found = true;
    const bool subStandard = unit->troopQuality == kTroopSubStandard;
    anyBetter = anyBetter || !subStandard;
    if (isAttackerCommitted(entry)) {
      anyCommitted = true;
      committedSubStandard = committedSubStandard || subStandard;
      committedBetter = committedBetter || !subStandard;
    }
    anyHalved = anyHalved || entry.halvedLoss != 0;
  }
  setIfGiven(committed, anyCommitted ? 1 : 0);
  // Asking for `committed` can change this answer. With a committed sub-standard unit beside an
  // uncommitted better one, allSubStandard is 1 when `committed` is given and 0 when it is null;
  // the function returns 2 either way.
  const bool committedOnlySubStandard = committed != nullptr && committedSubStandard && !committedBetter;
  setIfGiven(allSubStandard, !anyBetter || committedOnlySubStandard ? 1 : 0);
  setIfGiven(halved, anyHalved ? 1 : 0);
  if (!found) return 0;
  return anyBetter ? 2 : 1;
}

}  // namespace vostrel
