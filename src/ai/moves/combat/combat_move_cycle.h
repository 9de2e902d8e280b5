#pragma once

#include <cstdint>

namespace vostrel {

// The combat units of the current formation move one per call, each to the
// best hex of its operation's area: sub-group leads first, after a lead the
// rest of its sub-group, and among equals the units with fewer operation
// points first. The garrisons of defended key and vital hexes stay put.

// One call: the follow-up of the last move, or the next unit's move.
// 0 while there is more to do, 1 once the formation has no combat unit left
// to move.
int16_t combatMove();

// Fixes the garrisons of the key and vital hexes of every defending operation
// of the side to move: on each such hex without a finished combat unit, the
// first combat unit in list order is finished where it stands. Runs once
// until the holders are rearmed.
void holdKeyHexes();

}  // namespace vostrel
