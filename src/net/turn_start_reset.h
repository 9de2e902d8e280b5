#pragma once

namespace vostrel {

// What the start of a turn puts back before the map shows: the last order
// can no longer be undone, and the penalty, supply and zone overlays of the
// previous turn are switched off.
void resetTurnStartState();

}  // namespace vostrel
