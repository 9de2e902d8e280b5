/*
 * Turns a press of a command button into an order for the unit shown in the stack panel. A press
 * reads the command and undo flag stored in the shared CommandBarState, so the bar must already be
 * filled for the shown unit. It then either takes back the last order or passes the stored code to
 * the dispatcher. The two display commands give no order: they change what is highlighted and ask
 * for redraws.
 */
#include <cstddef>

#include "data/game_database.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "game/panels/command_bar/command_bar.h"
#include "game/panels/command_bar/command_bar_table.h"
#include "game/panels/stack/hex_stack_panel.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/unit_finder/unit_finder.h"
#include "game/screen/main_screen.h"
#include "rules/map/bridges/bridge_orders.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/selected_stack_marks.h"
#include "rules/orders/undo/undo.h"
#include "rules/units/orders/entrenchment_orders.h"
#include "rules/units/orders/garrison_release.h"
#include "rules/units/orders/hold_flags.h"
#include "rules/units/orders/landing_orders.h"
#include "rules/units/orders/refit.h"
#include "rules/units/steps/step_replacement.h"
#include "rules/units/orders/transport_boarding.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

// Several codes share one order because they differ only in what the button shows: both
// replacement codes replace a step, and the exit and leave pairs each call one toggle, for setting
// and undoing alike.
void runUnitCommand(int16_t code, int16_t unit) {
  switch (code) {
    case kCommandUseTrucks: issueLoadTransport(unit, kTransportByTrucks); break;
    case kCommandUseTrains: issueLoadTransport(unit, kTransportByTrains); break;
    case kCommandUseShip: issueLoadTransport(unit, kTransportByShips); break;
    case kCommandArmorReplacement:
    case kCommandInfantryReplacement: issueReplaceStep(unit); break;
    case kCommandPlaceDetachment: issueDelayDetachment(unit); break;
    case kCommandEntrench: issueDigIn(unit); break;
    case kCommandHedgehog: issueCreateFort(unit); break;
    case kCommandLandAmphibious: issueUnitLandsInStack(unit); break;
    case kCommandReleaseUnit: issueReleaseUnit(unit); break;
    case kCommandHqRangeThisTurn:
    case kCommandHqRangeNextTurn:
    case kCommandHqRangeInFuture: setHqRangeDisplay(unit, code); break;
    case kCommandDismantlePontoon: issueReleasePontoon(unit); break;
    case kCommandFormationDisplay: toggleFormationDisplay(unit); break;
    case kCommandExitUnit:
    case kCommandUndoExitUnit: toggleUnitExitMark(unit); break;
    case kCommandSetFormationLeave:
    case kCommandUndoFormationLeave: toggleFormationHold(unit, false); break;
    case kCommandRefitThenEntrench: issueRefitUnit(unit); break;
    default: break;  // the commands that only show something have no order
  }
}

}  // namespace

void runCommandButton(int16_t index, int16_t /*shift*/) {
  if (index < 0 || index >= kCommandButtonCount || selectedStack().selected == 0) return;
  const CommandBarState& bar = commandBarState();
  const auto button = static_cast<size_t>(index);
  // The undo flag is tested before the code, since an undo button still carries the code of the
  // order it takes back; running that code would issue the order again.
  if (bar.commandButtonUndo[button] != 0) {
    undoLastOrder();
    requestMainButtonsRecount();
    refreshUnitFinderAfterOrder();
    return;
  }
  int16_t slot = -1;
  runUnitCommand(bar.commandButtonCode[button], shownPanelUnit(slot));
  refreshUnitFinderAfterOrder();
}

void setHqRangeDisplay(int16_t unit, int16_t code) {
  UnitRecord* hq = recordAt(gameDatabase().units, unit);
  // The range check keeps the subtraction below within 0 to 2, the modes the bar's rules know;
  // code 12, for instance, gives mode 12 - 11 = 1.
  if (hq == nullptr || code < kCommandHqRangeThisTurn || code > kCommandHqRangeInFuture) return;
  hq->rangeDisplayMode = static_cast<uint8_t>(code - kCommandHqRangeThisTurn);
  markSelectedStackRanges();
  requestPanelRedraw(kStackPanelSlotsRequest, 1);
}

void toggleFormationDisplay(int16_t unit) {
  // Any current formation is cleared, even one that is not this unit's, so moving the highlight
  // from one formation to another takes two presses.
  if (getCurrentFormation() == -1) {
    const UnitRecord* record = recordAt(gameDatabase().units, unit);
    if (record == nullptr) return;
    selectFormation(record->formationIndex);
  } else {
    selectFormation(-1);
  }
  requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
  requestPanelRedraw(kStackPanelSlotsRequest, 1);
}

}  // namespace vostrel
