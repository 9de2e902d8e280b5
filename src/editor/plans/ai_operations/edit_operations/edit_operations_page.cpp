/*
 * Runs the page on which one AI operation or card is edited: opening, drawing, commands and button
 * states. The fields work on an edit copy in the shared state, and a command first commits that
 * copy before it steps, copies, saves or leaves. State queries do work too, bringing variant,
 * region and the opportunity text into line with the latest choices. An operation has to be
 * selected before the screen is opened, since queries and drawing depend on the loaded copy.
 */
#include "editor/plans/ai_operations/edit_operations/edit_operations_page.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/game_database.h"
#include "editor/plans/ai_operations/edit_operations/edit_operation_objectives.h"
#include "editor/plans/ai_operations/edit_operations/edit_operation_page_lists.h"
#include "editor/plans/ai_operations/edit_operations/edit_operation_records.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_controls.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_state.h"
#include "editor/plans/ai_operations/operation_area/operation_area_page.h"
#include "editor/plans/ai_operations/operation_area/operation_area_state.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_drawing.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_state.h"
#include "editor/plans/ai_operations/operations_page/ai_plan_file_choice.h"
#include "editor/page_grid/frame/lit_grid_captions.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/page_grid/frame/record_page_buttons.h"
#include "editor/scenario_variants.h"
#include "data/formation_lookup.h"
#include "game/overview/overview_map.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "rules/screen_services.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr const char* kEditOperationsButtonsEntry = "ButtonsEdReinforce.bmp";

// Two ranges matter: 36 to 41 act on single records, and 64 to 78 are the command grid, whose
// captions are matched by position.
enum EditOperationsControl : int16_t {
  kEditNext = 36,
  kEditPrevious = 37,
  kEditNew = 38,
  kEditCopy = 39,
  kEditPaste = 40,
  kEditDelete = 41,
  kEditSelectRegions = 64,
  kEditSwitchScreen = 70,
  kEditSavePlan = 73,
  kEditGoBack = 75,
  kEditPreviousPage = 76,
  kEditEditor = 77,
  kEditNextPage = 78,
};

// Entry n labels button 64 + n, so the blanks hold places and must stay. "Save Oper'n" is entry 9
// and thus button 73, and "Go Back" is entry 11, button 75.
constexpr std::array<const char*, 15> kEditOperationsCaptions = {"Select Regions",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "Switch Screen",
                                                                 "",
                                                                 "",
                                                                 "Save Oper'n",
                                                                 "Make Text File",
                                                                 "Go Back",
                                                                 "Previous Page",
                                                                 "Editor",
                                                                 "Next Page"};
// Grid buttons without a command, "Make Text File" among them, and the
// scenario's own save.
constexpr std::array<int16_t, 10> kEditDisabledButtons = {65, 66, 67, 68, 69, 71, 72, 74, 96, 210};

// Reads the flag from the edit copy, not from the list, so the answer is right only after an
// operation has been loaded.
bool isEditedOperationDefault() {
  return (editOperationsState().editCopy.operationFlags & kOperationIsFormationDefault) != 0;
}

// The roster belongs to the general sub-page in both its forms and is not used for cards. Callers
// compare the answer for the old and the new sub-page to decide whether to clear or draw it.
bool showsFormationRoster(int16_t subPage) {
  return !isEditingCards() && (subPage == 1 || subPage == kEditSubPageDefault);
}

// Null while cards are edited, which the roster drawing also takes as the request to show nothing.
const FormationRecord* editedOperationsFormation() {
  return isEditingCards() ? nullptr : recordAt(gameDatabase().formations, editOperationsState().formation);
}

// A request of -1 goes back to the first sub-page, the default request goes to the default one,
// and anything else means the next in turn. Operations cycle 1, 2, 3, 1 and cards 4, 5, 4. For a
// formation default the default sub-page takes the place of 1, so 3 leads there and it leads on to
// 2.
int16_t nextEditSubPage(int16_t request) {
  const EditOperationsState& state = editOperationsState();
  if (request == -1) return state.firstSubPage;
  if (request == kEditSubPageDefault || (state.subPage == 3 && isEditedOperationDefault())) {
    return kEditSubPageDefault;
  }
  switch (state.subPage) {
    case 1:
    case kEditSubPageDefault: return 2;
    case 2: return 3;
    case 3: return 1;
    case 4: return 5;
    default: return 4;
  }
}

