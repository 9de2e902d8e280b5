#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/movement_cost_grid.h"
#include "data/records/scenario_rect.h"

namespace vostrel {

inline constexpr uint8_t kNoStepCost = 255;
inline constexpr int16_t kMaxStoredStepCost = 127;  // larger costs are clamped, never read as negative
inline constexpr int kRouteBytes = 250;
inline constexpr int16_t kStartReachCost = 10;  // reach costs are offset so that 0 means unreached
inline constexpr int16_t kUnlimitedCost = 10000;

// A route: one byte a step, (direction + 1) + 100 x the sighting level where
// annotated; 0 ends it.
using RouteBuffer = std::array<uint8_t, kRouteBytes>;

// Movement types: the index into the terrain records' move-cost bytes.
inline constexpr int16_t kMoveTypeSupply = 0;

// `searchFlags`
inline constexpr int16_t kSearchExcludeMarked = 1;  // leave out hexes marked `routeExcluded`
inline constexpr int16_t kSearchSupplyPass = 2;     // cancels kSearchExcludeMarked

// The fields that decide whether a search can reuse the step costs of the last one.
struct MoveSearchKey {
  int16_t side = -1;
  int16_t penaltyScale = -1;
  int16_t offRoadPenalty = -1;
  int16_t moveType = -1;
  int16_t transportMode = -1;
  int16_t ownHexesOnly = -1;
  int16_t laneLayer = -1;
  int16_t areaRestriction = -1;

  bool operator==(const MoveSearchKey&) const = default;
};

// The one parameter block of the movement search. Every entry point fills it
// and then runs the search; the step costs are rebuilt from it only when the
// key differs from the last search's or the grid was marked stale.
struct MoveSearchParams {
  int16_t startCol = 0;
  int16_t startRow = 0;
  int16_t moveType = 0;
  int16_t side = 0;
  int16_t laneLayer = 0;  // 0, or the lane 1-6 the mover uses
  int16_t maxStepCost = 0;
  int16_t startOffset = 0;
  int16_t transportMode = 0;  // 0 none, 1 trucks, 2 trains, 3 ships
  int16_t ownHexesOnly = 0;
  int16_t penaltyScale = 0;    // tenths of the penalty values forgiven
  int16_t offRoadPenalty = 0;  // 7: roads only
  int16_t roadOption = 0;      // 0 none, 1 roads only, 2 roads or railway
  int16_t freeRoadLevel = 0;   // road classes free between two hexes of the side
  int16_t extraStepCost = 0;
  int16_t allowance = 0;  // highest reach cost recorded (operation points + 10)
  int16_t laneSearch = 0;
  int16_t areaRestriction = -1;
  int16_t enemyUnitsBlock = 0;  // affects only the next rebuild
  int16_t groundOverride = -1;
  int16_t searchFlags = 0;

  MoveSearchKey lastKey;
  int16_t lastStartCol = -1;
  int16_t lastStartRow = -1;
  int16_t lastMaxStepCost = kUnlimitedCost;
  int16_t gridStale = 0;
  int16_t gridBuilt = 0;
  RouteBuffer routeScratch{};
};

MoveSearchParams& moveSearchParams();

// The rebuild key of the parameters as they stand.
MoveSearchKey currentMoveSearchKey(const MoveSearchParams& params);

// The play area, cut to the map and to the grid, so that a play area read
// from a file never indexes past either.
ScenarioRect moveSearchRect();

void setMoveSearchStart(int16_t startCol, int16_t startRow, int16_t moveType, int16_t side, int16_t laneLayer,
                        int16_t maxStepCost, int16_t startOffset, int16_t transportMode, int16_t ownHexesOnly,
                        int16_t penaltyScale, int16_t offRoadPenalty);
void setMoveSearchLimits(int16_t allowance);
void setMoveSearchFlags(int16_t mask, bool on);
void setMoveGridStale();

// Forgets the last search: the next one rebuilds the step costs.
void resetMoveSearch();

// Fills every step cost of the grid from the parameters. Called by the search.
void buildMoveCostGrid();

// The step cost byte from (col, row) toward `direction`; 255 = no move, also off the grid.
uint8_t directionCostAt(int col, int row, int direction);

// 1 when the unit's own movement class may stand in the hex; (0, 0) is the unit's own hex.
int16_t canMoveTypeEnterHex(int unit, int col, int row);

// Debug text of a cell: kind 0 the six step costs, 1 those toward 5, 0, 1,
// 2 those toward 4, 3, 2, 3 the operation points spent to reach it.
std::string describeMoveCell(int col, int row, int kind);

}  // namespace vostrel
