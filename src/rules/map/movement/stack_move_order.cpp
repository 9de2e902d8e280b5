/*
 * Takes the selected stack's move from a chosen target to a posted order, and carries such an
 * order out. orderStackMove writes the target into the movers, applies the headquarters rule,
 * refreshes the route and, on commit, settles undo before posting the encoded record.
 * executeStackMoveOrder works on its own copy of a record and starts the walk. Sighting is judged
 * twice from different sources: at commit from the marks on the map's hexes, in playback from the
 * sighting carried in the route steps.
 */
#include "rules/map/movement/stack_move_order.h"

#include <algorithm>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/game_panel_services.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/move_route.h"
#include "rules/map/movement/route_arrows.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/fog/sighting_of_stacks.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/undo/stack_move_undo.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/records/order_body_codec.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

// A target of 0, 0 stands for no move, so choosing the start hex clears a target set earlier.
// Slots that name no unit are skipped.
void writeTargetIntoMovers(const StackMoveRecord& record, bool sameHex) {
  for (int16_t index : record.movingUnits) {
    UnitRecord* unit = recordAt(gameDatabase().units, index);
    if (unit == nullptr) continue;
    unit->moveTargetColumn = sameHex ? 0 : record.targetCol;
    unit->moveTargetRow = sameHex ? 0 : record.targetRow;
  }
}

// A headquarters shown on the panel with another area than its formation's
// current one is held to the current area: false when the target lies outside it.
bool headquartersMayReachTarget(StackMoveRecord& record) {
  const int16_t hq = lowestSlotMovingUnit(record);
  const UnitRecord* unit = unitRecordAt(hq);
  if (unit == nullptr || unit->unitType != kUnitTypeHeadquarters) return true;
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit->formationIndex);
  if (formation == nullptr || gamePanels().getPanelAreaSlot().isCurrent) return true;
  // The area is marked and the route traced for the current slot before the target's marks are
  // read below, so the answer does not rest on the area the panel showed until now.
  gamePanels().setPanelAreaSlot(formation->currentAreaSlot);
  markUnitFormationArea(hq);
  mapView().requestPanelRedraw(kStackSlotsRedraw, kRedrawDirtyHexes);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
  traceStackRoute(record, false);
  const HexCell* target = hexAt(gameDatabase().hexMap, record.targetCol, record.targetRow);
  if (target == nullptr) return false;
  if (hexField(*target, kOutsideAreaMark) == 0) return true;
  // Outside the area only a headquarters on trucks or trains may go on, and only to a hex that
  // carries the terrain mark.
  const bool byRoadOrRail = unit->transportMode == kTransportByTrucks || unit->transportMode == kTransportByTrains;
  return byRoadOrRail && hexField(*target, kAreaTerrainMark) != 0;
}

// A change in any one of target column, target row or move type since the last trace calls for a
// new route; otherwise the traced one is kept.
void retraceWhenStale(StackMoveRecord& record) {
  if (record.targetCol == record.tracedTargetCol && record.targetRow == record.tracedTargetRow &&
      record.moveType == record.tracedMoveType) {
    return;
  }
  markStackMoveRange(record, true);
  traceStackRoute(record, false);
  markStackMoveRange(record, false);
}

void commitStackMove(StackMoveRecord& record) {
  // A move that makes contact cannot be taken back.
  if (routeRevealsEnemy(record)) {
    dropUndoSnapshot();
  } else {
    // Taken before the order is posted, so that it holds the state from before the move.
    takeStackMoveUndoSnapshot(record);
  }
  // Must be set before the record is encoded, or the posted body would lack the flag.
  setBits(record.stackFlags, kRouteVisible, static_cast<uint16_t>(routeHiddenFromOpponent(record)));
  postOrder(kOrderStackMove, encodeOrderBody(record));
}

// One byte holds both the direction and the sighting of a step, and it must be in range on both
// counts.
bool isRouteStepUsable(uint8_t step) {
  const int direction = routeStepDirection(step);
  return direction >= 0 && direction < kHexDirectionCount && routeStepSighting(step) <= kSightingHidden;
}

}  // namespace

