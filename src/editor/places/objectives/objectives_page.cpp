/*
 * Runs the objectives page: opening it prepares the shared state and registers the callbacks that
 * draw, take commands and answer for each control's state. A command first stores the working copy
 * into the list and then acts, because many commands load another objective over that copy.
 * Choosing a hex or a name's place closes the page for the map picker, and the request kept in the
 * state tells the next opening to store the result. Modal mode stands for the details form over
 * the map, and the state remembers it while another screen is open.
 */
#include "editor/places/objectives/objectives_page.h"

#include <array>

#include "data/game_database.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/map/map_ground_mode.h"
#include "editor/places/objectives/objectives_drawing.h"
#include "editor/places/objectives/objectives_form.h"
#include "editor/places/objectives/objectives_page_state.h"
#include "editor/places/objectives/objectives_records.h"
#include "editor/places/objectives/objectives_report.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/highlighted_captions.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/page_grid/frame/record_page_buttons.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "game/view/map_viewport.h"
#include "game/view/objective_labels.h"
#include "rules/map/map_view_services.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/map/queries/map_queries.h"
#include "rules/screen_services.h"
#include "ui/control_table/control_layout.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kObjectivesButtonsEntry = "ButtonsEdObjective.bmp";
constexpr int16_t kObjectivesClearsScreen = 1;
// The pointer the picker shows while it waits for an objective's hex.
constexpr int16_t kObjectiveHexPointer = 2;
constexpr int16_t kObjectivesTextFileKind = 1;

// 36 to 41 are the record buttons and 64 to 78 the command grid. The grid's numbers run without a
// gap in the order of the captions below, so an id minus 64 is its caption's index: 67 gives 3,
// "Axis Only".
enum ObjectivesControl : int16_t {
  kObjectivesNext = 36,
  kObjectivesPrevious = 37,
  kObjectivesNew = 38,
  kObjectivesCopy = 39,
  kObjectivesPaste = 40,
  kObjectivesDelete = 41,
  kObjectivesSetName = 64,
  kObjectivesMapLocation = 65,
  kObjectivesPlaceName = 66,
  kObjectivesAxisOnly = 67,
  kObjectivesAlliedOnly = 68,
  kObjectivesFirstUnused = 69,
  kObjectivesLastUnused = 73,
  kObjectivesMakeTextFile = 74,
  kObjectivesGoBack = 75,
  kObjectivesPreviousPage = 76,
  kObjectivesEditor = 77,
  kObjectivesNextPage = 78,
};

// Must keep the order of the ids above. The plain numbers "6" to "10" belong to the unused buttons
// 69 to 73.
constexpr std::array<const char*, kCommandGridButtons> kObjectivesCaptions = {
    "*Set Name", "Map Location", "Place Name",     "Axis Only", "Allied Only",   "6",      "7",        "8",
    "9",         "10",           "Make Text File", "Go Back",   "Previous Page", "Editor", "Next Page"};

std::vector<ObjectiveRecord>& objectivesOfPage() { return gameDatabase().objectives; }

int16_t objectivesEnabledWhen(bool enabled) { return enabled ? kControlStateNormal : kControlStateDisabled; }

// The limits follow the loaded map, so they are set at each opening although the table is built
// only once. An empty map gives 0 for both, and its first column is then not touched.
void setObjectivesNumberFieldMaxima(ControlRecord* table) {
  const HexMap& map = gameDatabase().hexMap;
  ObjectiveRecord& working = objectivesPageState().working;
  setNumberFieldMax(table, &working.column, static_cast<int16_t>(map.size()));
  setNumberFieldMax(table, &working.row, static_cast<int16_t>(map.empty() ? 0 : map.front().size()));
}

// Opening on a list that changed since the last visit.
void keepObjectiveSelectionInList() {
  ObjectivesPageState& state = objectivesPageState();
  const int16_t count = static_cast<int16_t>(objectivesOfPage().size());
  // An empty list selects nothing; a missing or outdated selection goes to the first record. With
  // 4 records, 5 becomes 0 while 3 stays.
  if (count == 0) {
    state.selected = -1;
  } else if (state.selected == -1 || state.selected >= count) {
    state.selected = 0;
  }
}

