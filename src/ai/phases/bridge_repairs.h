#pragma once

#include <cstdint>

namespace vostrel {

// The current operation's bridge repairs, one call a tick: 1 when done (no
// repair wanted or possible, or one bridge repaired), 0 while a repairer is
// chosen or on its way.
int16_t dealWithBridges(int16_t requireReady);

// 1 when the unit may work on a bridge for the current formation now.
int16_t canUnitWorkOnBridge(int unit, int16_t requireReady, int16_t anyFormation);

// Drops the repairer on its way, as the start of a computer turn does.
void forgetPendingBridgeRepairer();

}  // namespace vostrel
