/*
 * Writes the outline and arrow fields of the hexes and tells the map view which kind of outline
 * they form. Marks are set through outline or setArrow, which raise marksShown; clearing the play
 * area or forgetting the marks lowers it. Radius and border marks clear first, while search reach
 * and route arrows add to what is there, so a caller that wants only those has to clear
 * beforehand.
 */
#include "rules/map/marks/range_marks.h"

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/map_view_services.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/movement/move_route.h"
#include "rules/map/movement/move_search.h"

namespace vostrel {

namespace {

constexpr int32_t kRadiusOutline = 0;
constexpr int32_t kHqReachOutline = 1;
constexpr int32_t kAreaBorderOutline = 3;

bool marksShown = false;

void outline(HexCell& cell) {
  setHexField(cell, kOverlayOutline, 1);
  marksShown = true;
}

bool bordersAnotherArea(int column, int row, const HexCell& cell) {
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  // One differing neighbour is enough, and the test works the same from across the border, so both
  // sides of it can be outlined.
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* other = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (other != nullptr && hexField(*other, kAreaNumber) != hexField(cell, kAreaNumber)) return true;
  }
  return false;
}

void setArrow(HexCell* cell, uint16_t piece) {
  if (cell == nullptr) return;
  setHexField(*cell, kRouteArrow, piece);
  setHexField(*cell, kRedraw, 1);
  marksShown = true;
}

}  // namespace

void clearOutlineAndArrows() {
  forEachPlayAreaHex([](int, int, HexCell& cell) {
    setHexField(cell, kOverlayOutline, 0);
    setHexField(cell, kRouteArrow, kNoRouteArrow);
  });
  marksShown = false;
}

void markHexesWithinRadius(int column, int row, int radius) {
  clearOutlineAndArrows();
  forEachPlayAreaHex([&](int hexColumn, int hexRow, HexCell& cell) {
    if (!hasTerrainAndSide(cell)) return;
    const int16_t distance = hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row),
                                         static_cast<int16_t>(hexColumn), static_cast<int16_t>(hexRow));
    if (distance <= radius) outline(cell);
  });
  mapView().setRangeMarkKind(kRadiusOutline);
}

void outlineSearchReach(int side, int allowance) {
  forEachPlayAreaHex([&](int column, int row, HexCell& cell) {
    // Reach costs are stored with kStartReachCost added, so a negative difference means that the
    // search did not reach the hex.
    const int cost = pathCostAt(column, row) - kStartReachCost;
    if (cost < 0 || cost > allowance) return;
    const UnitRecord* top = recordAt(gameDatabase().units, topUnit(cell));
    if (top == nullptr || top->side == side) outline(cell);
  });
  mapView().setRangeMarkKind(kHqReachOutline);
}

void markAreaBorders(bool on) {
  clearOutlineAndArrows();
  if (!on) return;
  forEachPlayAreaHex([](int column, int row, HexCell& cell) {
    if (hasTerrainAndSide(cell) && bordersAnotherArea(column, row, cell)) outline(cell);
  });
  mapView().setRangeMarkKind(kAreaBorderOutline);
}

void drawRouteArrows(std::span<const uint8_t> steps, int column, int row) {
  // A leading 0 has to stop here, or the end piece would land on the start hex.
  if (steps.empty() || steps.front() == 0 || column == 0 || row == 0) return;
  HexMap& map = gameDatabase().hexMap;
  auto hexColumn = static_cast<int16_t>(column);
  auto hexRow = static_cast<int16_t>(row);
  int entrySide = -1;  // the start hex was not entered
  for (const uint8_t step : steps) {
    if (step == 0) break;
    const int direction = routeStepDirection(step);
    // A step with no direction (a corrupt route) ends the drawing as a step off the play area does.
    if (direction < 0 || direction >= kHexDirectionCount) return;
    // Steps 2, 3, 0 are directions 1 and 2: the first only moves on and sets entry side 4, the
    // second writes routeArrowPiece(4, 2) = 5 * 4 + 2 + 1 = 23 on the middle hex, and the hex
    // after it gets 31.
    if (entrySide >= 0) setArrow(hexAt(map, hexColumn, hexRow), routeArrowPiece(entrySide, direction));
    if (stepHex(hexColumn, hexRow, direction, 0) == 0) return;
    entrySide = oppositeDirection(static_cast<HexDirection>(direction));
  }
  setArrow(hexAt(map, hexColumn, hexRow), kRouteEndPiece);
}

bool rangeMarksShown() { return marksShown; }

void forgetRangeMarks() { marksShown = false; }

}  // namespace vostrel
