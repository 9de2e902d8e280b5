/*
 * Places one gun per call by scoring the hexes of the operation's area and ordering a move to the
 * best. artilleryMove picks the gun and marks it finished, then chooseArtilleryPosition prepares
 * the placement, scans the candidates and falls back to the area itself when nothing scores.
 * artilleryHexValue reads path costs from the last movement search, so prepareArtilleryPlacement
 * must have run for the same gun with no other search in between. Finished marks also matter to
 * the scoring, since guns that need cover look for units that have already moved.
 */
#include "ai/moves/rear/artillery_move.h"

#include <algorithm>
#include <cstdlib>

#include "ai/ai_work_marks.h"
#include "ai/moves/area_queries.h"
#include "ai/moves/destination_scan.h"
#include "ai/moves/move_hex_terms.h"
#include "ai/moves/pending_move.h"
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
#include "rules/units/values/unit_defence.h"

namespace vostrel {
namespace {

constexpr int kArtilleryRangeShortfall = 3;
constexpr int kArtilleryNearestIdeal = 2;
constexpr int kArtilleryFarthestIdeal = 8;
constexpr uint8_t kArtilleryLookoutClass = 1;
constexpr int kArtilleryCoverStack = 4;

struct ArtilleryNeighbourhood {
  bool enemyAdjacent = false;
  bool keepAwayNear = false;
};

// Only the neighbours that are part of the map, held by a side and open to
// the movement search count.
ArtilleryNeighbourhood lookAroundArtilleryHex(const GunSiteMarks& marks, int column, int row) {
  ArtilleryNeighbourhood around;
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    int16_t neighbourColumn = static_cast<int16_t>(column);
    int16_t neighbourRow = static_cast<int16_t>(row);
    stepHex(neighbourColumn, neighbourRow, direction, 1, ScenarioRect{});
    const HexCell* cell = hexAt(gameDatabase().hexMap, neighbourColumn, neighbourRow);
    if (cell == nullptr || !hasTerrainAndSide(*cell) || hexField(*cell, kRouteExcluded) != 0) continue;
    if (isHeldByEnemyOfSideToMove(*cell)) around.enemyAdjacent = true;
    if (hexField(*cell, marks.keepAway) != 0) around.keepAwayNear = true;
  }
  return around;
}

// A gun alone among non-combat units near the enemy is exposed.
int32_t exposedArtilleryValue(int32_t value, int enemyDistance) {
  // The floor of 1 keeps an exposed hex eligible, because the scan accepts only values above 0. A
  // value of 120 at distance 3 becomes 1, not -30.
  if (enemyDistance < 4) return std::max<int32_t>(value - 150, 1);
  if (enemyDistance < 9) return std::max<int32_t>(value - 110, 1);
  return value;
}

int32_t artilleryStrongPointTerm(const HexCell& cell) {
  const StrongPointRecord* point = recordAt(gameDatabase().strongPoints, strongPoint(cell));
  if (point == nullptr || point->side != gameState().sideToMove) return 0;
  // An own strong point without a garrison is worth more than one already held.
  return point->garrisonUnit == kNoIndex ? 10 : 2;
}

// Vital is tested before key, so a hex with both marks gets the vital base. Crowding can still
// outweigh importance: before nearness, a key hex with one finished unit gives 900 + 20500 =
// 21400, a vital one with three gives 300 + 20700 = 21000.
int32_t artilleryCoverBase(uint16_t areaFlags) {
  if ((areaFlags & kVitalDefensiveHex) != 0) return 20700;
  if ((areaFlags & kKeyDefensiveHex) != 0) return 20500;
  if ((areaFlags & kHexClassMask) != 0) return 20200;
  return 20000;
}

int32_t artilleryCoverNearness(int enemyDistance) {
  if (enemyDistance == 1) return 500;
  if (enemyDistance < 3) return 200;
  if (enemyDistance < 5) return 100;
  if (enemyDistance < 8) return 50;
  return 0;
}

}  // namespace

