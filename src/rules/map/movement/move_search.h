#pragma once

#include <cstdint>

#include "rules/map/movement/move_cost_grid.h"

namespace vostrel {

// The reachable-hex search over the movement-cost grid. Reach costs are
// offset by 10 so that 0 means unreached: the start hex holds 10 and a hex
// reached with n operation points holds n + 10.

// Runs the search for the parameters as they stand; rebuilds the step costs
// first when the rebuild key changed or the grid was marked stale.
void searchMoveRange();

// Reach cost of the hex in the last search: 0 unreached, 10 the start; 0 off the play area.
int16_t pathCostAt(int col, int row);

// One unit's reachable hexes. kind 1: what is left of the unit's operation
// points after half its own; kind 2: free moves only; any other kind: all its
// operation points, plus 1000 when plusThousand. noArea ignores its formation area.
void searchUnitMoveRange(int unit, bool plusThousand, int kind, bool noArea);

// A supply-trace search from a hex over the side's own hexes.
void searchMoveRangeWithRoads(int16_t side, int16_t col, int16_t row, int16_t allowance, int16_t moveType,
                              int16_t laneLayer, int16_t roadOption);

// A supply-area search from a hex; flipGround searches with the other ground condition.
void searchMoveRange2(int16_t col, int16_t row, int16_t side, int16_t freeRoadLevel, int16_t allowance,
                      int16_t moveType, bool flipGround);

// The path along which a headquarters traces supply, from its hex to
// (targetCol, targetRow), into `route`.
void searchPathForUnit(int hqUnit, RouteBuffer& route, int targetCol, int targetRow);

}  // namespace vostrel
