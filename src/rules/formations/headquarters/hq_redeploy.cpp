/*
 * Picks a new hex for a headquarters by scoring the permitted destinations in its formation's
 * area, then moves it there and updates its movement state and the hex stacks. The area marks must
 * be drawn before the search, because `areaCentre` reads them from the hexes.
 */
#include "rules/formations/headquarters/hq_redeploy.h"

#include <string>

#include "data/game_database.h"
#include "rules/formations/areas/area_destination.h"
#include "rules/formations/areas/area_return.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/units/values/unit_readiness.h"

namespace vostrel {

namespace {

constexpr int kBaseScore = 1000;
constexpr int kDistanceWeight = 3;
constexpr int kRouteBonus = 10;
constexpr int kTownBonus = 10;
constexpr int kNamedTownBonus = 20;
constexpr int kNoRoadPenalty = 100;

struct AreaHexPick {
  int column = 0;
  int row = 0;
  int score = 0;
};

// The mean column and row of the hexes inside the marked area; (0, 0) when there are none.
AreaHexPick areaCentre() {
  long columns = 0;
  long rows = 0;
  long count = 0;
  forEachPlayAreaHex([&](int column, int row, const HexCell& cell) {
    if (hexField(cell, kOutsideAreaMark) != 0) return;
    columns += column;
    rows += row;
    ++count;
  });
  if (count == 0) return {};
  return {static_cast<int>(columns / count), static_cast<int>(rows / count), 0};
}

// Starts from a base that keeps ordinary scores positive. Four hexes from the centre, on a road
// with two road neighbours and in a named town, a hex scores 1000 - 12 + 20 + 20 = 1028. Railroads
// count only for a headquarters without an off-road penalty; one with a penalty loses 100 where no
// road adjoins.
int hqPlaceScore(const UnitRecord& hq, int column, int row, const HexCell& cell, const AreaHexPick& centre) {
  const NeighbourRoutes routes = countNeighbourRoutes(column, row);
  int score = kBaseScore - kDistanceWeight * hexDistance(static_cast<int16_t>(centre.column),
                                                         static_cast<int16_t>(centre.row),
                                                         static_cast<int16_t>(column), static_cast<int16_t>(row));
  if (hasAnyRoad(cell)) score += kRouteBonus * routes.roads;
  if (hexField(cell, kRailroad) != 0 && hq.offRoadPenalty == 0) score += kRouteBonus * routes.railroads;
  if (hexField(cell, kPlaceMarker) != 0) {
    score += hexField(cell, kPlaceNamePriority) != 0 ? kNamedTownBonus : kTownBonus;
  }
  if (routes.roads == 0 && hq.offRoadPenalty != 0) score -= kNoRoadPenalty;
  return score;
}

// The best hex inside the area; on equal scores the first in column-then-row order.
AreaHexPick bestHqPlace(int hqUnit, const UnitRecord& hq) {
  const AreaHexPick centre = areaCentre();
  const int holder = gameState().sideToMove;
  AreaHexPick best;
  forEachPlayAreaHex([&](int column, int row, const HexCell& cell) {
    if (!isAreaDestination(hqUnit, column, row, holder, hq.side)) return;
    const int score = hqPlaceScore(hq, column, row, cell, centre);
    // `best` starts at score 0, so a hex scoring 0 or less is never chosen and a returned score of
    // 0 means no place was found.
    if (score > best.score) best = {column, row, score};
  });
  return best;
}

}  // namespace

void redeployHqIntoArea(int hqUnit) {
  UnitRecord* hq = recordAt(gameDatabase().units, hqUnit);
  if (hq == nullptr) return;
  FormationRecord* formation = recordAt(gameDatabase().formations, hq->formationIndex);
  if (formation == nullptr) return;
  // The reset and the area marking happen even when the headquarters then stays where it is.
  resetUnitMovement(hqUnit);
  markUnitFormationArea(hqUnit);
  const AreaHexPick place = bestHqPlace(hqUnit, *hq);
  if (place.score <= 0) return;
  // Built before the coordinates are overwritten, as it names the old hex.
  sharedTextBuffer() = "[" + std::to_string(gameState().turn) + "] HQ " + hq->name + " redeployed from (" +
                       std::to_string(hq->column) + ", " + std::to_string(hq->row) + ") to (" +
                       std::to_string(place.column) + ", " + std::to_string(place.row) + ")\n";
  hq->column = static_cast<uint8_t>(place.column);
  hq->row = static_cast<uint8_t>(place.row);
  hq->operationPoints = hq->unitOps;
  markUnitActed(*hq, 0, false);
  formation->hqMoved = 1;
  // Comes after the new column and row are stored, so the stacks are rebuilt from the new
  // position.
  rebuildHexStacks(false, false, false);
}

}  // namespace vostrel