std::optional<ArtilleryPlacement> prepareArtilleryPlacement(int unit) {
  const UnitRecord* record = unitRecordAt(unit);
  const AiOperationRecord* operation = currentOperationRecord();
  if (record == nullptr || operation == nullptr) return std::nullopt;
  ArtilleryPlacement placement;
  placement.unit = unit;
  placement.side = gameState().sideToMove;
  placement.column = record->column;
  placement.row = record->row;
  placement.activity = moveActivity(*operation);
  placement.operationPoints = unitOperationPoints(*record);
  // A range of 12 gives 9, cut to 8; a range of 4 gives 1, raised to 2.
  placement.idealEnemyDistance =
      std::clamp(record->artilleryRange - kArtilleryRangeShortfall, kArtilleryNearestIdeal, kArtilleryFarthestIdeal);
  OperationAreaSummary summary;
  summarizeOperationArea(unit, &summary);
  placement.averageColumn = summary.averageColumn;
  placement.averageRow = summary.averageRow;
  placement.outOfSupply = isUnitOutOfSupply(unit);
  placement.needsCover = record->needsCombatCover != 0;
  // When this is false the neighbours are not examined, and each hex scores as if no enemy or
  // keep-away hex were next to it.
  placement.looksAround = placement.activity != kMoveAssault && record->classCode == kArtilleryLookoutClass;
  // Leaves the path costs that artilleryHexValue and the fallback in chooseArtilleryPosition
  // depend on.
  searchUnitMoveRange(unit, placement.activity == kMoveDefend, 0, false);
  return placement;
}

std::optional<int32_t> artilleryHexValue(const ArtilleryPlacement& placement, int column, int row) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr || hexField(*cell, kRouteExcluded) != 0 || !isOperationAreaHex(*cell) ||
      isHeldByEnemyOfSideToMove(*cell)) {
    return std::nullopt;
  }
  const int cost = pathCostAt(column, row);
  // A cost of 0 counts as not reached, and other costs lie 10 above the points spent. With 6
  // operation points a cost of 16 is within reach and 17 is not.
  const bool reachable = cost != 0 && cost - 10 <= placement.operationPoints;
  // A defending gun may aim for a hex beyond this turn's reach; it merely misses the 200 points
  // given to reachable ones.
  if (!reachable && placement.activity != kMoveDefend) return std::nullopt;
  HexRoomCounts room;
  if (!hexHasRoomForUnit(placement.unit, column, row, &room)) return std::nullopt;

  const int enemyDistance = hexEnemyDistance(*cell);
  const uint16_t flags = areaFlagsOf(*cell);
  int32_t value = reachable ? 200 : 0;
  if (placement.needsCover) {
    // Cover values start above 20000 and swamp the other terms, so a covered hex beats an
    // uncovered one. Without cover this adds 0 and the hex is ranked by the remaining terms.
    value += artilleryCoverValue(placement.unit, column, row);
  } else {
    if (enemyDistance >= 4) value += 20;
    if ((flags & kArtilleryPark) != 0) value += 1000;
  }
  const GunSiteMarks marks = gunSiteMarks(placement.side);
  const ArtilleryNeighbourhood around =
      placement.looksAround ? lookAroundArtilleryHex(marks, column, row) : ArtilleryNeighbourhood{};
  if (!around.keepAwayNear && hexField(*cell, marks.keepAway) == 0) value += 100;
  if (hexField(*cell, marks.avoided) == 0) value += 20;
  if (hexField(*cell, marks.favoured) != 0) value += 20;
  // The penalty applies to the sum so far. Terms added below still separate hexes that were cut to
  // the floor of 1.
  if (room.combatUnits == 0) value = exposedArtilleryValue(value, enemyDistance);
  const int areaDistance = hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row),
                                       static_cast<int16_t>(placement.averageColumn),
                                       static_cast<int16_t>(placement.averageRow));
  if (areaDistance < 5) {
    value += 40;
  } else if (areaDistance < 8) {
    value += 20;
  }
  if (!around.enemyAdjacent) value += 20;
  if (hexField(*cell, kMinorRoad) != 0 || hexField(*cell, kMajorRoad) != 0) value += 8;
  if (column == placement.column && row == placement.row) value += 8;
  if (placement.outOfSupply && room.units == 0) value += 1;
  if (hexField(*cell, kPlaceMarker) != 0) value += 5;
  if (hexField(*cell, kPlaceNamePriority) != 0) value += 15;
  value += artilleryStrongPointTerm(*cell);
  // The miss is capped at 10, so this term runs from 40 at the ideal distance down to 0. With an
  // ideal of 5 and the enemy at 8, it is 4 * (10 - 3) = 28.
  const int offIdeal = std::min(std::abs(placement.idealEnemyDistance - enemyDistance), 10);
  return value + 4 * (10 - offIdeal);
}

