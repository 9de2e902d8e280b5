/*
 * Draws a stack's route on the map, counts how many of its steps the stack can take now, and tests
 * whether the pointer may send the selected stack to a hex. The walk and the pointer test both
 * read the reach costs of the last movement search through pathCostAt, so that search must have
 * been run for the same stack first. The walk turns route bytes into hexes, judges each by cost,
 * ground and stacking, and writes the outcome to the hex fields and the record.
 */
#include "rules/map/movement/route_arrows.h"

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/marks/range_marks.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/orders/replay/replay_state.h"

namespace vostrel {

namespace {

constexpr int kReachCostOffset = 10;
constexpr int kHexCannotJoin = 4;

int movingUnitCount(const StackMoveRecord& record) {
  int count = 0;
  for (const int16_t mover : record.movingUnits) count += mover != -1 ? 1 : 0;
  return count;
}

// Operation points needed to get to the hex: 0 on the start hex, -10 on a hex unreached or off the
// play area.
int reachCost(int column, int row) { return pathCostAt(column, row) - kReachCostOffset; }

bool movesOnLane(const StackMoveRecord& record) { return bitsOf(record.stackFlags, kLaneLayer) != 0; }

void clearRouteMarks() {
  forEachPlayAreaHex([](int, int, HexCell& cell) {
    setHexField(cell, kMoveRouteArrow, 0);
    setHexField(cell, kMoveRouteState, 0);
    setHexField(cell, kRouteSightingMark, 0);
  });
}

void markRouteHex(int column, int row, uint16_t piece, uint16_t state) {
  HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return;
  setHexField(*cell, kMoveRouteArrow, piece);
  setHexField(*cell, kMoveRouteState, state);
  setHexField(*cell, kRedraw, 1);
}

// Walks the route, drawing each hex as the route leaves it, and counts the
// steps the stack can take now.
class RouteWalk {
public:
  RouteWalk(StackMoveRecord& record, bool clear, bool drawing)
      : record_(record),
        clear_(clear),
        drawing_(drawing),
        movers_(movingUnitCount(record)),
        side_(countrySide(record.country)),
        stackLimit_(sideStackLimit(side_)) {}

  void run() {
    int16_t column = record_.startCol;
    int16_t row = record_.startRow;
    int entrySide = -1;
    uint16_t state = kRouteHexReachable;
    int step = 0;
    for (const uint8_t routeByte : record_.route) {
      if (routeByte == 0) break;
      // The remainder by 100 drops the sighting level: byte 203 gives 203 % 100 - 1, direction 2.
      const int direction = routeByte % 100 - 1;
      // A hex is drawn on leaving it because its arrow piece needs both the side entered and the
      // side left; the start hex, at step 0, gets none.
      if (step > 0 && drawing_) {
        markRouteHex(column, row, clear_ ? kNoRouteArrow : routeArrowPiece(entrySide, direction),
                     clear_ ? 0 : state);
      }
      if (stepHex(column, row, direction, 0) == 0) break;
      ++step;
      // The side entered lies opposite the direction moved: a step in direction 1 enters through
      // side 4.
      entrySide = (direction + 3) % 6;
      state = enter(column, row, step);
    }
    // This mark does not depend on drawing_, so a replay still gets the end piece.
    if (step > 0) markRouteHex(column, row, clear_ ? kNoRouteArrow : kRouteEndPiece, clear_ ? 0 : kRouteHexEnd);
  }

