#include "game/pointer/stuck_move.h"

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/movement/move_route.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/supply/pinning.h"
#include "rules/units/values/unit_held_back.h"

namespace vostrel {

namespace {

// The path-cost grid counts 10 for the start hex.
constexpr int kStartHexPathCost = 10;

std::string inactiveReason(const UnitRecord& unit) {
  std::string reason = "inactive until released by Alert Warning";
  const CountryRecord* country = countryRecord(unit.country);
  if (country != nullptr && country->reservesActivateTurn != 0) {
    reason += " or on turn " + std::to_string(country->reservesActivateTurn);
  }
  return reason;
}

// The side's units far from enemy ground stand while the scenario's
// activation distance lasts; one that has come near moves from the next turn.
std::string surprisedReason(const UnitRecord& unit) {
  const std::string enemyNear =
      "an enemy controlled hex is within " + std::to_string(activationDistance(unit.side)) + " hexes";
  if (isEnemyWithinRange(unit.column, unit.row, unit.side)) return "surprised, active next turn as " + enemyNear;
  std::string reason = "surprised, active once " + enemyNear;
  const int turn = firstTurnWithoutSurprise(unit.side);
  if (turn <= gameState().lastTurn) reason += " or on turn " + std::to_string(turn);
  return reason;
}

// The turn start gave the unit no points to move with; the player is told
// why rather than left to read it as points spent.
std::optional<std::string> heldBackReason(const UnitRecord& unit) {
  switch (heldBackCause(unit)) {
    case HeldBack::notHeld: return std::nullopt;
    case HeldBack::fixedInStrongPoint: return "fixed in its strong point until released";
    case HeldBack::inactive: return inactiveReason(unit);
    case HeldBack::surprised: return surprisedReason(unit);
  }
  return std::nullopt;
}

// The first mover, in slot order, that holds its position or was held back
// at the turn start, with what keeps it.
std::optional<std::string> heldMoverReason(const StackMoveRecord& stack) {
  for (const int16_t mover : stack.movingUnits) {
    const UnitRecord* unit = recordAt(gameDatabase().units, mover);
    if (unit == nullptr) continue;
    // A unit told to hold its position counts no points to move with.
    if (unit->holdPosition != 0) return unit->name + ": ordered to hold its position";
    if (unitOperationPoints(*unit) > 0) continue;
    if (const std::optional<std::string> reason = heldBackReason(*unit)) return unit->name + ": " + *reason;
  }
  return std::nullopt;
}

// What keeps the stack from its first hex, or from stopping anywhere it
// reaches.
std::string reasonFor(const StackMoveRecord& stack) {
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
  if (std::optional<std::string> held = heldMoverReason(stack)) return held;
  const UnitRecord* lead = recordAt(gameDatabase().units, lowestSlotMovingUnit(stack));
  const std::string name = lead != nullptr ? lead->name : "The stack";
  return name + ": " + reasonFor(stack);
}

}  // namespace vostrel
