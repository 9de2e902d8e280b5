/*
 * Connects the supply points screen to the screen framework through an opener, a draw routine, a
 * command handler and a state query, which share one state object that outlives the page. Opening
 * picks the record, resets the controls and registers the other three routines. A pressed control
 * reaches the handler, which stores the pending edit before it acts, while the query answers how a
 * control should look. Choosing a hex closes the page in favour of the location picker, and a flag
 * in the state tells the next opening to keep the edit copy the picker wrote into.
 */
#include "editor/places/supply_points/supply_points_page.h"

#include <algorithm>
#include <array>

#include "data/game_database.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/places/supply_points/supply_points_fields.h"
#include "editor/places/supply_points/supply_points_list.h"
#include "editor/places/supply_points/supply_points_records.h"
#include "editor/places/supply_points/supply_points_state.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "rules/screen_services.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr const char* kSupplyButtonsEntry = "ButtonsEdSupply.bmp";
constexpr int16_t kSupplyHubScreen = 6;
constexpr int16_t kSupplyPickerMode = 2;

enum SupplyPointsControl : int16_t {
  kSupplyNext = 36,
  kSupplyPrevious = 37,
  kSupplyNew = 38,
  kSupplyCopy = 39,
  kSupplyPaste = 40,
  kSupplyDelete = 41,
  kSupplyOnMapLocation = 64,
  kSupplyPictureLocation = 65,
  kSupplyDropZoneData = 69,
  kSupplySources = 70,
  kSupplyDropZones = 72,
  kSupplyGoBack = 75,
  kSupplyPreviousPage = 76,
  kSupplyEditor = 77,
  kSupplyNextPage = 78,
};

// Grid buttons the page has no command for; "Make Text File" among them.
constexpr std::array<int16_t, 5> kSupplyUnusedButtons = {66, 67, 68, 73, 74};

// Id 71 has no enumerator but belongs to the range: the id minus 70 is the kind, so 70, 71 and 72
// must stay consecutive and in the order of the kinds.
bool isSupplyKindButton(int16_t id) { return id >= kSupplySources && id <= kSupplyDropZones; }

// The first record of the shown kind, -1 when it has none.
int16_t firstSupplyPointOfKind() {
  const std::vector<SupplySourceRecord>& list = gameDatabase().supplySources;
  const int16_t kind = supplyPointsState().kind;
  const auto found = std::find_if(list.begin(), list.end(), [kind](const auto& record) { return record.kind == kind; });
  return found != list.end() ? static_cast<int16_t>(found - list.begin()) : -1;
}

// After a trip to the picker the copy holds a hex the list does not have yet, so it is committed
// and not reloaded. On a plain opening a current index that still names a record is kept.
void chooseSupplyPointAtOpening() {
  SupplyPointsState& state = supplyPointsState();
  if (state.returning != 0) {
    // Naming comes before the commit, so that one commit stores both the new hex and the name made
    // from it.
    if (state.nameAfterPlace != 0) nameDumpAfterPlace();
    commitSupplyPointEdit();
    return;
  }
  const auto size = static_cast<int16_t>(gameDatabase().supplySources.size());
  if (size == 0) {
    // The index is kept between openings and the list may have shrunk since: a current of 7 with 5
    // records falls back to the first record of the shown kind.
    state.current = -1;
  } else if (state.current < 0 || state.current >= size) {
    state.current = firstSupplyPointOfKind();
  }
}

// The picker writes the hex it is given into the edit copy and opens this page again.
int16_t pickSupplyHex(uint8_t& column, uint8_t& row, bool nameAfterPlace) {
  SupplyPointsState& state = supplyPointsState();
  markSelectedHex(-1, -1);
  setModalMode(0);
  // Both references point into the static state's edit copy, so they stay valid after this page
  // has closed.
  requestMapLocation(column, row, kSupplyPointsScreen, kSupplyPickerMode);
  state.returning = 1;
  state.nameAfterPlace = nameAfterPlace ? 1 : 0;
  screenServices().requestScreen(kMapLocationPickerScreen);
  return kAnswerScreenClosed;
}

// The edit is already stored when this runs, because the handler commits before every command. The
// target mark set by selecting a placed record is cleared too, or it would stay on the map.
int16_t leaveSupplyPointsPage() {
  markSelectedHex(-1, -1);
  markTargetHex(-1, -1);
  setModalMode(0);
  screenServices().requestScreen(kSupplyHubScreen);
  return kAnswerScreenClosed;
}