int16_t orderStackMove(bool commit) {
  StackMoveRecord& record = selectedStack();
  const bool sameHex = record.targetCol == record.startCol && record.targetRow == record.startRow;
  writeTargetIntoMovers(record, sameHex);
  // Answered before the check for movers, so staying on the start hex succeeds even when no unit
  // is moving.
  if (sameHex) return 1;
  if (lowestSlotMovingUnit(record) == -1) return 0;
  if (!headquartersMayReachTarget(record)) return 0;
  retraceWhenStale(record);
  if (commit) commitStackMove(record);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawDirtyHexes);
  return 1;
}

bool movingSideAlwaysVisible(const StackMoveRecord& record) {
  return sideOption(countrySide(record.country), kOptionAlwaysVisible) != 0;
}

// Despite the name, 1 means that the route is seen. The walk tests the start hex and then the hex
// after each step, so a route of two steps reads three hexes. A position without a hex cell counts
// as seen.
int16_t routeHiddenFromOpponent(const StackMoveRecord& record) {
  if (movingSideAlwaysVisible(record)) return 1;
  if (record.route[0] == 0 || record.startCol == 0 || record.startRow == 0) return 0;
  int16_t column = record.startCol;
  int16_t row = record.startRow;
  for (size_t step = 0;; ++step) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
    if (cell == nullptr || hexField(*cell, kRouteSightingMark) != kSightingHidden) return 1;
    // The bound is tested first, because a route that fills the array has no closing 0.
    if (step >= kStackRouteSteps || record.route[step] == 0) return 0;
    stepHex(column, row, routeStepDirection(record.route[step]), 1);
  }
}

// Needs only the record and the side option, not the marks on the map. An empty route or a missing
// start hex counts as all hidden.
int16_t routeStepsAllHidden(const StackMoveRecord& record) {
  if (movingSideAlwaysVisible(record)) return 0;
  if (record.startCol != 0 && record.startRow != 0) {
    for (uint8_t step : record.route) {
      if (step == 0) break;
      if (routeStepSighting(step) != kSightingHidden) return 0;
    }
  }
  return kAnimAllHidden;
}

int16_t findStackMoveLeadUnit(const StackMoveRecord& record) {
  const bool watchingOtherCountry = gameState().currentCountry != gameState().selectedCountry;
  for (int16_t index : record.movingUnits) {
    const UnitRecord* unit = unitRecordAt(index);
    if (unit == nullptr) continue;
    if (!watchingOtherCountry || unit->sighting != kSightingHidden) return index;
  }
  return -1;
}

bool isStackMoveRecordUsable(const StackMoveRecord& record) {
  // A slot of -1 is empty and passes; any other index must name a unit.
  const bool moversKnown = std::ranges::all_of(
      record.movingUnits, [](int16_t index) { return index == -1 || unitRecordAt(index) != nullptr; });
  if (!moversKnown) return false;
  for (uint8_t step : record.route) {
    if (step == 0) return true;
    if (!isRouteStepUsable(step)) return false;
  }
  return true;
}

int16_t executeStackMoveOrder(StackMoveRecord record, bool /*isLocal*/) {
  const int16_t lead = findStackMoveLeadUnit(record);
  int16_t mode = kAnimShown;
  int16_t result = 0;
  const int16_t playback = playbackState();
  if (playback != kNormalPlay) {
    mode = routeStepsAllHidden(record);
    // Changes only this handler's copy, since the record is passed by value.
    setBits(record.stackFlags, kRouteVisible, 0);
  }
  if (playback == kReplayPlaying) result = 1;
  // A replayed move the watching side sees nothing of is not walked on screen.
  if (playback == kReplayPlaying && mode == kAnimAllHidden) {
    // There is no walk for the replay to wait for, so the lead unit is put on the target at once.
    // A lead of -1 names no unit and places nothing.
    result = 0;
    if (UnitRecord* leadUnit = recordAt(gameDatabase().units, lead)) {
      leadUnit->column = record.targetCol;
      leadUnit->row = record.targetRow;
    }
  }
  startMoveAnimation(record, mode);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawDirtyHexes);
  return result;
}

}  // namespace vostrel
