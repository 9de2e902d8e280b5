/*
 * Handles three entrenchment orders, each split into issuing, executing and undoing. Issuing tests
 * the unit against the hex rules, builds a body from the selection, takes the undo snapshot and
 * posts the order. Executing changes the game state from the body alone, and undoing mostly
 * refreshes the views. Fort and dig-in share one path and differ in their check, snapshot and
 * entrenchment class.
 */
#include "rules/units/orders/entrenchment_orders.h"

#include "data/game_database.h"
#include "rules/game_panel_services.h"
#include "rules/map/movement/delay_detachment.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/movement/stack_entrenchment.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/orders/undo/unit_order_undo.h"
#include "rules/units/orders/unit_order_issue.h"
#include "rules/units/orders/unit_order_refresh.h"
#include "rules/units/values/unit_readiness.h"

namespace vostrel {

namespace {

// A unit of the selection changed: the side panels show the stack again.
void refreshSelectionPanels(const UnitOrderBody& body) {
  // The stack is shown again only when the refresh answers nonzero. Execute and undo routines both
  // end here.
  if (refreshAfterUnitOrder(body, body.unitIndex) != 0) gamePanels().setPanelStackMove(&selectedStack());
}

void entrench(const UnitOrderBody& body, uint8_t entrenchClass) {
  UnitRecord* unit = recordAt(gameDatabase().units, body.unitIndex);
  if (unit == nullptr) return;
  // Either kind of entrenching uses up the unit's action and a supply point, whatever its class
  // was before.
  markUnitActed(*unit, kActedEntrenched, false);
  useUnitSupplyPoint(*unit);
  unit->undoMark = 1;
  unit->entrenchClass = entrenchClass;
  refreshSelectionPanels(body);
}

// Entrenching keeps the undo marks of the other units: only the acting unit's
// mark is reset before the snapshot, and the order sets it again.
void postEntrenchment(int16_t code, const UnitOrderBody& body, void (*takeSnapshot)(const UnitOrderBody&)) {
  // The mark is cleared before the snapshot is taken and entrench sets it to 1 later, so this
  // order must be kept.
  clearUnitUndoMark(body);
  takeSnapshot(body);
  postUnitOrder(code, body);
}

}  // namespace

void issueDelayDetachment(int16_t unit) {
  if (canEntrenchHere(unit) != kDetachAllowed) return;
  const auto body = unitOrderBodyAtSelection(unit, kDelayDetachmentValue);
  if (!body) return;
  // This order does its own undo marking and does not go through postEntrenchment, but here too
  // the marking comes before the snapshot.
  markOnlyOrderUnitForUndo(*body);
  takeDelayDetachmentUndoSnapshot(*body);
  postUnitOrder(kOrderDelayDetachment, *body);
}

void executeDelayDetachment(const UnitOrderBody& body) {
  UnitRecord* unit = recordAt(gameDatabase().units, body.unitIndex);
  if (unit == nullptr) return;
  markUnitActed(*unit, kActedDelayDetachment, true);
  useUnitSupplyPoint(*unit);
  // The detachment goes to the hex in the body, not the one in the unit record. The undo uses the
  // same body hex, so both act on the same place.
  placeDelayDetachment(body.column, body.row, body.unitIndex);
  refreshSelectionPanels(body);
}

void undoDelayDetachment(const UnitOrderBody& body) {
  if (recordAt(gameDatabase().units, body.unitIndex) == nullptr) return;
  // Here undo has work of its own beyond the views, since the detachment was placed on the map by
  // hex.
  removeDelayDetachment(body.column, body.row);
  refreshSelectionPanels(body);
}

void issueCreateFort(int16_t unit) {
  if (hedgehogRestriction(unit) != kEntrenchAllowed) return;
  if (const auto body = unitOrderBodyAtSelection(unit, kCreateFortValue)) {
    postEntrenchment(kOrderCreateFort, *body, takeCreateFortUndoSnapshot);
  }
}

void executeCreateFort(const UnitOrderBody& body) { entrench(body, kEntrenchFort); }

void undoCreateFort(const UnitOrderBody& body) { refreshSelectionPanels(body); }

void issueDigIn(int16_t unit) {
  if (entrenchRestriction(unit) != kEntrenchAllowed) return;
  if (const auto body = unitOrderBodyAtSelection(unit, kDigInValue)) {
    postEntrenchment(kOrderDigIn, *body, takeDigInUndoSnapshot);
  }
}

void executeDigIn(const UnitOrderBody& body) { entrench(body, kEntrenchDugIn); }

void undoDigIn(const UnitOrderBody& body) { refreshSelectionPanels(body); }

}  // namespace vostrel