// Variant 0 gets the plain title; variant 2 gives "Edit Operations (Var 2)".
std::string editOperationsTitle() {
  const uint8_t variant = currentScenarioVariant();
  return variant == 0 ? std::string("Edit Operations") : "Edit Operations (Var " + std::to_string(variant) + ")";
}

void drawEditOperationsButtonLabels() { drawLitCommandGridCaptions(64, kEditOperationsCaptions, {}); }

// The variant and region choices follow the lists: a region the new variant
// lacks is dropped.
void keepVariantAndRegionInStep() {
  // The choices are list positions and are capped at the last entry, so a position left over from
  // a longer list still reads a value. Both value lists need at least one entry: with none, size()
  // - 1 wraps and at() throws.
  EditOperationsState& state = editOperationsState();
  AiOperationRecord& copy = state.editCopy;
  const uint8_t variant = state.variantValues.at(std::min<size_t>(state.variantChoice, state.variantValues.size() - 1));
  if (variant != copy.withVariant) {
    copy.withVariant = variant;
    const uint8_t region = state.regionValues.at(std::min<size_t>(state.regionChoice, state.regionValues.size() - 1));
    // Choice 0 stands for no particular region and needs no check. For others the area is looked
    // up with variant - 1, so variant 0 is passed as -1. A negative result means the region does
    // not exist there, and both the choice and the record are cleared together.
    if (state.regionChoice != 0 && findFormationArea(state.formation, region, variant - 1, false) < 0) {
      state.regionChoice = 0;
      copy.spare5 = 0;
      setPageFieldsErase(1, state.subPage);
    }
    buildRegionList();
  }
  // Looked up a second time because the reset and the rebuilt list may have changed what the
  // choice refers to. This also catches a region changed without a change of variant.
  const uint8_t region = state.regionValues.at(std::min<size_t>(state.regionChoice, state.regionValues.size() - 1));
  if (region != copy.spare5) copy.spare5 = region;  // the operation's region slot
}

// Takes back what opening set up: the marked hex, both popup callbacks and the modal mode. The
// callbacks must go, or popups on other screens would still call into this page. Edits are already
// committed, as the command handler does that first.
void leaveEditOperationsPage() {
  drawOverviewMap(0, 1);
  markSelectedHex(-1, -1);
  setPopupScrollCallback(nullptr, 1);
  setPopupMarkCallback(nullptr, 1);
  // The operations page puts its own backdrop up whole only from the map.
  setModalMode(0);
  screenServices().requestScreen(kAiOperationsScreen);
}

// The operation's hexes are painted on their own page, inside the region
// its variant and region choices name.
int16_t selectOperationRegions() {
  // The area page gets the address of the hex list in the edit copy, so it works on that list
  // directly. The variant and region are passed as they stand now.
  EditOperationsState& state = editOperationsState();
  setOperationAreaSource(&state.editCopy.areaHexes, state.formation, state.editCopy.withVariant, state.editCopy.spare5);
  screenServices().requestScreen(kOperationAreaScreen);
  return kAnswerScreenClosed;
}

// Switches between the page and the map behind it. The shown flag is read back from the modal mode
// instead of being toggled separately, so the two cannot drift apart. Fields are shown again only
// on the way back to the page.
void switchEditOperationsView() {
  EditOperationsState& state = editOperationsState();
  setModalMode(state.pageShown != 0 ? 0 : 1);
  state.pageShown = isModalMode();
  markSelectedHex(-1, -1);
  markStatusTextsDirty();
  if (state.pageShown != 0) showEditOperationsSubPage();
}

// An offset of -1 means there is no page in that direction. It must not be passed on, since
// drawOperationList takes -1 as a request of its own when the page is first drawn.
int16_t turnEditOperationList(bool forward) {
  const int16_t offset = turnedListPageOffset(editOperationsState().listPage, forward);
  if (offset == -1) return kAnswerFrameworkAction;
  drawOperationList(offset);
  return kAnswerHandled;
}

int16_t editDisabledUnless(bool enabled) { return enabled ? kControlStateNormal : kControlStateDisabled; }

// Record buttons vanish while the map is in view; otherwise they are normal or greyed out.
int16_t editRecordButtonState(bool enabled) {
  return editOperationsState().pageShown != 0 ? editDisabledUnless(enabled) : int16_t{kControlStateHidden};
}

}  // namespace

