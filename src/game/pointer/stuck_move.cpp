#include "game/pointer/stuck_move.h"

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/movement/move_route.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/selection/selected_stack.h"

namespace vostrel {

namespace {

// The path-cost grid counts 10 for the start hex.
constexpr int kStartHexPathCost = 10;

bool holdsItsPosition(const StackMoveRecord& stack) {
  for (const int16_t mover : stack.movingUnits) {
    const UnitRecord* unit = recordAt(gameDatabase().units, mover);
    if (unit != nullptr && unit->holdPosition != 0) return true;
  }
  return false;
}

// What keeps the stack from its first hex, or from stopping anywhere it
// reaches. A unit told to hold its position has no points to move with, which
// the player would otherwise read as points spent.
std::string reasonFor(const StackMoveRecord& stack) {
  if (holdsItsPosition(stack)) return "ordered to hold its position";
  if (stack.remainingOps <= 0) return "no operation points left this turn";
  if (stack.route[0] == 0) return "no way leads to that hex";
  int16_t column = stack.startCol;
  int16_t row = stack.startRow;
  stepHex(column, row, routeStepDirection(stack.route[0]), 1);
  if (pathCostAt(column, row) - kStartHexPathCost > stack.remainingOps) {
    return "too few operation points left for the first hex of the way";
  }
  return "cannot stop on any hex it can reach on the way";
}

}  // namespace

std::optional<std::string> stuckMoveReason(const StackMoveRecord& stack) {
  if (stack.routeStepsUsable != 0) return std::nullopt;
  const UnitRecord* lead = recordAt(gameDatabase().units, lowestSlotMovingUnit(stack));
  const std::string name = lead != nullptr ? lead->name : "The stack";
  return name + ": " + reasonFor(stack);
}

}  // namespace vostrel
