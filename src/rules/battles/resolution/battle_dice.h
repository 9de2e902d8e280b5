#pragma once

#include <cstdint>

#include "rules/records/battle_record.h"

namespace vostrel {

// Rolls every die of the current battle that its outcome depends on: the
// battle dice, the retreat die, the strong point's and the defenders' fire,
// the direct attacks and the surrender roll.
void prepareBattleResolution();

// Decides whether the battle rolls a second battle die: the defenders' steps
// plus a d4 - 1 against the table's threshold.
void rollSupportDie(BattleRecord& record);

// Rolls the first battle die (or, with `second`, the second) and a new
// retreat die.
void rollBattleDie(BattleRecord& record, int16_t second);

// The strong point's die, the defenders' defensive-fire dice and the
// committed direct attacks' dice.
void rollBattleExtras(BattleRecord& record);

// Estimates a column of table `crt` (1-based) over the six faces of one die:
// the attacker's and the defender's summed losses and the faces that cost the
// defender anything. Each out-pointer may be null. Returns defenderSum.
int16_t expectedTableResult(int16_t crt, int16_t level, int16_t autoRetreat, int16_t* attackerSum,
                            int16_t* defenderSum, int16_t* lossFaces, int16_t columnBase);

}  // namespace vostrel