// The order counts: the sub-page is set before the sections are applied, the texts are cleared
// before an operation is selected, and the operation is selected before openScreen hands over the
// callbacks. The drawn flag is reset before that too, or the first draw would be skipped.
void openEditOperationsPage(int16_t /*screen*/) {
  EditOperationsState& state = editOperationsState();
  state.subPage = state.firstSubPage;
  applyOperationSections();
  fillUnitSelectionNames();
  fillCardRowCaptions();
  state.mlrText.fill('\0');
  state.opportunityText.fill('\0');
  state.formationText.fill('\0');
  // Zero matches the blank text set above. If the loaded card has a nonzero script type, the first
  // state query sees 1 against 0 and fills the text.
  state.opportunityKind = 0;
  fillCohesionTexts();
  rebuildAiObjectiveMap();
  setPopupScrollCallback(scrollEditOperationsObjectiveList, 0);
  setPopupMarkCallback(checkOpportunityCardEntry, 0);
  state.pageShown = 1;
  state.current = findOrCreateListOperation();
  selectEditedOperation(state.current, true);
  // The screen uses this picture for its buttons, so without it the screen is not opened.
  if (!loadEditorPicture(kEditorButtonsPicture, kEditOperationsButtonsEntry)) return;
  setTopBarText(editOperationsTitle());
  requestPanelRedraw(kTopBarRequest, 1);
  ControlRecord* table = editOperationsControls();
  resetPageControls(table);
  state.drawn = 0;
  layoutEditorMapPage(table);
  openScreen(table, kEditorButtonsPicture, drawEditOperationsPage, handleEditOperationsCommand,
             queryEditOperationsControlState, 1);
  setModalMode(1);
  showEditOperationsSubPage();
}

// Draws once per opening. Later changes are drawn by the functions that cause them, so a repeated
// call returns at once.
void drawEditOperationsPage() {
  EditOperationsState& state = editOperationsState();
  if (state.drawn != 0) return;
  drawEditOperationsButtonLabels();
  drawOperationList(-1);
  if (showsFormationRoster(state.subPage)) drawAiFormationRoster(editedOperationsFormation());
  state.drawn = 1;
}

void switchEditOperationsSubPage(int16_t request) {
  EditOperationsState& state = editOperationsState();
  // Asking for the default sub-page while it is already up would only erase and redraw the same
  // fields.
  if (request == kEditSubPageDefault && state.subPage == kEditSubPageDefault) return;
  // Worked out while the state still holds the old sub-page, on which the next one depends.
  const int16_t subPage = nextEditSubPage(request);
  applyOperationSections();
  // The old roster is cleared before the new fields appear, because it covers the same area and
  // would otherwise be wiped over them.
  if (showsFormationRoster(state.subPage) && !showsFormationRoster(subPage)) drawAiFormationRoster(nullptr);
  // Text entry is paused across the change and taken up again only if its field belongs to the new
  // sub-page. Otherwise typing would go on in a field that is no longer shown.
  ControlRecord* typing = pauseTextEntry();
  state.subPage = subPage;
  drawEditOperationsButtonLabels();
  if (state.pageShown != 0) showControlPage(subPage);
  if (typing != nullptr && typing->id == kEveryPageId + subPage) resumeTextEntry(typing);
  if (state.pageShown != 0 && showsFormationRoster(subPage)) drawAiFormationRoster(editedOperationsFormation());
}

int16_t handleEditOperationsCommand(int16_t id, int16_t /*modifier*/) {
  EditOperationsState& state = editOperationsState();
  // Done before the id is looked at, since stepping, inserting or saving would otherwise work with
  // a list that lacks the latest entries.
  commitEditedOperation();
  // List buttons are tested first, and a negative slot means the id is not one of them. A click
  // selects the record shown in that slot of the current list page.
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    stepOperation(recordInListSlot(state.listPage, slot));
    return kAnswerHandled;
  }
  switch (id) {
    case kEditNext: stepOperation(state.next); break;
    case kEditPrevious: stepOperation(state.previous); break;
    case kEditNew: insertNewOperation(); break;
    case kEditCopy: copyOperation(); break;
    case kEditPaste: pasteOperation(); break;
    case kEditDelete: deleteOperation(); break;
    case kEditSelectRegions: return selectOperationRegions();
    // Request 0 is neither -1 nor the default sub-page, so it simply moves on to the next one.
    // "Switch Screen" thus turns sub-pages, while "Editor" switches between page and map.
    case kEditSwitchScreen: switchEditOperationsSubPage(0); return kAnswerScreenClosed;
    case kEditSavePlan: saveAiPlan(); break;
    case kEditGoBack: leaveEditOperationsPage(); return kAnswerScreenClosed;
    case kEditPreviousPage: return turnEditOperationList(false);
    case kEditEditor: switchEditOperationsView(); break;
    case kEditNextPage: return turnEditOperationList(true);
    default: return kAnswerFrameworkAction;
  }
  return kAnswerHandled;
}

