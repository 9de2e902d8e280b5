#pragma once

#include <cstdint>

#include "rules/records/stack_move_record.h"

namespace vostrel {

// The selected stack's route and range marks on the map (`moveRouteArrow`,
// the move state of each route hex) and the pointer's test of a target hex.

// Move states of a route hex.
inline constexpr uint16_t kRouteHexBeyond = 0;
inline constexpr uint16_t kRouteHexReachable = 1;
inline constexpr uint16_t kRouteHexNoStop = 2;  // passable, but the stack may not end there
inline constexpr uint16_t kRouteHexEnd = 3;

// Clears the route marks of the play area and, unless `clear`, draws the
// record's route again. Outside a replay it also sets `routeStepsUsable`: the
// leading steps the stack can afford that end on a hex where it may stop,
// never past a hex beyond its operation points or holding enemy units.
void markStackMoveRange(StackMoveRecord& record, bool clear);

struct HexStackCount {
  int count = 0;       // units listed on the hex, 4 when the selection may not join them
  bool enemy = false;  // the top unit belongs to another side than `side`
};
// False when the hex has no top unit.
bool countStackInHex(int column, int row, int side, HexStackCount& result);

// Code of a target refused because the stack would overfill the hex.
inline constexpr int kEnterCodeStackFull = 4;

struct EnterHexCheck {
  bool allowed = false;
  int code = 0;
  bool stackFull = false;
};
// Whether the pointer may send the selected stack to the hex.
EnterHexCheck canSelectionEnterHex(int column, int row);

}  // namespace vostrel
