#pragma once

#include <cstdint>

#include "rules/records/battle_record.h"

namespace vostrel {

// Battle residue on the target hex and on its neighbours on the map, except
// across the target's river hexsides. Nothing when the battle left none.
void markBattleResidue(const BattleRecord& record);

// One residue mark on the hex: a second mark makes it heavy. Nothing when on
// is 0 or the hex is off the map.
void addResidueMark(int col, int row, int16_t on);

}  // namespace vostrel
