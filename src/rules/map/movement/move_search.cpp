#include "rules/map/movement/move_search.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/movement/grid_neighbours.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/movement/move_route.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/lookups/unit_lane.h"
#include "rules/units/values/unit_movement_points.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

constexpr int16_t kSupplyTraceCost = 400;
constexpr int kKindHalfOps = 1;
constexpr int kKindFreeMovesOnly = 2;

MoveCostCell& gridCell(int col, int row) {
  return movementCostGrid()[static_cast<size_t>(col)][static_cast<size_t>(row)];
}

void clearReachCosts(const ScenarioRect& rect, const MoveSearchParams& params) {
  MovementCostGrid& grid = movementCostGrid();
  for (int col = rect.firstColumn; col < rect.endColumn; ++col) {
    std::vector<MoveCostCell>& column = grid[static_cast<size_t>(col)];
    for (int row = rect.firstRow; row < rect.endRow; ++row) column[static_cast<size_t>(row)].reachCost = 0;
  }
  if (containsHex(rect, params.startCol, params.startRow)) {
    const auto startCost = static_cast<int16_t>(-(kStartReachCost + params.startOffset));
    gridCell(params.startCol, params.startRow).reachCost = startCost;
  }
}

// Hexes waiting to be expanded, kept by reach cost. A step costs at most 127,
// so the costs waiting at any moment lie within 128 of the cheapest, and 128
// buckets taken round hold them apart. The buckets keep their memory from one
// search to the next.
constexpr int kReachBucketCount = 128;
using ReachQueueHex = uint16_t;  // column x 256 + row

using ReachBuckets = std::array<std::vector<ReachQueueHex>, kReachBucketCount>;

ReachBuckets& reachBuckets() {
  static ReachBuckets buckets;
  return buckets;
}

// Expands the hex at its least reach cost: offers each neighbour the cost
// through it, and queues those it lowered.
void expandReachedHex(MovementCostGrid& grid, ReachBuckets& buckets, const MoveSearchParams& params,
                      const ScenarioRect& rect, int col, int row, int cost, size_t& waiting) {
  MoveCostCell& cell = grid[static_cast<size_t>(col)][static_cast<size_t>(row)];
  cell.reachCost = static_cast<int16_t>(cost);
  const std::array<int8_t, kHexDirectionCount> steps = cell.stepCost;
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    const int step = steps[static_cast<size_t>(direction)];
    if (step < 0 || step > params.maxStepCost) continue;
    const int offered = cost + step;
    if (offered > params.allowance) continue;
    int nextCol = 0;
    int nextRow = 0;
    if (!neighbourInRect(rect, col, row, direction, nextCol, nextRow)) continue;
    int16_t& nextCost = grid[static_cast<size_t>(nextCol)][static_cast<size_t>(nextRow)].reachCost;
    if (nextCost != 0 && std::abs(nextCost) <= offered) continue;
    nextCost = static_cast<int16_t>(-offered);
    buckets[static_cast<size_t>(offered % kReachBucketCount)].push_back(
        static_cast<ReachQueueHex>(nextCol << 8 | nextRow));
    ++waiting;
  }
}

// Expands hexes cheapest first from the start until none waits. A waiting
// hex holds its offered cost negated; a later, lower offer leaves its old
// queue entry behind, which is skipped. Each hex is expanded once, at its
// least cost, so every reach cost ends as the least within the limits.
void expandCheapestFirst(const MoveSearchParams& params, const ScenarioRect& rect) {
  if (!containsHex(rect, params.startCol, params.startRow)) return;
  MovementCostGrid& grid = movementCostGrid();
  const int startCost = -grid[static_cast<size_t>(params.startCol)][static_cast<size_t>(params.startRow)].reachCost;
  if (startCost <= 0) return;  // a start offset of -10 or below leaves nothing to expand
  auto& buckets = reachBuckets();
  buckets[static_cast<size_t>(startCost % kReachBucketCount)].push_back(
      static_cast<ReachQueueHex>(params.startCol << 8 | params.startRow));
  size_t waiting = 1;
  for (int cost = startCost; waiting > 0; ++cost) {
    std::vector<ReachQueueHex>& bucket = buckets[static_cast<size_t>(cost % kReachBucketCount)];
    // A free step queues into the bucket being taken, so it is read by index.
    for (size_t index = 0; index < bucket.size(); ++index) {
      --waiting;
      const int col = bucket[index] >> 8;
      const int row = bucket[index] & 0xFF;
      if (grid[static_cast<size_t>(col)][static_cast<size_t>(row)].reachCost != -cost) continue;
      expandReachedHex(grid, buckets, params, rect, col, row, cost, waiting);
    }
    bucket.clear();
  }
}

}  // namespace

void searchMoveRange() {
  MoveSearchParams& params = moveSearchParams();
  const MoveSearchKey key = currentMoveSearchKey(params);
  if (params.gridBuilt == 0 || params.gridStale != 0 || key != params.lastKey) {
    buildMoveCostGrid();
    params.gridStale = 0;
  }
  const ScenarioRect rect = moveSearchRect();
  clearReachCosts(rect, params);
  params.lastKey = key;
  params.lastStartCol = params.startCol;
  params.lastStartRow = params.startRow;
  params.lastMaxStepCost = params.maxStepCost;
  expandCheapestFirst(params, rect);
}

int16_t pathCostAt(int col, int row) {
  if (!containsHex(moveSearchRect(), col, row)) return 0;
  return static_cast<int16_t>(std::abs(gridCell(col, row).reachCost));
}

