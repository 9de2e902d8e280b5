/*
 * Switches the map between its usual look and special views: the eliminated units, an artillery
 * unit's range, and the computer opponent's fire and attack matrices. The value overlays share two
 * display options, one for which overlay is meant and one for whether it shows, so starting one
 * replaces another. The stack selection is dropped or worked out again around these switches.
 * Stepping to the next unit of the selected stack is also done here and leaves the overlay options
 * alone.
 */
#include "data/game_database.h"
#include "game/hexes/value_overlays/fire_overlay_unit.h"
#include "game/panels/placement/placement_panel_view.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_state.h"
#include "rules/battles/battle_setup.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/selection/bombardment_targets.h"
#include "rules/map/display_switches.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/hex_state/history_stacks.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/placements/placement_mode.h"
#include "rules/units/values/unit_fire_numbers.h"
#include "ui/input/cursor_shape.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// What switch 6 holds while one of these overlays is shown in switch 5.
constexpr int16_t kAttackMatrixOverlay = 3;
constexpr int16_t kFireMatrixOverlay = 4;
constexpr int16_t kArtilleryRangeOverlay = 10;

constexpr int32_t kArrowCursor = 1;

void requestWholeMapRedraw() { requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel); }

bool isStackSelected() { return selectedStack().selected != 0; }

// The kind goes back to 0 as well as the switch, so that the next toggle does not take the old
// overlay for one still showing. No redraw is asked for here; the callers do that.
void switchOffAiOverlay() {
  setDisplayOption(SWITCH_VALUE_OVERLAY_KIND, 0);
  setDisplayOption(SWITCH_VALUE_OVERLAY, 0);
  computerOpponent().clearAiAttackMarks();
  clearPlacementTargetMarks();
}

// The fire and attack views differ only in their mode and in the matrix the
// computer opponent builds for them.
template <typename BuildMatrix>
void toggleAiMatrixOverlay(int16_t mode, BuildMatrix buildMatrix) {
  // The stored kind doubles as the toggle's state. With 4 stored, a second fire command switches
  // the overlay off, while an attack command finds 4 instead of 3 and goes straight over to its
  // own matrix.
  if (getDisplayOption(SWITCH_VALUE_OVERLAY_KIND) == mode) {
    switchOffAiOverlay();
  } else {
    if (isStackSelected()) clearSelection(false, false);
    setDisplayOption(SWITCH_VALUE_OVERLAY_KIND, mode);
    setDisplayOption(SWITCH_VALUE_OVERLAY, 1);
    buildMatrix(computerOpponent());
  }
  // The selection's marks are worked out again over the overlay's.
  if (isStackSelected()) refreshSelectedStack();
  requestWholeMapRedraw();
}

}  // namespace

void toggleEliminatedUnitsView() {
  MainScreenState& screen = mainScreenState();
  if (screen.eliminatedUnitsViewOn != 0) {
    rebuildHexStacks(false, false, false);
  } else {
    clearSelection(false, false);
    // An asset chosen for placement is given up with its target marks.
    if (getPointerMode() != 0) placementPanelClick(1);
    setCursorShape(kArrowCursor);
    rebuildHexStacksFromHistory();
  }
  // Comparing with 0 turns any nonzero value into 0 and 0 into 1. The flag changes last, since the
  // branch above still needs the old view.
  screen.eliminatedUnitsViewOn = static_cast<int16_t>(screen.eliminatedUnitsViewOn == 0);
  requestWholeMapRedraw();
}

void showArtilleryRangeOverlay(int16_t unit) {
  if (isBattlePanelOpen() != 0) return;
  // The overlay showing so far is put away before the unit is looked up, so its marks go even when
  // the unit turns out not to be artillery.
  setDisplayOption(SWITCH_VALUE_OVERLAY, 0);
  computerOpponent().clearAiAttackMarks();
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr || record->unitType != kUnitTypeArtillery) return;
  setFireOverlayUnit(static_cast<int16_t>(unitIndirectFireNumber(unit, 0, false)), record->country);
  setDisplayOption(SWITCH_VALUE_OVERLAY_KIND, kArtilleryRangeOverlay);
  setDisplayOption(SWITCH_VALUE_OVERLAY, 1);
  markBombardmentTargets(unit);
  requestWholeMapRedraw();
}

void toggleAiFireOverlay() {
  toggleAiMatrixOverlay(kFireMatrixOverlay, [](ComputerOpponentServices& opponent) { opponent.buildFireMatrix(1); });
}

void toggleAiAttackOverlay() {
  toggleAiMatrixOverlay(kAttackMatrixOverlay,
                        [](ComputerOpponentServices& opponent) { opponent.buildAttackMatrix(1, -1, 0, 0); });
}

void clearAiOverlay() {
  const int16_t mode = getDisplayOption(SWITCH_VALUE_OVERLAY_KIND);
  // The artillery range overlay, kind 10, is not the computer opponent's and stays as it is.
  if (mode != kAttackMatrixOverlay && mode != kFireMatrixOverlay) return;
  switchOffAiOverlay();
  requestWholeMapRedraw();
}

// Returns 0 without a selection, -1 when the selection has no moving unit, and 1 otherwise. With
// units 7, 12 and 4 in the stack, 7 is followed by 12; nothing is higher than 12, so the lowest,
// 4, comes next.
int16_t selectNextUnitInStack() {
  const StackMoveRecord& stack = selectedStack();
  if (stack.selected == 0) return 0;
  int16_t current = -1;
  for (int16_t unit : stack.movingUnits) {
    if (unit != -1) {
      current = unit;
      break;
    }
  }
  if (current == -1) return -1;
  // The next higher unit index of the stack, round to the lowest after the highest.
  int16_t next = -1;
  int16_t lowest = -1;
  for (int16_t unit : stack.units) {
    if (unit == -1) continue;
    if (lowest == -1 || unit < lowest) lowest = unit;
    if (unit > current && (next == -1 || unit < next)) next = unit;
  }
  if (next == -1) next = lowest;
  // In a stack of one unit the search comes back to the current unit, which is not selected again,
  // though the result is still 1.
  if (next != current) selectStackAt(0, 0, next);
  return 1;
}

}  // namespace vostrel
