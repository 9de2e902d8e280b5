#pragma once

#include <cstdint>

#include "rules/map/hex_state/unit_states.h"
#include "rules/records/battle_record.h"

namespace vostrel {

// Collects the defenders of the target hex (unless keepDefenders keeps those
// in the slots) and computes every defence value of the record: strengths,
// the strong point, the defence total and the surrender chance.
void computeBattleStrengths(BattleRecord& record, int16_t keepDefenders);

// Fills defender slot `slot` (0..3) with the unit: its defence raised by its
// entrenchment and halved out of supply, and its set-up roll.
void setBattleDefender(BattleRecord& record, int16_t slot, int16_t unit);

// 1 when a neighbouring hex holds a combat unit of `side`, better than
// sub-standard, that is elite or supplied: the stack is not isolated.
int16_t hasReadyAttackerAdjacent(int16_t col, int16_t row, int16_t side);

// The country's surrender chance in tens of percent, by whether its stack is
// supported and how its side is played.
int16_t surrenderChanceFor(int16_t country, int16_t supported);

// 1 when the unit could ever surrender in battle.
int16_t unitMaySurrender(int16_t unit);

}  // namespace vostrel
