#pragma once

// A unit of the side to move taken across the map by the pointer, as a user
// does it: clicked to select it, its target pressed to route it there and
// released to send it, followed one tick at a time until it stands there.

#include <cstdint>

#include "demo_play_support.h"

namespace vostrel::test {

struct PointerMove {
  enum class Stage { selecting, deselecting, routing, moving, done };
  Stage stage = Stage::selecting;
  int16_t mover = -1;
  // {-1, -1} while the move is to the first hex next to the mover it can enter.
  Hex target{-1, -1};
  // A unit a one-hex move leaves where it is.
  int16_t spared = -1;
};

// Clicks the first unit of the side to move, after the move's mover, that
// has operation points and stands alone well inside the window, to take it
// one hex; false when none is left.
bool beginOneHexMove(PointerMove& move, int16_t sparedUnit = -1);
// The same for the unit among them nearest an enemy unit (the first of
// equals), whose move the enemy is likeliest to see.
bool beginOneHexMoveNearestTheEnemy(PointerMove& move);
// Clicks `mover` to take it to `target`.
void beginMoveTo(PointerMove& move, int16_t mover, Hex target);

enum class MoveProgress { waiting, done, stuck };
// The move's next step on this tick: done once the mover stands on its target
// and no longer moves; stuck, with the fault noted, when a step does not come
// about or no unit of the side can go one hex.
MoveProgress followPointerMove(PointerMove& move);

}  // namespace vostrel::test