// The map picture painted again, so that it shows the names where they now stand.
void redrawObjectiveNames() {
  // The picture has to be painted before the redraw is asked for, or the panel would show the old
  // names.
  loadGroundMapPicture(getMapGroundMode(), true, false);
  requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
}

void setObjectiveNameHere() {
  // Changes the working copy only; the store after it carries the new place into the list before
  // the names are painted.
  placeObjectiveLabel(objectivesPageState().working);
  storeObjectiveEdit();
  redrawObjectiveNames();
}

void pickObjectivePlace(int16_t request) {
  ObjectivesPageState& state = objectivesPageState();
  ObjectiveRecord& working = state.working;
  markSelectedHex(-1, -1);
  // Closes the form for the picker but leaves state.detailsView alone, so that the next opening
  // can bring the form back.
  setModalMode(0);
  if (request == kObjectiveLabelRequest) {
    // Drawn before the picker opens, since the pointer shows this picture there.
    drawObjectiveLabelPreview();
    requestMapLocationShorts(working.column, working.row, working.pixelX, working.pixelY, kObjectivesScreen,
                             kPickMapPixel);
  } else {
    requestMapLocation(working.column, working.row, kObjectivesScreen, kObjectiveHexPointer);
  }
  // Tells openObjectivesPage that it is coming back from the picker, and from which kind of pick.
  state.locationRequest = request;
  screenServices().requestScreen(kMapLocationPickerScreen);
}

// The filter switched on shows in its caption.
void drawObjectivesCaptions(bool repaint) {
  const ObjectivesPageState& state = objectivesPageState();
  std::array<bool, kCommandGridButtons> highlighted{};
  // Subtracting the first grid id turns the button's id into its caption index, here 3, and 4 for
  // the Allied filter.
  highlighted[kObjectivesAxisOnly - kObjectivesSetName] = state.axisOnly != 0;
  highlighted[kObjectivesAlliedOnly - kObjectivesSetName] = state.alliedOnly != 0;
  drawHighlightedCommandCaptions(kObjectivesSetName, kObjectivesCaptions, highlighted, repaint);
}

// Takes the pressed filter and the other one, so switching one on always switches the other off;
// pressing an active filter shows both sides again. The selection is settled before the list is
// laid out, because the list marks it.
void flipObjectivesFilter(int16_t& flipped, int16_t& cleared) {
  flipped = flipped != 0 ? 0 : 1;
  cleared = 0;
  reselectAfterFilterChange();
  layOutObjectiveList(-1);
  drawObjectivesCaptions(true);
}

void switchObjectivesView() {
  ObjectivesPageState& state = objectivesPageState();
  // Flips the mode and then reads it back into the state, so the two agree.
  setModalMode(isModalMode() != 0 ? 0 : 1);
  state.detailsView = isModalMode();
  loadObjective(state.selected);
}

void turnObjectivesListPage(bool forward) {
  // -1 means that there is no page in that direction, and the list stays as it is.
  const int16_t offset = turnedListPageOffset(objectivesPageState().list, forward);
  if (offset != -1) layOutObjectiveList(offset);
}

void loadObjectiveAndList(int16_t index) {
  // An empty list slot or a missing neighbour arrives as -1 and leaves the selection alone.
  if (index == -1) return;
  loadObjective(index);
  layOutObjectiveList(-1);
}

void pressObjectiveListEntry(int16_t slot) {
  const int16_t index = recordInListSlot(objectivesPageState().list, slot);
  loadObjectiveAndList(index);
  const ObjectiveRecord& working = objectivesPageState().working;
  // The working copy already holds the pressed objective here. The map scrolls only when the form
  // does not cover it and the objective has a hex.
  if (index != -1 && isModalMode() == 0 && isPlaced(working)) scrollViewToHex(working.column, working.row, true);
}