int16_t queryEditOperationsControlState(int16_t id) {
  EditOperationsState& state = editOperationsState();
  // Popup lists write their choice without sending a command here, so the query is where a new
  // choice is noticed. It runs for each control asked about, which is why it acts only on a
  // difference.
  keepVariantAndRegionInStep();
  // Only zero or nonzero counts: going from script type 1 to 2 gives 1 both times and leaves the
  // text alone.
  if (isEditingCards() && state.opportunityKind != (state.editCopy.scriptType != 0 ? 1 : 0)) {
    updateOpportunityValueText();
    markStatusTextsDirty();
  }
  const bool shown = state.pageShown != 0;
  // Of the six page ids tested, only that of the current sub-page can be normal, and only while
  // the page is shown. The rest stay hidden so that their fields do not overlap.
  if (id >= kFirstPageId && id <= kFirstPageId + 5) {
    return shown && id == kEveryPageId + state.subPage ? kControlStateNormal : kControlStateHidden;
  }
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    return listSlotButtonState(state.listPage, slot, state.current);
  }
  if (std::find(kEditDisabledButtons.begin(), kEditDisabledButtons.end(), id) != kEditDisabledButtons.end()) {
    return kControlStateDisabled;
  }
  // A formation's default operation cannot be copied, deleted or pasted over. Deleting also needs
  // more than one listed operation, so the button cannot empty the list.
  const bool isDefault = isEditedOperationDefault();
  switch (id) {
    case kEditNext: return editRecordButtonState(state.next != -1);
    case kEditPrevious: return editRecordButtonState(state.previous != -1);
    // Counts all operations of the side, whereas deleting looks at the listed ones only. A side at
    // the limit gets no new operation even if the current list is short.
    case kEditNew: return editRecordButtonState(editedOperationsSide().operations.size() < kEditOperationLimit);
    case kEditCopy: return editRecordButtonState(!isDefault);
    case kEditDelete: return editRecordButtonState(!isDefault && listedOperationCount() > 1);
    case kEditPaste: return editRecordButtonState(!isDefault && state.clipboardFull);
    case kEditSelectRegions:
      return editDisabledUnless(shown && screenServices().isScreenAvailable(kOperationAreaScreen));
    case kEditSwitchScreen:
    case kEditEditor: return kControlStateNormal;
    case kEditSavePlan: return editDisabledUnless(!isAiFileNameUnset());
    case kEditPreviousPage: return listPageButtonState(state.listPage, false);
    case kEditNextPage: return listPageButtonState(state.listPage, true);
    // Leaves the decision to the framework for controls this page has no opinion on.
    default: return kNoStateWish;
  }
}

// The roster is drawn after the fields: showing a sub-page erases the other
// sub-pages' fields, which lie where the roster stands.
void showEditOperationsSubPage() {
  const EditOperationsState& state = editOperationsState();
  showControlPage(state.subPage);
  if (showsFormationRoster(state.subPage)) drawAiFormationRoster(editedOperationsFormation());
}

bool isHexInEditedOperation(int16_t column, int16_t row) {
  // Looks in the stored list, not in the edit copy, so hexes changed in the copy count only once
  // committed. With no valid current operation, or one without hexes, the answer is false.
  const EditOperationsState& state = editOperationsState();
  const std::vector<AiOperationRecord>& operations = editedOperationsSide().operations;
  if (state.current < 0 || static_cast<size_t>(state.current) >= operations.size()) return false;
  const std::vector<AiAreaHex>& hexes = operations[static_cast<size_t>(state.current)].areaHexes;
  return std::any_of(hexes.begin(), hexes.end(),
                     [column, row](const AiAreaHex& hex) { return hex.column == column && hex.row == row; });
}

}  // namespace vostrel
