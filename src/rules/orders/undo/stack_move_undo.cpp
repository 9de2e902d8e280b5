/*
 * Copies what a stack move is about to change, so it has to run before the move touches the map.
 * The route is walked hex by hex, and each hex that could change hands goes through one filter
 * into the shared snapshot; the view origin and the moving units follow. The snapshot is offered
 * for undo only once all of this is in place, and is dropped if the hexes do not fit.
 */
#include "rules/orders/undo/stack_move_undo.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_route.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/orders/undo/undo_snapshot.h"

namespace vostrel {

namespace {

// The side whose move is saved; the hexes it already holds need no saving.
int movingSide() { return gameState().sideToMove == kControlSide2 ? kControlSide2 : kControlSide1; }

// Only the top unit of each neighbouring hex is looked at, so its side stands for the whole stack.
bool enemyStackBeside(int column, int row, int side) {
  NeighbourList neighbours;
  listNeighbourHexesOnMap(column, row, neighbours);
  const int enemy = opposingSide(side);
  for (const NeighbourHex& next : neighbours) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, next.column, next.row);
    if (cell == nullptr) continue;
    const UnitRecord* unit = recordAt(gameDatabase().units, topUnit(*cell));
    if (unit != nullptr && unit->side == enemy) return true;
  }
  return false;
}

// Neighbouring route steps share hexes, so the same one comes up several times. Storing it once
// saves room under the limit.
bool alreadySaved(const UndoSnapshot& snapshot, int column, int row) {
  for (int entry = 0; entry < snapshot.hexCount; ++entry) {
    if (snapshot.hexColumn[entry] == column && snapshot.hexRow[entry] == row) return true;
  }
  return false;
}

// Whether the move may change the hex's words: a hex the side already holds,
// or one a stack stands in, stays as it is.
bool moveCanTake(const HexCell& cell, int column, int row, int side, bool forced) {
  if (hexField(cell, kControl) == side || topUnit(cell) != kNoIndex || !hasTerrainAndSide(cell)) return false;
  if (strongPoint(cell) != kNoIndex) {
    const StrongPointRecord* point = recordAt(gameDatabase().strongPoints, strongPoint(cell));
    // An index that names no strong point blocks the hex just as an enemy's strong point does.
    if (point == nullptr || point->side != side) return false;
  }
  // The hexes the stack itself stands on are forced, as entering them takes them even beside an
  // enemy stack; the hexes around them are not.
  return forced || !enemyStackBeside(column, row, side);
}

// The hex the stack stands on at each step and the hexes around it; false
// when they do not fit in the snapshot.
bool saveRouteHexes(const StackMoveRecord& move) {
  int16_t column = move.startCol;
  int16_t row = move.startRow;
  // With 3 usable steps the loop runs from 0 to 3: the start hex and the three hexes entered. The
  // cap keeps the last index inside the route.
  const int lastStep = std::min<int>(move.routeStepsUsable, kStackRouteSteps - 1);
  for (int step = 0; step <= lastStep; ++step) {
    if (!saveHexForUndo(column, row, true)) return false;
    NeighbourList neighbours;
    listNeighbourHexes(column, row, neighbours);
    for (int direction = kHexDirectionCount - 1; direction >= 0; --direction) {
      const NeighbourHex& next = neighbours[static_cast<size_t>(direction)];
      const HexCell* cell = hexAt(gameDatabase().hexMap, next.column, next.row);
      if (cell == nullptr || !hasTerrainAndSide(*cell)) continue;
      if (!saveHexForUndo(next.column, next.row, false)) return false;
    }
    const uint8_t routeStep = move.route[static_cast<size_t>(step)];
    // A zero step ends the route early; the hex reached by then and its neighbours are already
    // saved.
    if (routeStep == 0) break;
    stepHex(column, row, routeStepDirection(routeStep), 1);
  }
  return true;
}

// Slots 3 down to 0: the first moving unit found is the one the undo selects.
void saveMovers(UndoSnapshot& snapshot, const StackMoveRecord& move) {
  snapshot.unitIndex = kNoIndex;
  // Cleared so that units of an earlier move are not written back along with this one.
  snapshot.otherMovers = {};
  size_t other = 0;
  // If slots 1 and 3 name units 12 and 30 and the others none, 30 becomes the main unit and 12 the
  // first of otherMovers. One unit always goes to unitIndex, so three places are enough for the
  // rest.
  for (int slot = static_cast<int>(move.movingUnits.size()) - 1; slot >= 0; --slot) {
    const int16_t index = move.movingUnits[static_cast<size_t>(slot)];
    const UnitRecord* unit = recordAt(gameDatabase().units, index);
    if (unit == nullptr) continue;
    if (snapshot.unitIndex == kNoIndex) {
      snapshot.unitIndex = index;
      snapshot.unitCopy = *unit;
    } else {
      snapshot.otherMovers[other++] = {.index = index, .copy = *unit};
    }
  }
}

}  // namespace

void takeStackMoveUndoSnapshot(const StackMoveRecord& move) {
  // These returns leave a snapshot that is already held untouched, unlike the overflow below.
  if (move.route[0] == 0 || move.startCol == 0 || move.startRow == 0 || move.routeStepsUsable == 0) return;
  if (lowestSlotMovingUnit(move) == -1) return;
  UndoSnapshot& snapshot = undoSnapshot();
  // saveHexForUndo appends to the shared snapshot, so the list has to be emptied first.
  snapshot.hexCount = 0;
  if (!saveRouteHexes(move)) {
    // The older snapshot cannot be kept, because its hexes have already been overwritten by the
    // attempt.
    dropUndoSnapshot();
    return;
  }
  int32_t viewColumn = 0;
  int32_t viewRow = 0;
  mapView().getViewOrigin(viewColumn, viewRow);
  snapshot.viewColumn = static_cast<int16_t>(viewColumn);
  snapshot.viewRow = static_cast<int16_t>(viewRow);
  saveMovers(snapshot, move);
  holdUndoSnapshot(kUndoStackMove);
}

// True covers both a hex that was saved and one that needs no saving, such as a place off the map;
// callers stop only on false.
bool saveHexForUndo(int column, int row, bool forced) {
  UndoSnapshot& snapshot = undoSnapshot();
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr || !moveCanTake(*cell, column, row, movingSide(), forced)) return true;
  // Checked before the limit, so a full snapshot does not fail over a hex it already holds.
  if (alreadySaved(snapshot, column, row)) return true;
  if (snapshot.hexCount >= kUndoHexLimit) return false;
  const size_t entry = snapshot.hexCount++;
  snapshot.hexColumn[entry] = static_cast<uint8_t>(column);
  snapshot.hexRow[entry] = static_cast<uint8_t>(row);
  std::copy_n(cell->words.begin(), kUndoHexHeadWords, snapshot.hexHead[entry].begin());
  return true;
}

}  // namespace vostrel
