/*
 * Sends units that are out of supply to supplied hexes, one unit per call. Each call scans the
 * unit list from the start, runs a movement search for each candidate and picks a target from the
 * costs that search leaves behind. The fAiLeave marks are the only progress kept between calls, so
 * the caller has to repeat the step until it returns 0, which also clears them.
 */
#include "ai/assets/replacements/red_rescue.h"

#include <cstddef>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/assets/side_units.h"
#include "ai/moves/area_queries.h"
#include "data/game_database.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/map/selection/stack_selection_actions.h"
#include "rules/units/values/unit_defence.h"

namespace vostrel {

namespace {

// How far a unit out of supply looks for a supplied hex.
constexpr int16_t kRescueRange = 5;
// Reach costs at or above this are never taken.
constexpr int16_t kRescueNoCost = 1000;

bool mayBeRescued(int unitIndex, const UnitRecord& unit) {
  return isInPlayForSideToMove(unit) && aiUnitMarks(unitIndex).fAiLeave == 0 && unitOperationPoints(unit) > 0 &&
         isUnitOutOfSupply(unitIndex);
}

bool isSuppliedHexFor(int16_t country, int column, int row, const HexCell& cell) {
  return hasTerrainAndSide(cell) && hexField(cell, kRouteExcluded) == 0 &&
         hexField(cell, supplyLevelField(country)) != 0 && hexHasRoomForCountry(country, column, row, nullptr);
}

void clearRescueMarks() {
  const size_t count = gameDatabase().units.size();
  for (size_t index = 0; index < count; ++index) aiUnitMarks(static_cast<int>(index)).fAiLeave = 0;
}

}  // namespace

// The costs read here belong to whichever unit was searched last, so that unit's search must come
// directly before this call.
int16_t findNearestSuppliedHex(int16_t& column, int16_t& row, int16_t range, int16_t country) {
  const HexBox box = playAreaBoxAround(column, row, range);
  int16_t bestCost = kRescueNoCost;
  int16_t bestColumn = 0;
  int16_t bestRow = 0;
  for (int c = box.firstColumn; c <= box.lastColumn; ++c) {
    for (int r = box.firstRow; r <= box.lastRow; ++r) {
      const HexCell* cell = hexAt(gameDatabase().hexMap, c, r);
      if (cell == nullptr || !isSuppliedHexFor(country, c, r, *cell)) continue;
      // The box is only a rough cut by column and row; the hex distance decides.
      if (hexDistance(column, row, static_cast<int16_t>(c), static_cast<int16_t>(r)) > range) continue;
      const int16_t cost = pathCostAt(c, r);
      // A cost of 0 is passed over, and the strict comparison keeps the earlier hex: costs 7, 4, 4
      // in scan order give the second hex.
      if (cost != 0 && cost < bestCost) {
        bestCost = cost;
        bestColumn = static_cast<int16_t>(c);
        bestRow = static_cast<int16_t>(r);
      }
    }
  }
  if (bestCost == kRescueNoCost) return 0;
  // The arguments are references and the loop measures distance from them, so they may change only
  // after the scan.
  column = bestColumn;
  row = bestRow;
  return 1;
}

int16_t stepRedRescue() {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const int unitIndex = static_cast<int>(index);
    const UnitRecord& unit = units[index];
    if (!mayBeRescued(unitIndex, unit)) continue;
    searchUnitMoveRange(unitIndex, false, 0, false);
    int16_t column = unit.column;
    int16_t row = unit.row;
    // A unit without a target stays unmarked, so the next call searches for it again.
    if (findNearestSuppliedHex(column, row, kRescueRange, unit.country) == 0) continue;
    // Taken once: a move that leaves the unit where it stood, or out of
    // supply still, is not ordered again.
    aiUnitMarks(unitIndex).fAiLeave = 1;
    if (column == unit.column && row == unit.row) continue;
    selectUnitForMove(unitIndex, column, row);
    return 1;
  }
  clearRescueMarks();
  return 0;
}

}  // namespace vostrel
