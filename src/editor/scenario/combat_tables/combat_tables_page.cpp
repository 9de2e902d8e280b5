/*
 * Runs the combat tables page: it opens the screen and hands it three callbacks, for drawing,
 * commands and control states. A command first commits the edit copy to the list, then acts, and
 * then, if it was handled, refreshes the columns beside the fields. Two settings decide what is on
 * show: modal mode tells the dialog from the map, and within the dialog editMode tells the fields
 * from the whole table.
 */
#include "editor/scenario/combat_tables/combat_tables_page.h"

#include <algorithm>

#include "data/game_database.h"
#include "editor/scenario/combat_tables/combat_tables_drawing.h"
#include "editor/scenario/combat_tables/combat_tables_fields.h"
#include "editor/scenario/combat_tables/combat_tables_records.h"
#include "editor/scenario/combat_tables/combat_tables_state.h"
#include "editor/scenario/combat_tables/crt_column_view.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/page_grid/frame/record_page_buttons.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr const char* kCrtButtonsEntry = "ButtonsEdCRT.bmp";

enum CombatTablesControl : int16_t {
  kCrtNext = 36,
  kCrtPrevious = 37,
  kCrtNew = 38,
  kCrtCopy = 39,
  kCrtPaste = 40,
  kCrtDelete = 41,
  kCrtShowFull = 64,
  kCrtButtonTwo = 65,
  kCrtButtonThree = 66,
  kCrtSwitchA = 67,
  kCrtSwitchB = 68,
  kCrtButtonSix = 69,
  kCrtPreviousColumn = 70,
  kCrtButtonEight = 71,
  kCrtButtonNine = 72,
  kCrtNextColumn = 73,
  kCrtMakeTextFile = 74,
  kCrtGoBack = 75,
  kCrtPreviousPage = 76,
  kCrtEditor = 77,
  kCrtNextPage = 78,
};

void chooseCrtAtOpening() {
  CombatTablesState& state = combatTablesState();
  state.drawnNeighbourColumn = -1;
  state.editMode = 1;
  // An earlier choice is kept while it still exists; current 5 in a list of 3 tables falls back to
  // 0, and an empty list gives -1.
  if (gameDatabase().crts.empty()) {
    state.current = -1;
  } else if (!isValidCrtIndex(state.current)) {
    state.current = 0;
  }
}

// "Editor" shows the map in place of the fields, and brings them back.
void switchCrtDialog() {
  // editMode is 0 both over the map and with the whole table shown, so from either of them this
  // button leads to the fields.
  const bool dialogWanted = combatTablesState().editMode == 0;
  setModalMode(dialogWanted ? 1 : 0);
  markStatusTextsDirty();
  if (dialogWanted) {
    setCrtViewMode(true);
  } else {
    endTextEntry();
    combatTablesState().editMode = 0;
  }
}

// From the map "Show Full CRTs" brings the dialog back with the whole table.
void pressShowFullCrts() {
  if (isModalMode() == 0) {
    setModalMode(1);
    setCrtViewMode(false);
  } else {
    // With the dialog already up, the button swaps between the fields and the whole table.
    setCrtViewMode(combatTablesState().editMode == 0);
  }
}

int16_t turnCrtListPage(bool forward) {
  // At -1 the list is left as it is, and since the answer is then not kAnswerHandled, the
  // neighbour columns are not refreshed either.
  const int16_t offset = turnedListPageOffset(combatTablesState().listPage, forward);
  if (offset == -1) return kAnswerFrameworkAction;
  drawCrtList(offset);
  return kAnswerHandled;
}

void pressCrtListSlot(int16_t slot) {
  const int16_t table = recordInListSlot(combatTablesState().listPage, slot);
  if (table == -1) return;
  // The table is loaded before the list is drawn, because the list colours its rows by the current
  // table.
  loadCrtIntoEditor(table);
  drawCrtList(-1);
}

// Id 104 gives column 2; ids outside 102 to 114 give -1.
int16_t crtColumnOfButton(int16_t id) {
  return id >= kFirstCrtColumnButton && id <= kLastCrtColumnButton ? static_cast<int16_t>(id - kFirstCrtColumnButton)
                                                                   : -1;
}

int16_t crtDisabledUnless(bool enabled) { return enabled ? kControlStateNormal : kControlStateDisabled; }

