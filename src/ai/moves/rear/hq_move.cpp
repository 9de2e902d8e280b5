/*
 * Moves one headquarters per call and carries out the exit follow-up of the previous one.
 * chooseHqPosition has prepareHqPlacement run the movement search and find the nearest park, then
 * scores reachable hexes with hqHexValue and remembers the cheapest area hex out of reach as a
 * fallback. The scores read the path costs of that search, so no other search may come in between.
 * hqMove stores an exit result in the shared pending record and acts on it at the next call, once
 * the move has taken place.
 */
#include "ai/moves/rear/hq_move.h"

#include <algorithm>

#include "ai/ai_work_marks.h"
#include "ai/moves/area_queries.h"
#include "ai/moves/destination_scan.h"
#include "ai/moves/move_hex_terms.h"
#include "ai/moves/rear/rear_movers.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "data/records/forces/unit_record.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/map/selection/stack_selection_actions.h"
#include "rules/units/lookups/unit_oma_position.h"

namespace vostrel {
namespace {

// Area hexes that cost this much or more to reach are no fallback.
constexpr int32_t kHqFallbackCostLimit = 1000;
// Starting value for the nearest-park search; a park this far away or farther would be ignored.
constexpr int32_t kHqNoParkDistance = 10000;

int32_t hqSafeDistance(int16_t activity) {
  if (activity == kMoveAssault) return 0;
  return activity == kMoveProbe ? 2 : 5;
}

int hqHexDistance(int column1, int row1, int column2, int row2) {
  return hexDistance(static_cast<int16_t>(column1), static_cast<int16_t>(row1), static_cast<int16_t>(column2),
                     static_cast<int16_t>(row2));
}

// Next to the enemy a headquarters is in danger; further off it likes a
// distance up to a few hexes beyond what the operation keeps.
int32_t hqEnemyDistanceTerm(int enemyDistance, int32_t safeDistance) {
  if (enemyDistance == 1) return -200;
  if (enemyDistance == 2) return -100;
  // The term climbs by 8 per hex, then jumps to 80 from safeDistance + 4 on. For a probe, with a
  // safe distance of 2, distance 5 gives 40 and distance 6 gives 80.
  return std::min(enemyDistance, 10) < safeDistance + 4 ? 8 * enemyDistance : 80;
}

}  // namespace

std::optional<HqPlacement> prepareHqPlacement(int unit) {
  const UnitRecord* record = unitRecordAt(unit);
  const AiOperationRecord* operation = currentOperationRecord();
  if (record == nullptr || operation == nullptr) return std::nullopt;
  HqPlacement placement;
  placement.unit = unit;
  placement.column = record->column;
  placement.row = record->row;
  placement.activity = moveActivity(*operation);
  placement.operationPoints = unitOperationPoints(*record);
  placement.safeDistance = hqSafeDistance(placement.activity);
  // Searching beyond this turn's move supplies costs for distant parks and for the fallback hex.
  searchUnitMoveRange(unit, true, 0, false);
  int nearest = kHqNoParkDistance;
  forEachPlayAreaHex([&](int column, int row, const HexCell& cell) {
    if ((areaFlagsOf(cell) & kHqPark) == 0) return;
    const int distance = hqHexDistance(placement.column, placement.row, column, row);
    if (distance >= nearest) return;
    nearest = distance;
    placement.hasPark = true;
    placement.parkColumn = column;
    placement.parkRow = row;
  });
  return placement;
}

std::optional<HqHexValue> hqHexValue(const HqPlacement& placement, int column, int row) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  HexRoomCounts room;
  if (cell == nullptr || !hexHasRoomForUnit(placement.unit, column, row, &room) || isHeldByEnemyOfSideToMove(*cell)) {
    return std::nullopt;
  }
  const uint16_t flags = areaFlagsOf(*cell);
  if ((flags & kNoGoArea) != 0) return std::nullopt;
  HqHexValue result;
  result.value = isOperationAreaHex(*cell) ? 500 : 0;
  if ((flags & kExitUnitsHere) != 0) {
    // The exit value replaces the whole sum and outranks ordinary hexes. An exit hex that is no
    // position for this unit keeps just its area value, so outside the area it stays at 0 and
    // cannot be chosen.
    if (findUnitOmaPosition(placement.unit, column, row)) result = {30000, true};
    return result;
  }
  result.value += 1;
  if (placement.hasPark) {
    // Each hex nearer to the park is worth 5: at distance 3 the term is 997 * 5 = 4985.
    result.value += (1000 - hqHexDistance(column, row, placement.parkColumn, placement.parkRow)) * 5;
  }
  const int enemyDistance = hexEnemyDistance(*cell);
  // The full park bonus needs the enemy at least 1, 3 or 6 hexes away for an assault, a probe or a
  // defence.
  if ((flags & kHqPark) != 0) result.value += enemyDistance >= placement.safeDistance + 1 ? 1000 : 100;
  if (room.finishedCombatUnits > 0) result.value += 10 * room.finishedSteps;
  result.value += hqEnemyDistanceTerm(enemyDistance, placement.safeDistance);
  return result;
}

