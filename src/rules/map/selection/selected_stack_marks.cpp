/*
 * Redraws the map marks that depend on the selected stack: strong point highlights, command and
 * fire ranges, the route, and the formation's area. Each public function reads the current
 * selection itself, so it has to be called again after the selection changes. Range marks are
 * rebuilt from a cleared overlay, whereas strong point highlights have their own field and their
 * own clearing.
 */
#include "rules/map/selection/selected_stack_marks.h"

#include "data/game_database.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/formations/headquarters/hq_advantage.h"
#include "rules/formations/headquarters/hq_range_marks.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/display_switches.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_route.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/marks/range_marks.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/movement/move_search.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/supply/hq_tracing.h"
#include "rules/units/values/sub_formation_support.h"

namespace vostrel {

namespace {

constexpr uint8_t kReleasedFromStrongPoint = 1;
constexpr int32_t kRangeKindGroup = 2;
constexpr int32_t kRangeModeHqRange = 1;

// Remembers that the highlights are already gone, so repeated calls without a released mover skip
// the pass over the play area. It starts false, so the first such call does clear.
bool strongPointMarksCleared = false;

int16_t lowestReleasedMover() {
  for (const int16_t mover : selectedStack().movingUnits) {
    const UnitRecord* unit = recordAt(gameDatabase().units, mover);
    if (unit != nullptr && unit->arrivalStatus == kReleasedFromStrongPoint) return mover;
  }
  return -1;
}

void clearSelectionOverlay() {
  forEachPlayAreaHex([](int, int, HexCell& cell) {
    setHexField(cell, kOverlayOutline, 0);
    setHexField(cell, kRouteArrow, 0);
    setHexField(cell, kInHqRangeMark, 0);
    setHexField(cell, kHqRangeMark, 0);
  });
}

void markHqCommandRange(int16_t hqIndex, const UnitRecord& hq) {
  int range = hqRangeWithAdvantage(hqIndex, 0);
  // After moving, the range is scaled in tenths and rounded down: a range of 7 with a second value
  // of 5 gives 35 / 10, so 3.
  if (hq.movedThisTurn != 0) range = range * hqRangeWithAdvantage(hqIndex, 1) / 10;
  markHqRangeHexes(hq.formationIndex, hq.column, hq.row, range);
  mapView().setRangeMarkMode(kRangeModeHqRange);
}

// The hexes a headquarters reaches by its burst move, its supply zone and,
// when it draws from a source, the line it traces there.
void markHqReachAndSupplyLine(int16_t hqIndex, const UnitRecord& hq) {
  const int burst = turnScaledHqValue(hqIndex, hq.burstOps);
  searchMoveRange2(hq.column, hq.row, hq.side, 0, static_cast<int16_t>(burst), hq.burstMoveType, hq.flipGround != 0);
  // Has to follow its own search directly: it is given only the side and the points, not the place
  // the reach starts from.
  outlineSearchReach(hq.side, burst);
  // The zone is what the HQ's own supply search reaches, so it is marked for
  // an HQ without a source too and never shows an earlier HQ's zone.
  searchHqSupplyReach(hqIndex);
  int column = 0;
  int row = 0;
  // Fills in column and row for the path search below; without a source there is no line to draw.
  if (markHqSupplyRange(hqIndex, column, row) == kNoSupplySource) return;
  RouteBuffer line{};
  searchPathForUnit(hqIndex, line, column, row);
  drawRouteArrows(line, hq.column, hq.row);
}

// The formation is indexed without a check, so the caller must have made sure that formationIndex
// names a record.
void markFormationGroupRange(const UnitRecord& unit) {
  const FormationRecord& formation = gameDatabase().formations[static_cast<size_t>(unit.formationIndex)];
  const FormationPick pick = formationPickUnit(unit.formationIndex, unit.subFormation);
  const UnitRecord* pickUnit = recordAt(gameDatabase().units, pick.unit);
  if (pickUnit == nullptr || unit.subFormation >= formation.entryRange.size()) return;
  // The circle is centred on the formation's picked unit, which need not be the selected one.
  markHexesWithinRadius(pickUnit->column, pickUnit->row, formation.entryRange[unit.subFormation]);
  mapView().setRangeMarkKind(kRangeKindGroup);
}

}  // namespace

void markSelectedUnitStrongPoints() {
  const int16_t released = lowestReleasedMover();
  if (released == -1) {
    if (strongPointMarksCleared) return;
    forEachPlayAreaHex([](int, int, HexCell& cell) { setHexField(cell, kStrongPointHighlight, 0); });
    strongPointMarksCleared = true;
    return;
  }
  // New highlights are about to be set, so the next call without a released mover has to clear
  // again.
  strongPointMarksCleared = false;
  for (const StrongPointRecord& point : gameDatabase().strongPoints) {
    if (point.garrisonUnit != released || point.destroyed != 0) continue;
    if (HexCell* cell = hexUnlessUnplaced(point.column, point.row)) {
      setHexField(*cell, kStrongPointHighlight, 1);
      // Asks for this hex to be redrawn, as no redraw of the whole map is requested here.
      setHexField(*cell, kRedraw, 1);
    }
  }
}

void markSelectedStackRanges() {
  if (playbackState() != kNormalPlay) return;
  StackMoveRecord& stack = selectedStack();
  if (stack.selected == 0) {
    // With nothing selected, clearing and redrawing are done only if range marks are on show.
    if (rangeMarksShown()) {
      clearOutlineAndArrows();
      mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
    }
    return;
  }
  // Must come first, since the steps below add marks and would otherwise leave those of the
  // earlier selection standing.
  clearSelectionOverlay();
  // The highest-slot mover decides the ranges, while markSelectedUnitArea goes by the lowest: with
  // movers 4, -1, 9, -1 the ranges belong to 9 and the area to 4.
  const int16_t moverIndex = firstSelectedUnit();
  const UnitRecord* mover = recordAt(gameDatabase().units, moverIndex);
  if (mover != nullptr && recordAt(gameDatabase().formations, mover->formationIndex) != nullptr) {
    if (mover->unitType == kUnitTypeHeadquarters) {
      markHqCommandRange(moverIndex, *mover);
    } else if (mover->unitType == kUnitTypeCombat && getDisplayOption(SWITCH_INTEGRITY_RADIUS) != 0) {
      markFormationGroupRange(*mover);
    }
  }
  // Kept outside the formation check above, so artillery without a formation still gets its fire
  // range.
  if (mover != nullptr && mover->unitType == kUnitTypeArtillery &&
      getDisplayOption(SWITCH_ARTILLERY_RADIUS) != 0) {
    markHexesWithinRadius(mover->column, mover->row, mover->artilleryRange);
  }
  if (mover != nullptr && mover->unitType == kUnitTypeHeadquarters) markHqReachAndSupplyLine(moverIndex, *mover);
  // The route arrows were wiped with the overlay, so the route is traced again even though the
  // selection may be unchanged.
  traceStackRoute(stack, false);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
}

void markSelectedUnitArea() {
  if (selectedStack().selected == 0) {
    clearAreaMarks(false);
    return;
  }
  const int16_t mover = lowestSlotMovingUnit(selectedStack());
  // A selection in which no unit moves leaves the present area marks as they are.
  if (mover != -1) markUnitFormationArea(mover);
}

}  // namespace vostrel