// A press on the map view's hex selects the objective standing there.
void pressObjectivesMapHex() {
  // While the form is open, the hex under the pointer lies behind it and must not change the
  // selection.
  if (isModalMode() != 0) return;
  int16_t column = 0;
  int16_t row = 0;
  getPointerHex(column, row);
  const int16_t index = findPlaceAtHex(column, row);
  if (index == -1) return;
  // This path comes from the state query and not from handleObjectivesCommand, so it has to store
  // the edit itself before another objective is loaded over it.
  storeObjectiveEdit();
  loadObjectiveAndList(index);
}

int16_t handleObjectivesRecordButton(int16_t id) {
  ObjectivesPageState& state = objectivesPageState();
  switch (id) {
    case kObjectivesNext: loadObjectiveAndList(state.next); break;
    case kObjectivesPrevious: loadObjectiveAndList(state.previous); break;
    case kObjectivesCopy:
      // Takes the whole record from the working copy, which the command handler has just stored.
      state.clipboard = state.working;
      state.clipboardFilled = 1;
      break;
    case kObjectivesPaste:
      if (state.clipboardFilled == 0) break;
      pasteObjective();
      layOutObjectiveList(-1);
      break;
    case kObjectivesNew:
      insertObjectiveAfterSelected();
      layOutObjectiveList(-1);
      break;
    case kObjectivesDelete:
      // The last objective cannot be deleted; objectivesRecordButtonState disables the button by
      // the same test.
      if (objectivesOfPage().size() < 2) break;
      deleteSelectedObjective();
      layOutObjectiveList(-1);
      break;
    // Ids that are not this page's go back to the framework for its own action.
    default: return kAnswerFrameworkAction;
  }
  return kAnswerHandled;
}

int16_t objectivesGridButtonState(int16_t id) {
  const ObjectivesPageState& state = objectivesPageState();
  const bool details = isModalMode() != 0;
  switch (id) {
    // Needs the form open and a name that has been moved.
    case kObjectivesSetName: return objectivesEnabledWhen(details && objectiveLabelMoved(state.working) != 0);
    case kObjectivesMapLocation:
    case kObjectivesPlaceName: return objectivesEnabledWhen(details);
    case kObjectivesMakeTextFile: return objectivesEnabledWhen(!objectivesOfPage().empty());
    case kObjectivesPreviousPage: return listPageButtonState(state.list, false);
    case kObjectivesNextPage: return listPageButtonState(state.list, true);
    // These work in both views, with or without a selected objective.
    case kObjectivesAxisOnly:
    case kObjectivesAlliedOnly:
    case kObjectivesGoBack:
    case kObjectivesEditor: return kControlStateNormal;
    default: return kControlStateDisabled;
  }
}

int16_t objectivesRecordButtonState(int16_t id) {
  const ObjectivesPageState& state = objectivesPageState();
  const int16_t details = isModalMode();
  switch (id) {
    case kObjectivesNext: return recordStepButtonState(details, state.next);
    case kObjectivesPrevious: return recordStepButtonState(details, state.previous);
    case kObjectivesCopy:
    case kObjectivesNew: return recordDialogControlState(details);
    case kObjectivesPaste: return recordPasteButtonState(details, state.clipboardFilled != 0);
    case kObjectivesDelete:
      // Outside the details view the button is hidden; inside it is shown, but disabled with fewer
      // than two objectives.
      if (details == 0) return kControlStateHidden;
      return objectivesEnabledWhen(objectivesOfPage().size() >= 2);
    default: return kNoStateWish;
  }
}

}  // namespace

