#include "rules/orders/replay/replay_battle_losses.h"

#include <algorithm>

#include "rules/orders/replay/replay_state.h"

namespace vostrel {

void countReplayBattleLosses(const BattleRecord& record, int16_t strongPointKilled) {
  ReplayState& replay = replayState();
  if (record.strongPoint != -1) {
    if (strongPointKilled != 0) ++replay.strongPointsDestroyed;
    return;
  }
  for (const BattleDefenderEntry& defender : record.defenders) {
    if (defender.unit == -1) continue;
    // The steps the unit had when it entered the battle: by now its losses
    // have been taken off.
    const int steps = defender.topStep + 1;
    if (defender.stepLosses >= steps) ++replay.unitsEliminated;
    replay.stepsLost = static_cast<int16_t>(replay.stepsLost + std::min<int>(steps, defender.stepLosses));
  }
}

}  // namespace vostrel
