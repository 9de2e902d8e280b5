#pragma once

#include <cstdint>
#include <optional>

#include "ai/moves/pending_move.h"

namespace vostrel {

// The computer moves the headquarters of the current formation, one per call:
// drawn to the HQ park of the operation's area nearest to it, keeping a
// distance from the enemy that grows with the operation's caution, liking
// hexes where combat units have finished their moves, and leaving the map
// through an exit position when it may. Supply units stay where they are.

// What one headquarters' hex values depend on, worked out once per unit.
struct HqPlacement {
  int unit = -1;
  int column = 0;
  int row = 0;
  int16_t activity = 0;  // kMoveAssault, kMoveProbe or kMoveDefend
  int32_t operationPoints = 0;
  int32_t safeDistance = 0;  // enemy distance the operation keeps: 0, 2 or 5
  bool hasPark = false;      // the HQ park nearest to the unit
  int parkColumn = 0;
  int parkRow = 0;
};

// The unit's placement in the current operation, after its movement search
// beyond this turn's move. None for an index that names no unit or while no
// operation is current.
std::optional<HqPlacement> prepareHqPlacement(int unit);

struct HqHexValue {
  int32_t value = 0;
  bool exit = false;  // an exit position of the unit's OMA
};

// The value of (column, row) for a headquarters that can get there this
// turn; none when it may not stand there.
std::optional<HqHexValue> hqHexValue(const HqPlacement& placement, int column, int row);

// One call of the formation's headquarters moves: 0 when one was moved or
// the follow-up of the last move was done, 1 when none is left.
int16_t hqMove();

// Orders the unit's move to the best hex, or toward the cheapest area hex
// beyond its reach when it has none; FOLLOW_UP_EXIT when the destination is
// an exit position.
MoveFollowUp chooseHqPosition(int unit);

}  // namespace vostrel
