#pragma once

#include <cstdint>

#include "rules/records/battle_record.h"

namespace vostrel {

// Handler of the battle order: the record becomes the current battle, is
// resolved and applied. `shown` is 1 when the order is replayed or the
// computer's, so the battle is drawn and heard as it is resolved. Each battle
// order is resolved and applied at most once.
void setBattleRecord(const BattleRecord& record, int16_t shown);

// Applies a resolved battle: the attackers spend their attack (or, after an
// overrun, may go on), attackers, defenders and the strong point lose their
// steps, defenders retreat, residue and a delay detachment may be left, the
// attackers re-take control around them and stacks and penalties are rebuilt.
void applyBattleResult(const BattleRecord& record);

// Moves each retreating defender still on the map one hex from the target,
// taking that hex for its side. Stacks are rebuilt by the caller.
void retreatBattleDefenders(const BattleRecord& record);

}  // namespace vostrel
