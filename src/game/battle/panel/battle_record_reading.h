#pragma once

#include "rules/records/battle_record.h"

namespace vostrel {

// The questions about the battle record that every part of the battle panel asks.

inline bool hasFlag(uint16_t word, WordBits field) { return bitsOf(word, field) != 0; }
inline bool isBattleResolved(const BattleRecord& record) { return hasFlag(record.stateFlags, kResolved); }
// The defenders gave up in the resolved battle: every loss is a surrender.
inline bool defendersSurrendered(const BattleRecord& record) { return hasFlag(record.shiftWord, kSurrenderResult); }
// The retreat check always succeeds (the defenders are out of supply).
inline bool isAutomaticRetreat(const BattleRecord& record) {
  return hasFlag(record.stateFlags, kDefendersUnsupplied);
}

}  // namespace vostrel