MoveFollowUp chooseHqPosition(int unit) {
  const std::optional<HqPlacement> placement = prepareHqPlacement(unit);
  if (!placement) return FOLLOW_UP_NONE;
  const LiftedMover lifted(unit);
  int32_t best = 0;
  AreaHexChoice destination;
  bool exit = false;
  AreaHexChoice fallback;
  int32_t fallbackCost = kHqFallbackCostLimit;
  forEachDestinationHex(unit, DestinationSupply::kAnyHex, [&](int column, int row, const HexCell& cell) {
    const int32_t spent = pathCostAt(column, row) - 10;
    const bool own = column == placement->column && row == placement->row;
    // A hex with nothing spent was not reached, except the unit's own, which stays a candidate so
    // that the unit can remain there.
    if (spent <= 0 && !own) return;
    // A defending operation's headquarters heads for its parks however far.
    const bool reachable = spent <= placement->operationPoints ||
                           (placement->activity == kMoveDefend && (areaFlagsOf(cell) & kHqPark) != 0);
    if (!reachable) {
      // Keeps the cheapest area hex beyond reach, used only if no reachable hex scores above 0.
      if (isOperationAreaHex(cell) && spent < fallbackCost) {
        fallbackCost = spent;
        fallback = {static_cast<int16_t>(column), static_cast<int16_t>(row)};
      }
      return;
    }
    const std::optional<HqHexValue> value = hqHexValue(*placement, column, row);
    if (!value || value->value <= best) return;
    best = value->value;
    destination = {static_cast<int16_t>(column), static_cast<int16_t>(row)};
    exit = value->exit;
  });
  if (best <= 0) destination = fallback;
  // No unit stands in column 0 or row 0: such a destination is none.
  if (destination.column == 0 || destination.row == 0) return FOLLOW_UP_NONE;
  // No move is ordered when the unit already stands on the best hex, but an exit result is still
  // returned so that it will hold there.
  if (destination.column != placement->column || destination.row != placement->row) {
    selectUnitForMove(unit, destination.column, destination.row);
  }
  return exit ? FOLLOW_UP_EXIT : FOLLOW_UP_NONE;
}

int16_t hqMove() {
  PendingMove& pending = pendingMove();
  // The follow-up takes up a whole call and returns 0, so the caller keeps calling and the next
  // headquarters gets its turn.
  if (pending.pendingUnit != kNoPendingUnit) {
    if (pending.pendingResult == FOLLOW_UP_EXIT) holdPositionOnExit(pending.pendingUnit);
    pending.pendingUnit = kNoPendingUnit;
    return 0;
  }
  const int unit = nextRearMover(kUnitTypeHeadquarters);
  if (unit < 0) return 1;
  pending.pendingResult = chooseHqPosition(unit);
  // Only an exit leaves a unit pending; after other results the next call goes straight on to
  // another headquarters.
  pending.pendingUnit = static_cast<int16_t>(pending.pendingResult == FOLLOW_UP_EXIT ? unit : kNoPendingUnit);
  aiUnitMarks(unit).aiFinished = 1;
  return 0;
}

}  // namespace vostrel