  int usableSteps() const { return affordableSteps_ < usableLength_ ? affordableSteps_ : usableLength_; }

private:
  // Counts the step and judges its hex. outOfReach_ stays set once a hex is too dear or holds
  // enemies, which freezes usableLength_; a hex where the stack may not stop merely fails to
  // extend it. With four steps, the third unfit for stopping and the fourth too dear,
  // affordableSteps_ is 3 and usableLength_ is 2, so usableSteps gives 2.
  uint16_t enter(int column, int row, int step) {
    uint16_t state = kRouteHexReachable;
    if (reachCost(column, row) > record_.remainingOps) {
      state = kRouteHexBeyond;
      outOfReach_ = true;
    } else {
      ++affordableSteps_;
    }
    const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
    const bool mayEndByGround = movesOnLane(record_) || (cell != nullptr && hasTerrainAndSide(*cell));
    if (!mayEndByGround && state == kRouteHexReachable) state = kRouteHexNoStop;
    HexStackCount units;
    if (countStackInHex(column, row, side_, units)) {
      if (units.enemy) outOfReach_ = true;
      if (units.count + movers_ > stackLimit_ && state == kRouteHexReachable) state = kRouteHexNoStop;
    }
    if (!outOfReach_ && state != kRouteHexNoStop) usableLength_ = step;
    return state;
  }

  StackMoveRecord& record_;
  bool clear_;
  bool drawing_;
  int movers_;
  int side_;
  int stackLimit_;
  bool outOfReach_ = false;
  int affordableSteps_ = 0;
  int usableLength_ = 0;
};

}  // namespace

void markStackMoveRange(StackMoveRecord& record, bool clear) {
  const bool replaying = playbackState() == kReplayPlaying;
  if (!replaying) record.routeStepsUsable = 0;
  clearRouteMarks();
  if (record.route[0] == 0 || record.startCol == 0 || record.startRow == 0) return;
  // The walk runs even when clearing: clearRouteMarks zeroes the fields without setting kRedraw,
  // which markRouteHex does.
  RouteWalk walk(record, clear, !replaying);
  walk.run();
  if (!replaying) record.routeStepsUsable = static_cast<uint8_t>(walk.usableSteps());
}

bool countStackInHex(int column, int row, int side, HexStackCount& result) {
  result = HexStackCount{};
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  const UnitRecord* top = cell != nullptr ? recordAt(gameDatabase().units, topUnit(*cell)) : nullptr;
  if (top == nullptr) return false;
  const int selectionCountry = selectedStack().country;
  const bool bothMinor = !isMajorCountry(top->country) && !isMajorCountry(selectionCountry);
  // Units of one side may share a hex unless both countries are minor and differ.
  const bool mayJoin = top->side == side && !(bothMinor && top->country != selectionCountry);
  result.count = mayJoin ? listedUnitCount(*cell) : kHexCannotJoin;
  result.enemy = top->side != side;
  return true;
}

EnterHexCheck canSelectionEnterHex(int column, int row) {
  const StackMoveRecord& stack = selectedStack();
  const ScenarioInfo& scenario = activeScenario();
  // With nothing selected, in move mode or on the map's outermost hexes, the target passes without
  // the tests below.
  if (stack.selected == 0 || moveModeActive() || column == 0 || row == 0 || column == scenario.mapColumns - 1 ||
      row == scenario.mapRows - 1) {
    return EnterHexCheck{.allowed = true};
  }
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return {};
  if (!movesOnLane(stack) && !hasTerrainAndSide(*cell)) return {};
  const int side = countrySide(stack.country);
  if (const UnitRecord* top = recordAt(gameDatabase().units, topUnit(*cell))) {
    const bool bothMinor = !isMajorCountry(stack.country) && !isMajorCountry(top->country);
    if (bothMinor && top->country != stack.country) return {};
    if (top->side != side) return {};
  }
  const int cost = reachCost(column, row);
  if (cost < 0 || cost > stack.remainingOps) return {};
  // The start hex passes before the stacking test, which would add the movers to the units listed
  // where they already stand.
  if (column == stack.startCol && row == stack.startRow) return EnterHexCheck{.allowed = true};
  HexStackCount units;
  countStackInHex(column, row, side, units);
  if (units.count + movingUnitCount(stack) > sideStackLimit(side)) {
    return EnterHexCheck{.allowed = false, .code = kEnterCodeStackFull, .stackFull = true};
  }
  return EnterHexCheck{.allowed = true};
}

}  // namespace vostrel
