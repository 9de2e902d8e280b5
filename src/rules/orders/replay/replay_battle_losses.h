#pragma once

#include <cstdint>

#include "rules/records/battle_record.h"

namespace vostrel {

// Adds a replayed battle to the replay's loss counters: a killed strong
// point, or the steps and units the defenders lost.
void countReplayBattleLosses(const BattleRecord& record, int16_t strongPointKilled);

}  // namespace vostrel