// fieldMode is read back from the framework after the switch, so the two cannot disagree. It also
// survives leaving the page, which lets the opener restore the same view.
void switchSupplyPointsView() {
  SupplyPointsState& state = supplyPointsState();
  setModalMode(state.fieldMode != 0 ? 0 : 1);
  state.fieldMode = isModalMode();
  if (state.fieldMode != 0) showControlPage(supplyKindPage());
}

void flipDropZoneData() {
  SupplyPointsState& state = supplyPointsState();
  state.dropZoneData = state.dropZoneData != 0 ? 0 : 1;
  // The open entry may belong to the field page about to be replaced, so it ends before the other
  // page is shown.
  endTextEntry();
  if (state.fieldMode != 0) showControlPage(supplyKindPage());
  drawSupplyPicturePreviews(true);
  drawSupplyButtonLabels(true);
}

int16_t turnSupplyListPage(bool forward) {
  const RecordListPage& page = supplyPointsState().listPage;
  if (forward) {
    if (!hasNextListPage(page)) return kAnswerFrameworkAction;
    drawSupplyPointList(static_cast<int16_t>(page.offset + kListColumnSlots));
  } else {
    if (!hasPreviousListPage(page)) return kAnswerFrameworkAction;
    // Stops at the start of the list: with 16 slots, going back from offset 10 gives max(0, -6) =
    // 0.
    drawSupplyPointList(static_cast<int16_t>(std::max(0, page.offset - kListColumnSlots)));
  }
  return kAnswerHandled;
}

// The slot is looked up in the list page last drawn, and an empty slot gives -1 and is ignored.
// The redraw with -1 keeps the new current record in view.
void pressSupplyListSlot(int16_t slot) {
  const int16_t record = recordInListSlot(supplyPointsState().listPage, slot);
  if (record == -1) return;
  selectSupplyPoint(record, false);
  drawSupplyPointList(-1);
}

int16_t supplyHiddenInMapMode(int16_t state) {
  return supplyPointsState().fieldMode == 0 ? int16_t{kControlStateHidden} : state;
}

int16_t supplyDisabledUnless(bool enabled) { return enabled ? kControlStateNormal : kControlStateDisabled; }

// The current record's slot is disabled like an empty one, so the selection cannot be pressed
// again.
int16_t supplyListSlotState(int16_t slot) {
  const SupplyPointsState& state = supplyPointsState();
  const int16_t record = recordInListSlot(state.listPage, slot);
  return supplyDisabledUnless(record != -1 && record != state.current);
}

}  // namespace

void openSupplyPointsPage(int16_t /*screen*/) {
  SupplyPointsState& state = supplyPointsState();
  prepareSupplyPointsFields();
  // No side or picture is -1 here, so the remembered previews match nothing and are drawn anew on
  // the fresh screen.
  state.previewSide = -1;
  state.previewPictures.fill(-1);
  // Runs before the picture is loaded, so a hex brought back from the picker is stored even when
  // the page cannot open.
  chooseSupplyPointAtOpening();
  if (!loadEditorPicture(kEditorButtonsPicture, kSupplyButtonsEntry)) return;
  setTopBarText("Supply Points");
  requestPanelRedraw(kTopBarRequest, 1);
  ControlRecord* table = supplyPointsControls();
  resetPageControls(table);
  // Must be cleared before the screen opens, since the draw routine does nothing while it is set.
  state.firstDrawDone = 0;
  layoutEditorMapPage(table);
  openScreen(table, kEditorButtonsPicture, drawSupplyPointsPage, handleSupplyPointsCommand,
             querySupplyPointsControlState, 1);
  drawSupplyPointList(-1);
  // Leaving for the picker or the hub switches modal mode off but keeps fieldMode, so the earlier
  // view is restored from it.
  setModalMode(state.fieldMode);
  if (state.fieldMode != 0) showControlPage(supplyKindPage());
  // The return flags are dropped only now, after the choice of the record has read them.
  state.returning = 0;
  state.nameAfterPlace = 0;
}

// Does its work once per opening; later changes are drawn by the functions that make them.
void drawSupplyPointsPage() {
  SupplyPointsState& state = supplyPointsState();
  if (state.firstDrawDone != 0) return;
  drawSupplyButtonLabels(false);
  drawSupplyPointList(-1);
  // Reloads the copy from the list, which loses nothing because a returning edit was committed
  // during opening.
  selectSupplyPoint(state.current, false);
  state.firstDrawDone = 1;
}

