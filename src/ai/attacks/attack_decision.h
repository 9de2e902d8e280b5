#pragma once

#include <cstdint>

#include "rules/records/battle_record.h"

namespace vostrel {

// Whether the planned attack's battle, as set up now, is fought at once (1)
// or waits for more attackers (0). Commits the attackers it would fight
// with. giveUp is set when every attacker stands next to the target and the
// odds still lie below the combat table.
int16_t decideAiAttack(BattleRecord& battle, int16_t& giveUp);

// Uses one of the attacking country's tactical shifts in the battle when the
// acting operation asks for special attacks and the target allows one;
// onlyUnlimited uses it only while the country's shifts are unlimited.
void applyTacticalShift(BattleRecord& battle, int16_t onlyUnlimited);

}  // namespace vostrel