namespace {

const UnitRecord* formationHqOf(const UnitRecord& unit) {
  const GameDatabase& database = gameDatabase();
  const FormationRecord* formation = recordAt(database.formations, unit.formationIndex);
  return formation == nullptr ? nullptr : recordAt(database.units, formation->hqUnit);
}

// Tenths of the hex penalties a unit attached within its headquarters' range is spared.
int16_t unitPenaltyScale(const UnitRecord& unit) {
  const UnitRecord* hq = formationHqOf(unit);
  if (unit.attachedToHq != kAttachedInRange || hq == nullptr) return 0;
  return unit.moveClass <= kMoveClassHorse ? hq->legMoveBonus : hq->mechMoveBonus;
}

int16_t unitAllowance(int unitIndex, const UnitRecord& unit, bool plusThousand, int kind) {
  const int ops = unitMovementPoints(unitIndex);
  if (kind == kKindFreeMovesOnly) return kStartReachCost;
  if (kind == kKindHalfOps) {
    const bool hqHelps = formationHqOf(unit) != nullptr && (unit.hqRangeActive != 0 || unit.inHqRange != 0);
    const int left = ops - (unit.unitOps + (hqHelps ? unit.hqExtraOps : 0)) / 2;
    return static_cast<int16_t>(left <= 0 ? kStartReachCost : left + kStartReachCost);
  }
  return static_cast<int16_t>(ops + kStartReachCost + (plusThousand ? 1000 : 0));
}

int16_t otherGroundCondition() { return groundCondition(gameState()) == kConditionGood ? 2 : kConditionGood; }

}  // namespace

void searchUnitMoveRange(int unitIndex, bool plusThousand, int kind, bool noArea) {
  const UnitRecord* found = recordAt(gameDatabase().units, unitIndex);
  if (found == nullptr) return;
  const UnitRecord& unit = *found;
  const bool hq = unit.unitType == kUnitTypeHeadquarters;
  int16_t maxStepCost = static_cast<int16_t>(unit.unitOps + unit.hqExtraOps);
  if (unit.transportMode != 0) maxStepCost = std::max<int16_t>(maxStepCost, unit.operationPoints);
  int16_t laneLayer = 0;
  const bool atSea = unit.atSea != 0;
  if (atSea) {
    laneLayer = static_cast<int16_t>(
        (unit.transportMode == kTransportByShips ? unit.shipLane : unitTerrainFeatureCode(unitIndex, nullptr)) + 1);
    maxStepCost = unit.operationPoints;
  }
  setMoveSearchStart(unit.column, unit.row, static_cast<int16_t>(unitMoveType(unitIndex)), unit.side, laneLayer,
                     maxStepCost, 0, unit.transportMode, unit.transportMode != 0 ? 1 : 0,
                     hq ? int16_t{0} : unitPenaltyScale(unit), hq ? int16_t{unit.offRoadPenalty} : int16_t{0});
  setMoveSearchLimits(unitAllowance(unitIndex, unit, plusThousand, kind));
  MoveSearchParams& params = moveSearchParams();
  params.laneSearch = atSea ? 1 : 0;
  if (atSea || noArea) {
    params.areaRestriction = -1;
  } else {
    markUnitFormationArea(unitIndex);
    params.areaRestriction = markedAreaIndex();
  }
  params.enemyUnitsBlock = 1;
  searchMoveRange();
  if (atSea) {
    resetMoveSearch();
    params.laneSearch = 0;
  }
}

// This search, searchMoveRange2 and searchPathForUnit use options outside the
// rebuild key, so they mark the grid stale after the search as well as
// before: no later search reuses the costs built with those options.
void searchMoveRangeWithRoads(int16_t side, int16_t col, int16_t row, int16_t allowance, int16_t moveType,
                              int16_t laneLayer, int16_t roadOption) {
  setMoveGridStale();
  setMoveSearchStart(col, row, moveType, side, laneLayer, allowance, 0, 0, 1, 0, 0);
  setMoveSearchLimits(static_cast<int16_t>(allowance + kStartReachCost));
  MoveSearchParams& params = moveSearchParams();
  params.roadOption = roadOption;
  searchMoveRange();
  params.roadOption = 0;
  setMoveGridStale();
}

void searchMoveRange2(int16_t col, int16_t row, int16_t side, int16_t freeRoadLevel, int16_t allowance,
                      int16_t moveType, bool flipGround) {
  MoveSearchParams& params = moveSearchParams();
  if (flipGround) params.groundOverride = otherGroundCondition();
  setMoveGridStale();
  setMoveSearchStart(col, row, moveType, side, 0, kUnlimitedCost, 0, 0, 0, 0, 0);
  setMoveSearchLimits(static_cast<int16_t>(allowance + kStartReachCost));
  params.enemyUnitsBlock = 1;
  params.areaRestriction = -1;
  params.freeRoadLevel = freeRoadLevel;
  searchMoveRange();
  params.freeRoadLevel = 0;
  params.groundOverride = -1;
  setMoveGridStale();
}

void searchPathForUnit(int hqUnit, RouteBuffer& route, int targetCol, int targetRow) {
  const UnitRecord* hq = recordAt(gameDatabase().units, hqUnit);
  if (hq == nullptr) return;
  MoveSearchParams& params = moveSearchParams();
  if (hq->flipGround != 0) params.groundOverride = otherGroundCondition();
  setMoveGridStale();
  setMoveSearchStart(hq->column, hq->row, hq->traceMoveType, hq->side, hq->seaLane, kSupplyTraceCost, 0, 0, 1, 0, 0);
  setMoveSearchLimits(kSupplyTraceCost + kStartReachCost);
  params.roadOption = hq->traceRestrictions;
  params.extraStepCost = 1;
  searchMoveRange();
  params.roadOption = 0;
  params.extraStepCost = 0;
  buildRouteFromGrid(route, targetCol, targetRow);
  params.groundOverride = -1;
  setMoveGridStale();
}

}  // namespace vostrel
