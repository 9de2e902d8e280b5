#include "rules/orders/undo/undo.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/bridges/bridge_orders.h"
#include "rules/map/hex_state/derived_hex_state.h"
#include "rules/map/fog/fog_of_war.h"
#include "rules/map/hex_state/hex_penalties.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/map_view_services.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/placements/placement_orders.h"
#include "rules/screen_services.h"
#include "rules/units/orders/entrenchment_orders.h"
#include "rules/units/orders/garrison_release.h"
#include "rules/units/steps/step_replacement.h"
#include "rules/units/orders/transport_boarding.h"

namespace vostrel {

namespace {

// The level the placement panel's redraw request asks for.

void writeUnitBack(int16_t index, const UnitRecord& copy) {
  if (UnitRecord* unit = recordAt(gameDatabase().units, index)) *unit = copy;
}

// Last saved first, so that a hex saved twice ends with its oldest words.
void writeSavedHexesBack(const UndoSnapshot& snapshot) {
  const int count = std::min<int>(snapshot.hexCount, kUndoHexLimit);
  for (int entry = count - 1; entry >= 0; --entry) {
    HexCell* cell = hexAt(gameDatabase().hexMap, snapshot.hexColumn[entry], snapshot.hexRow[entry]);
    if (cell == nullptr) continue;
    std::copy_n(snapshot.hexHead[entry].begin(), kUndoHexHeadWords, cell->words.begin());
  }
}

// While the computer plays or a replay runs nobody serves the redraw
// requests, so the map window is drawn again at once.
void redrawMapDuringPlayback() {
  if (playbackState() != kNormalPlay) mapView().redrawMapWindow(kRedrawEveryVisibleHex, true);
}

bool viewBelongsToMovingCountry() { return gameState().currentCountry == gameState().selectedCountry; }

// The stack goes back where it stood with every unit that moved with it, and
// the hexes the move took from the enemy get their old words.
void restoreStackMove(const UndoSnapshot& snapshot) {
  if (snapshot.unitIndex == kNoIndex) {
    dropUndoSnapshot();
    return;
  }
  clearSelection(false, false);
  const bool ownView = viewBelongsToMovingCountry();
  if (ownView) mapView().scrollViewTo(snapshot.viewColumn, snapshot.viewRow, 0);
  writeUnitBack(snapshot.unitIndex, snapshot.unitCopy);
  for (const SavedUnit& mover : snapshot.otherMovers) writeUnitBack(mover.index, mover.copy);
  writeSavedHexesBack(snapshot);
  dropUndoSnapshot();
  rebuildHexStacks(false, false, false);
  if (ownView) {
    selectStackAt(snapshot.unitCopy.column, snapshot.unitCopy.row, snapshot.unitIndex);
    mapView().requestPanelRedraw(kStackSlotsRedraw, kRedrawDirtyHexes);
    mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
  }
  updateAllSighting();
  refreshMapState(false, false);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
  redrawMapDuringPlayback();
}

void restorePlacement(const UndoSnapshot& snapshot) {
  dropUndoSnapshot();
  executeCancelPlacement(snapshot.placementBody);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
  redrawMapDuringPlayback();
}

// The unit orders: the unit's record comes back whole, then the order's own
// undo gives back what lies outside it (pools, counts, markers, bridges).
void restoreUnitOrder(const UndoSnapshot& snapshot) {
  dropUndoSnapshot();
  writeUnitBack(snapshot.unitIndex, snapshot.unitCopy);
  const UnitOrderBody& body = snapshot.orderBody;
  switch (snapshot.kind) {
    case kUndoReplaceStep:
      undoReplaceStep(body);
      mapView().requestPanelRedraw(kPlacementPanelRedraw, kPanelRedrawLevel);
      break;
    case kUndoLoadTransport:
      undoLoadTransport(body);
      mapView().requestPanelRedraw(kPlacementPanelRedraw, kPanelRedrawLevel);
      break;
    case kUndoDelayDetachment: undoDelayDetachment(body); break;
    case kUndoDigIn: undoDigIn(body); break;
    case kUndoCreateFort: undoCreateFort(body); break;
    case kUndoReleaseUnit: undoReleaseUnit(body); break;
    case kUndoLayPontoon:
      writeSavedHexesBack(snapshot);
      refreshBridgeAfterUndo();
      break;
    case kUndoReleasePontoon: refreshBridgeAfterUndo(); break;
    default: break;
  }
}

void restoreLastOrder() {
  const UndoSnapshot& snapshot = undoSnapshot();
  if (snapshot.available == 0) return;
  // An order of another side turn is not this one's to take back: the map,
  // the side's view and the script have moved on since it was given.
  if (!isUndoSnapshotOfThisSideTurn()) {
    dropUndoSnapshot();
    return;
  }
  removeUndoneOrderFromScript(snapshot.kind);
  switch (snapshot.kind) {
    case kUndoStackMove: restoreStackMove(snapshot); break;
    case kUndoPlacement: restorePlacement(snapshot); break;
    case kUndoReplaceStep:
    case kUndoLoadTransport:
    case kUndoDelayDetachment:
    case kUndoDigIn:
    case kUndoCreateFort:
    case kUndoReleaseUnit:
    case kUndoLayPontoon:
    case kUndoReleasePontoon: restoreUnitOrder(snapshot); break;
    default: dropUndoSnapshot(); break;  // a kind no undo knows: only end it
  }
}

}  // namespace

void undoLastOrder() {
  restoreLastOrder();
  screenServices().clearControlMarks();
  clearUnitUndoMarks();
  undoSnapshot().kind = kUndoNone;
  recomputeHexPenaltyValues();
}

}  // namespace vostrel
