/*
 * Looks a unit up among the current battle's attackers.
 */
#include "rules/orders/battle_participants.h"

#include "rules/records/battle_record.h"

namespace vostrel {

bool isBattleParticipant(int unit) {
  // Keeps -1 from matching an entry whose unit is -1.
  if (unit == -1) return false;
  for (const BattleAttackerEntry& entry : battleState().currentBattle.attackers) {
    if (entry.unit == unit) return true;
  }
  return false;
}

}  // namespace vostrel