int16_t artilleryMove() {
  pendingMove().pendingUnit = kNoPendingUnit;
  const int unit = nextRearMover(kUnitTypeArtillery);
  if (unit < 0) {
    markTargetHex(-1, -1);
    return 1;
  }
  // Set whether or not a move is ordered; otherwise nextRearMover would return the same gun on the
  // next call.
  aiUnitMarks(unit).aiFinished = 1;
  chooseArtilleryPosition(unit);
  return 0;
}

bool chooseArtilleryPosition(int unit) {
  const std::optional<ArtilleryPlacement> placement = prepareArtilleryPlacement(unit);
  if (!placement) return false;
  const LiftedMover lifted(unit);
  int32_t best = 0;
  AreaHexChoice destination;
  forEachDestinationHex(unit, DestinationSupply::kAnyHex, [&](int column, int row, const HexCell&) {
    const std::optional<int32_t> value = artilleryHexValue(*placement, column, row);
    // Only a strictly better value replaces the choice, so among equals the first hex scanned
    // wins.
    if (!value || *value <= best) return;
    best = *value;
    destination = {static_cast<int16_t>(column), static_cast<int16_t>(row)};
  });
  const bool found = best > 0;
  const HexCell* own = hexAt(gameDatabase().hexMap, placement->column, placement->row);
  // A gun already inside the area does not use this fallback; only one outside it is sent towards
  // the area.
  if (!found && (own == nullptr || !isOperationAreaHex(*own))) destination = nearestAreaHexByCost(unit);
  // No unit stands in column 0 or row 0: such a destination is none.
  if (destination.column == 0 || destination.row == 0) return false;
  if (destination.column == placement->column && destination.row == placement->row) return false;
  selectUnitForMove(unit, destination.column, destination.row);
  return true;
}

int32_t artilleryCoverValue(int unit, int column, int row) {
  const UnitRecord* gun = unitRecordAt(unit);
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (gun == nullptr || cell == nullptr) return 0;
  int32_t finished = 0;
  bool combat = false;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const int16_t index = unitSlot(*cell, slot);
    const UnitRecord* other = unitRecordAt(index);
    if (other == nullptr || other->side != gun->side || aiUnitMarks(index).aiFinished == 0) continue;
    // One finished unit that needs cover itself spoils the hex, which keeps two such guns from
    // relying on the same escort.
    if (other->needsCombatCover != 0) return 0;
    ++finished;
    if (other->unitType == kUnitTypeCombat) combat = true;
  }
  if (!combat) return 0;
  // One finished combat unit on a vital hex next to the enemy gives 3 * 300 + 20700 + 500 = 22100.
  return (kArtilleryCoverStack - finished) * 300 + artilleryCoverBase(areaFlagsOf(*cell)) +
         artilleryCoverNearness(hexEnemyDistance(*cell));
}

}  // namespace vostrel