int16_t actOnCrtCommand(int16_t id) {
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    pressCrtListSlot(slot);
    return kAnswerHandled;
  }
  if (const int16_t column = crtColumnOfButton(id); column >= 0) {
    // The commit at the start of the command has already stored the fields of the old column, so
    // the view can be overwritten here.
    loadCrtColumnView(column);
    setPageFieldsErase(1, 0);
    return kAnswerHandled;
  }
  switch (id) {
    case kCrtSideButton: stepCrtTableSide(); break;
    case kCrtNext: stepCrt(false); break;
    case kCrtPrevious: stepCrt(true); break;
    case kCrtNew: insertNewCrt(); break;
    case kCrtCopy: copyCrt(); break;
    case kCrtPaste: pasteCrtRecord(); break;
    case kCrtDelete: deleteCrt(); break;
    case kCrtShowFull: pressShowFullCrts(); break;
    case kCrtButtonTwo: return kAnswerScreenClosed;
    case kCrtButtonThree:
    case kCrtButtonSix:
    case kCrtButtonEight:
    case kCrtButtonNine: break;
    case kCrtSwitchA: toggleCrtListSwitch(true); break;
    case kCrtSwitchB: toggleCrtListSwitch(false); break;
    case kCrtPreviousColumn: stepCrtColumn(true); break;
    case kCrtNextColumn: stepCrtColumn(false); break;
    case kCrtGoBack: leaveDataPageForHub(); return kAnswerScreenClosed;
    case kCrtPreviousPage: return turnCrtListPage(false);
    case kCrtEditor: switchCrtDialog(); break;
    case kCrtNextPage: return turnCrtListPage(true);
    default: return kAnswerFrameworkAction;
  }
  return kAnswerHandled;
}

}  // namespace

void openCombatTablesPage(int16_t /*screen*/) {
  CombatTablesState& state = combatTablesState();
  normaliseCrtsAtOpening();
  chooseCrtAtOpening();
  // The picture is loaded before the side faces are painted into it. If loading fails no screen is
  // opened, though the records have already been normalised.
  if (!loadEditorPicture(kEditorButtonsPicture, kCrtButtonsEntry)) return;
  setTopBarText("Combat Tables");
  requestPanelRedraw(kTopBarRequest, 1);
  ControlRecord* table = initCombatTablesControls();
  resetPageControls(table);
  prepareCrtSidePictures();
  // Cleared before openScreen, so that the first draw of the page loads the current table into the
  // fields.
  state.firstDrawDone = 0;
  layoutEditorMapPage(table);
  openScreen(table, kEditorButtonsPicture, drawCombatTablesPage, handleCombatTablesCommand,
             queryCombatTablesControlState, 1);
  drawCrtList(-1);
  setModalMode(1);
}

void drawCombatTablesPage() {
  CombatTablesState& state = combatTablesState();
  // Loading runs once per opening: a repeat would overwrite the edit copy with the stored record
  // and lose edits not yet committed.
  if (state.firstDrawDone != 0) return;
  loadCrtIntoEditor(state.current);
  drawCombatTablesButtonLabels(false);
  drawCrtList(-1);
  state.firstDrawDone = 1;
}

int16_t handleCombatTablesCommand(int16_t id, int16_t /*modifier*/) {
  // Must come before the action: the action may change the current table or reload the edit copy,
  // and edits still in the fields would then be lost.
  commitCrtEdit();
  const int16_t answer = actOnCrtCommand(id);
  // The columns' headings follow the odds chosen for them.
  if (answer == kAnswerHandled) drawCrtNeighbourColumns(false);
  return answer;
}

int16_t queryCombatTablesControlState(int16_t id) {
  const CombatTablesState& state = combatTablesState();
  const int16_t edit = state.editMode;
  if (id == kPointerHexChangedId) return kNoStateWish;
  if (id == kEveryPageId) return recordDialogControlState(edit);
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    return listSlotButtonState(state.listPage, slot, state.current);
  }
  if (const int16_t column = crtColumnOfButton(id); column >= 0) {
    if (edit == 0) return kControlStateHidden;
    return column == state.column ? kControlStateSelected : kControlStateNormal;
  }
  switch (id) {
    // Its place is the map's while the map is shown.
    case kCrtSideButton: return isModalMode() != 0 ? kControlStateNormal : kControlStateHidden;
    // This query has a side effect: asking about Next also syncs the column view, so dropping the
    // case would drop that call as well.
    case kCrtNext: syncCrtColumnView(true); return recordStepButtonState(edit, state.next);
    case kCrtPrevious: return recordStepButtonState(edit, state.previous);
    // Hidden outside the fields view, and disabled there once the list is full.
    case kCrtNew: return edit == 0 ? int16_t{kControlStateHidden} : crtDisabledUnless(canInsertCrt());
    case kCrtCopy:
    case kCrtDelete: return recordDialogControlState(edit);
    case kCrtPaste: return recordPasteButtonState(edit, state.copied != 0);
    case kCrtShowFull:
    case kCrtButtonTwo:
    case kCrtButtonThree:
    case kCrtEditor: return kControlStateNormal;
    case kCrtButtonSix:
    case kCrtButtonEight:
    case kCrtButtonNine:
    case kCrtMakeTextFile: return kControlStateDisabled;
    case kCrtPreviousColumn: return crtDisabledUnless(edit != 0 && state.column > 0);
    // The columns do not wrap round: Previous Column stops at column 0 and this one at the last
    // column, kCrtOddsLevels - 1.
    case kCrtNextColumn: return crtDisabledUnless(edit != 0 && state.column < kCrtOddsLevels - 1);
    case kCrtPreviousPage: return listPageButtonState(state.listPage, false);
    case kCrtNextPage: return listPageButtonState(state.listPage, true);
    default: return kNoStateWish;
  }
}

}  // namespace vostrel
