#pragma once

#include <cstdint>

#include "data/records/forces/unit_record.h"
#include "data/records/map/hex_cell.h"
#include "rules/records/battle_record.h"

namespace vostrel {

// Read-only questions about the attackers of the battle in preparation.

// The side of the record's attacking country; 0 when it names no country.
int16_t battleAttackingSide(const BattleRecord& record);

inline bool isAttackerCommitted(const BattleAttackerEntry& entry) {
  return bitsOf(entry.flags, kAttackerCommitted) != 0;
}

// The target's neighbour in direction 0..5 when it is on the map, has
// terrain and is held by a side; null otherwise. Only such hexes take part.
HexCell* battleNeighbourHex(const BattleRecord& record, int direction);

// 1 when an attacker entry holds the unit; 0 for -1.
int16_t isBattleParticipant(int unit);

// The `committed` bit of the last entry (highest slot) holding the unit, 0
// when none; `slot` (when given) receives that entry's slot, -1 when none.
int16_t battleEntryOfUnit(int16_t unit, int16_t* slot = nullptr);

// The `committed` bit of the entry holding this unit record, 0 when none or
// when the record is not one of the game's units.
int16_t isUnitCommittedToBattle(const UnitRecord& unit);

// Sum of `strength` over the committed entries.
uint16_t sumCommittedAttackStrength();

// What the map's attack marks show for a hex: 0 when no attacker entry holds
// a unit now standing on it, 1 when all such units are sub-standard, 2
// otherwise. A column of -1 answers 0 and sets nothing. Each out-value may be
// null; those given start at 0. committed: one of the units is committed.
// allSubStandard: every such unit is sub-standard (also when none is), or,
// with committed asked for, some committed unit is sub-standard and no
// committed one is better. halved: one of their entries lost strength to the
// hexside.
int16_t battleAttackersAtHex(int16_t col, int16_t row, int16_t* committed = nullptr, int16_t* allSubStandard = nullptr,
                             int16_t* halved = nullptr);

}  // namespace vostrel
