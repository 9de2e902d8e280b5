/*
 * Traces a stack's route over the shared movement cost grid. traceStackRoute loads the search
 * parameters from the record and runs the search; buildRouteFromGrid then walks from the target
 * back to the start along falling reach costs and stores the steps in forward order. That walk
 * relies on the grid and start hex left by the last search, so the search must come first. Where a
 * person plays the other side, the finished steps also receive sighting levels.
 */
#include "rules/map/movement/move_route.h"

#include <array>
#include <cstdlib>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/fog/sighting_of_stacks.h"
#include "rules/records/stack_move_record.h"
#include "rules/map/fog/sighting_terms.h"

namespace vostrel {

namespace {

// Tried from the heading back to the start, then alternately either side of it.
constexpr std::array<int, kHexDirectionCount> kHeadingOffsets{0, 5, 1, 4, 2, 3};

// Drops the sign of reachCost. The indexes are unchecked, so callers must pass a hex inside the
// grid.
int reachAt(int col, int row) {
  return std::abs(movementCostGrid()[static_cast<size_t>(col)][static_cast<size_t>(row)].reachCost);
}

// Each step carries how well the other side sees the stack on the hex it leaves.
void annotateRouteSighting(StackMoveRecord& record) {
  const ScenarioRect rect = moveSearchRect();
  int16_t col = record.startCol;
  int16_t row = record.startRow;
  for (uint8_t& step : record.route) {
    if (step == 0) break;
    // Read the direction before the byte changes: direction 3 at sighting level 2 turns 4 into
    // 204, which no longer yields a direction by subtracting 1.
    const int direction = step - 1;
    step = static_cast<uint8_t>(step + kSightingStepFactor * stackSightingAt(record, col, row));
    stepHex(col, row, direction, 1, rect);
  }
}

}  // namespace

void buildRouteFromGrid(RouteBuffer& route, int targetCol, int targetRow) {
  MoveSearchParams& params = moveSearchParams();
  // Holds the backward steps while route is filled, so route must be a different buffer.
  RouteBuffer& backSteps = params.routeScratch;
  route.fill(0);
  backSteps.fill(0);
  const ScenarioRect rect = moveSearchRect();
  if (!containsHex(rect, targetCol, targetRow)) return;
  int reach = reachAt(targetCol, targetRow);
  int col = targetCol;
  int row = targetRow;
  int count = 0;
  while (col != params.startCol || row != params.startRow) {
    const int heading = hexDirection(static_cast<int16_t>(col), static_cast<int16_t>(row), params.startCol,
                                     params.startRow);
    NeighbourList neighbours;
    listNeighbourHexes(col, row, neighbours, rect);
    const MoveCostCell& cell = movementCostGrid()[static_cast<size_t>(col)][static_cast<size_t>(row)];
    int chosen = -1;
    // With heading 2 the order is 2, 1, 3, 0, 4, 5.
    for (const int offset : kHeadingOffsets) {
      const int direction = (heading + offset) % kHexDirectionCount;
      const NeighbourHex& next = neighbours[static_cast<size_t>(direction)];
      if (next.column < 0) continue;
      const int nextReach = reachAt(next.column, next.row);
      const int step = cell.stepCost[static_cast<size_t>(direction)];
      // A neighbour fits when its reach plus the step cost gives the current reach, as 12 + 4 =
      // 16. Requiring a strictly lower reach keeps zero-cost steps from sending the walk in
      // circles.
      if (nextReach == 0 || step == -1 || nextReach + step != reach || nextReach >= reach) continue;
      reach = nextReach;
      chosen = direction;
    }
    if (count == kMaxRouteSteps || chosen == -1) break;
    backSteps[static_cast<size_t>(count++)] = static_cast<uint8_t>(chosen);
    col = neighbours[static_cast<size_t>(chosen)].column;
    row = neighbours[static_cast<size_t>(chosen)].row;
  }
  // A walk that stopped short, or a target equal to the start, leaves route all zeros.
  if (count == 0 || col != params.startCol || row != params.startRow) return;
  // Back steps run from target to start, so they are read last to first and reversed: back
  // direction 1 becomes direction 4, stored as 5.
  for (int step = 0; step < count; ++step) {
    const int backStep = backSteps[static_cast<size_t>(count - 1 - step)];
    route[static_cast<size_t>(step)] = static_cast<uint8_t>(oppositeDirection(static_cast<HexDirection>(backStep)) + 1);
  }
}

int16_t traceStackRoute(StackMoveRecord& record, bool limitToOps) {
  const int16_t side = countrySide(record.country);
  const auto lane = static_cast<int16_t>(bitsOf(record.stackFlags, kLaneLayer));
  setMoveSearchStart(record.startCol, record.startRow, record.moveType, side, lane, record.maxStepCost, 0,
                     static_cast<int16_t>(bitsOf(record.stackFlags, kTransportMode)),
                     static_cast<int16_t>(bitsOf(record.stackFlags, kOwnHexesOnly)), record.penaltyScale,
                     record.offRoadPenalty);
  // Reach costs start at 10, so 12 remaining points give a limit of 22.
  setMoveSearchLimits(limitToOps ? static_cast<int16_t>(record.remainingOps + kStartReachCost) : kUnlimitedCost);
  MoveSearchParams& params = moveSearchParams();
  if (lane != 0) {
    // laneSearch is not in the rebuild key, so only the stale mark guarantees fresh step costs
    // here.
    setMoveGridStale();
    params.laneSearch = 1;
    params.areaRestriction = -1;
  } else {
    params.laneSearch = 0;
    params.areaRestriction = markedAreaIndex();
  }
  params.enemyUnitsBlock = 1;
  searchMoveRange();
  record.tracedTargetCol = record.targetCol;
  record.tracedTargetRow = record.targetRow;
  record.tracedMoveType = record.moveType;
  buildRouteFromGrid(record.route, record.targetCol, record.targetRow);
  setBits(record.stackFlags, kDisplaySlot, static_cast<uint16_t>(pickStackDisplayUnit(record)));
  if (isSidePlayedByPerson(opposingSide(side))) annotateRouteSighting(record);
  if (lane != 0) {
    // Keeps later searches from reusing step costs built with laneSearch on.
    resetMoveSearch();
    params.laneSearch = 0;
  }
  // Also returned when no route was found; route[0] is then 0.
  return 1;
}

}  // namespace vostrel