int16_t handleSupplyPointsCommand(int16_t id, int16_t /*modifier*/) {
  SupplyPointsState& state = supplyPointsState();
  // Comes before every command, as many of them load another record over the copy or change the
  // kind whose rules the commit follows.
  commitSupplyPointEdit();
  if (isSupplyKindButton(id)) {
    setSupplyKind(static_cast<int16_t>(id - kSupplySources), false);
    return kAnswerHandled;
  }
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    pressSupplyListSlot(slot);
    return kAnswerHandled;
  }
  switch (id) {
    case kSupplyPrevious: stepSupplyPoint(true); break;
    case kSupplyNext: stepSupplyPoint(false); break;
    case kSupplyCopy: copySupplyPoint(); break;
    case kSupplyNew: insertNewSupplyPoint(); break;
    case kSupplyPaste: pasteSupplyPoint(); break;
    case kSupplyDelete: deleteSupplyPoint(); break;
    // Only the record's own hex can give a dump its name, so the marker's hex below passes false.
    case kSupplyOnMapLocation: return pickSupplyHex(state.editCopy.column, state.editCopy.row, true);
    case kSupplyPictureLocation: return pickSupplyHex(state.editCopy.pictureColumn, state.editCopy.pictureRow, false);
    case kSupplyGoBack: return leaveSupplyPointsPage();
    case kSupplyEditor: switchSupplyPointsView(); break;
    case kSupplyDropZoneData: flipDropZoneData(); break;
    case kSupplyPreviousPage: return turnSupplyListPage(false);
    case kSupplyNextPage: return turnSupplyListPage(true);
    default: return kAnswerFrameworkAction;
  }
  return kAnswerHandled;
}

int16_t querySupplyPointsControlState(int16_t id) {
  const SupplyPointsState& state = supplyPointsState();
  // Each state query also refreshes the previews, so they follow field edits without an event of
  // their own.
  drawSupplyPicturePreviews(false);
  // A press on the map arrives as a query with this special id, not as a command.
  if (id == kPointerHexChangedId) {
    pressSupplyMapHex();
    return kNoStateWish;
  }
  const bool fieldMode = state.fieldMode != 0;
  if (id == kEveryPageId) return fieldMode ? kControlStateNormal : kControlStateHidden;
  if (id >= kFirstPageId && id <= kLastPageId) {
    // The id's distance from kEveryPageId is its page number: with dumps shown, only the page at
    // distance 2 is visible.
    return fieldMode && id - kEveryPageId == supplyKindPage() ? kControlStateNormal : kControlStateHidden;
  }
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) return supplyListSlotState(slot);
  if (isSupplyKindButton(id)) return supplyDisabledUnless(id - kSupplySources != state.kind);
  switch (id) {
    case kSupplyNext: return supplyHiddenInMapMode(supplyDisabledUnless(state.next != -1));
    case kSupplyPrevious: return supplyHiddenInMapMode(supplyDisabledUnless(state.previous != -1));
    case kSupplyNew:
    case kSupplyCopy:
    case kSupplyDelete: return supplyHiddenInMapMode(kControlStateNormal);
    case kSupplyPaste: return supplyHiddenInMapMode(supplyDisabledUnless(state.copied != 0));
    case kSupplyOnMapLocation: return supplyDisabledUnless(fieldMode);
    // Only a supply source keeps a marker hex of its own; for the other kinds each commit sets it
    // to the record's hex.
    case kSupplyPictureLocation: return supplyDisabledUnless(fieldMode && state.kind == kSupplyKindSource);
    case kSupplyDropZoneData: return supplyDisabledUnless(fieldMode && state.kind == kSupplyKindDropZone);
    case kSupplyPreviousPage: return supplyDisabledUnless(hasPreviousListPage(state.listPage));
    case kSupplyNextPage: return supplyDisabledUnless(hasNextListPage(state.listPage));
    case kSupplyEditor: return kControlStateNormal;
    default: break;
  }
  const bool unused =
      std::find(kSupplyUnusedButtons.begin(), kSupplyUnusedButtons.end(), id) != kSupplyUnusedButtons.end();
  return unused ? int16_t{kControlStateDisabled} : kNoStateWish;
}

}  // namespace vostrel