// The order matters: a picked place is stored before the record is loaded again, the country names
// are refreshed before the form can show, and the request is cleared only at the end. The first
// opening and a return from the picker both come through here.
void openObjectivesPage(int16_t /*screen*/) {
  ObjectivesPageState& state = objectivesPageState();
  ControlRecord* table = objectivesControlTable();
  setObjectivesNumberFieldMaxima(table);
  const int16_t request = state.locationRequest;
  if (request != kNoObjectiveLocationRequest) {
    // The picked place is still only in the working copy, and loadObjective below would overwrite
    // it.
    storeObjectiveEdit();
  } else {
    keepObjectiveSelectionInList();
  }
  copyObjectiveCountryNames();
  loadObjective(state.selected);
  fillObjectiveList(-1);
  // Without its button picture the page is not opened.
  if (!loadEditorPicture(kEditorButtonsPicture, kObjectivesButtonsEntry)) return;
  setTopBarText("Objectives");
  requestPanelRedraw(kTopBarRequest, 1);
  resetPageControls(table);
  state.firstDrawn = 0;
  // Forgets the marker of the last visit, so that the first state query draws the one wanted now.
  state.sideMarkerShown = -1;
  layoutEditorMapPage(table);
  openScreen(table, kEditorButtonsPicture, drawObjectivesPage, handleObjectivesCommand, queryObjectivesControlState,
             kObjectivesClearsScreen);
  // Only a moved name changes the painted map picture, so a plain opening or a picked hex skips
  // this.
  if (request == kObjectiveLabelRequest) redrawObjectiveNames();
  // pickObjectivePlace switched the mode off; this brings back the view that was left.
  setModalMode(state.detailsView);
  state.locationRequest = kNoObjectiveLocationRequest;
}

void drawObjectivesPage() {
  ObjectivesPageState& state = objectivesPageState();
  // Draws once for each opening. Later changes are drawn by the commands that make them, so a new
  // command has to lay out the list or captions itself.
  if (state.firstDrawn != 0) return;
  drawObjectivesCaptions(false);
  layOutObjectiveList(-1);
  state.firstDrawn = 1;
}

int16_t handleObjectivesCommand(int16_t id, int16_t /*modifier*/) {
  // Comes before everything else, as a press on a list entry or a record button can replace the
  // working copy.
  storeObjectiveEdit();
  ObjectivesPageState& state = objectivesPageState();
  if (const int16_t slot = listSlotOfControl(id); slot != -1) {
    pressObjectiveListEntry(slot);
    return kAnswerHandled;
  }
  // Swallowed here, so that the unused grid buttons do not reach the framework through the default
  // case.
  if (id >= kObjectivesFirstUnused && id <= kObjectivesLastUnused) return kAnswerHandled;
  switch (id) {
    case kObjectivesSetName: setObjectiveNameHere(); break;
    case kObjectivesMapLocation: pickObjectivePlace(kObjectiveHexRequest); return kAnswerScreenClosed;
    // The picker has been requested in place of this page, so the answer must say that the screen
    // is closed.
    case kObjectivesPlaceName: pickObjectivePlace(kObjectiveLabelRequest); return kAnswerScreenClosed;
    case kObjectivesAxisOnly: flipObjectivesFilter(state.axisOnly, state.alliedOnly); break;
    case kObjectivesAlliedOnly: flipObjectivesFilter(state.alliedOnly, state.axisOnly); break;
    case kObjectivesMakeTextFile: writeObjectivesReport(kObjectivesTextFileKind); break;
    case kObjectivesGoBack: leaveDataPageForHub(); return kAnswerScreenClosed;
    case kObjectivesPreviousPage: turnObjectivesListPage(false); break;
    case kObjectivesEditor: switchObjectivesView(); break;
    case kObjectivesNextPage: turnObjectivesListPage(true); break;
    default: return handleObjectivesRecordButton(id);
  }
  return kAnswerHandled;
}

int16_t queryObjectivesControlState(int16_t id) {
  // State queries come often enough to carry the side marker along, so edits of the town marker
  // need no redraw call of their own.
  updateObjectiveSideMarker();
  if (id == kPointerHexChangedId) {
    pressObjectivesMapHex();
    return kNoStateWish;
  }
  const ObjectivesPageState& state = objectivesPageState();
  // One answer for the whole form, since its fields and captions share this id.
  if (id == kEveryPageId) return recordDialogControlState(isModalMode());
  if (const int16_t slot = listSlotOfControl(id); slot != -1)
    return listSlotButtonState(state.list, slot, state.selected);
  // What is neither a list slot nor a grid button is tried as a record button, which has no wish
  // for ids it does not know.
  if (id >= kObjectivesSetName && id <= kObjectivesNextPage) return objectivesGridButtonState(id);
  return objectivesRecordButtonState(id);
}

}  // namespace vostrel
