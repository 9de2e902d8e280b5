/*
 * Runs the strong points page: it opens the screen, draws it once, carries out its commands and
 * answers which controls are shown or enabled. The opener hands the other three functions to
 * openScreen, and they work together through the shared page state. Commands save the edit copy
 * before doing anything else, because most of them load another strong point into it. Choosing a
 * hex on the map leaves for the picker screen and comes back through the opener, with a flag that
 * tells this return from a fresh opening.
 */
#include "editor/places/strong_points/strong_points_page.h"

#include <algorithm>

#include "data/game_database.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/places/strong_points/strong_points_drawing.h"
#include "editor/places/strong_points/strong_points_fields.h"
#include "editor/places/strong_points/strong_points_records.h"
#include "editor/places/strong_points/strong_points_state.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "game/view/map_viewport.h"
#include "rules/screen_services.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kStrongButtonsEntry = "ButtonsEdStrong.bmp";
constexpr int16_t kStrongHubScreen = 6;
constexpr int16_t kStrongPickerMode = 2;

// The ids from 64 to 78 are the command grid, in the order of its captions in the drawing code;
// changing one means changing the other. The list slots are not here, since listSlotOfControl
// recognises them.
enum StrongPointsControl : int16_t {
  kStrongNext = 36,
  kStrongPrevious = 37,
  kStrongNew = 38,
  kStrongCopy = 39,
  kStrongPaste = 40,
  kStrongDelete = 41,
  kStrongNextCountry = 64,
  kStrongOnMapLocation = 65,
  kStrongUnitLocator = 66,
  kStrongFirstUnused = 67,
  kStrongLastUnused = 74,
  kStrongGoBack = 75,
  kStrongPreviousPage = 76,
  kStrongEditor = 77,
  kStrongNextPage = 78,
};

void chooseStrongPointAtOpening() {
  StrongPointsState& state = strongPointsState();
  if (state.returning != 0) {
    // After the picker the edit copy holds the chosen hex, which is not yet in the list. It must
    // be saved before the selection, which reloads the copy from the stored record and would lose
    // the hex.
    commitStrongPointEdit();
    selectStrongPoint(state.current, false);
    return;
  }
  // On a fresh opening only the position is put right: -1 for an empty list, 0 for a position
  // outside it. The edit copy is loaded later, when the country is chosen.
  const auto size = static_cast<int16_t>(gameDatabase().strongPoints.size());
  if (size == 0) {
    state.current = -1;
  } else if (state.current < 0 || state.current >= size) {
    state.current = 0;
  }
}

// The shown strong point is one of the current country's.
void keepStrongPointInCountry() {
  StrongPointsState& state = strongPointsState();
  // Without a country, or with one that has no strong points, first and last are -1 and there is
  // nothing to clamp to.
  if (state.country < 0 || state.countries.at(static_cast<size_t>(state.country)).count == 0) return;
  const StrongPointCountryIndex& index = state.countries.at(static_cast<size_t>(state.country));
  // With first 4 and last 9, a current 2 becomes 4 and a current 12 becomes 9; a position between
  // them stays.
  const int16_t kept = std::clamp(state.current, index.first, index.last);
  if (kept != state.current) selectStrongPoint(kept, false);
}

// The picker writes the hex it is given into the edit copy and opens this page again.
int16_t pickStrongPointHex(uint8_t& column, uint8_t& row) {
  // Modal mode is switched off for the picker, but fieldMode keeps its value, and the opener
  // restores the mode from it.
  setModalMode(0);
  requestMapLocation(column, row, kStrongPointsScreen, kStrongPickerMode);
  // Makes the next opening save the edit copy and keep the country instead of starting over.
  strongPointsState().returning = 1;
  screenServices().requestScreen(kMapLocationPickerScreen);
  return kAnswerScreenClosed;
}

int16_t leaveStrongPointsPage() {
  // The hex markers belong to this page, so they are taken off the map before leaving.
  markSelectedHex(-1, -1);
  markTargetHex(-1, -1);
  setModalMode(0);
  screenServices().requestScreen(kStrongHubScreen);
  return kAnswerScreenClosed;
}

void switchStrongPointsView() {
  StrongPointsState& state = strongPointsState();
  setModalMode(state.fieldMode != 0 ? 0 : 1);
  // Read back from the modal state just set, so that the two agree.
  state.fieldMode = isModalMode();
  drawStrongPointList(-1);
}

int16_t turnStrongPointListPage(bool forward) {
  // A reference to the page that drawStrongPointList refills; the new start is worked out before
  // that call.
  const RecordListPage& page = strongPointsState().listPage;
  if (forward) {
    if (!hasNextListPage(page)) return kAnswerFrameworkAction;
    drawStrongPointList(static_cast<int16_t>(page.offset + kListColumnSlots));
  } else {
    if (!hasPreviousListPage(page)) return kAnswerFrameworkAction;
    // With 16 slots, going back from 32 starts at 16, and the lower bound of 0 keeps a start from
    // being negative, which would ask for the current record's page instead.
    drawStrongPointList(static_cast<int16_t>(std::max(0, page.offset - kListColumnSlots)));
  }
  return kAnswerHandled;
}

void pressStrongPointListSlot(int16_t slot) {
  // A reference, so the tests after the selection see the newly selected strong point.
  const StrongPointsState& state = strongPointsState();
  const int16_t index = recordInListSlot(state.listPage, slot);
  if (index == -1) return;
  selectStrongPoint(index, false);
  drawStrongPointList(-1);
  if (state.fieldMode == 0 && state.current >= 0) {
    scrollViewToHex(state.editCopy.column, state.editCopy.row, true);
  }
}

int16_t strongHiddenInMapMode(int16_t state) {
  // In map mode the wished state is overridden and the button hidden.
  return strongPointsState().fieldMode == 0 ? int16_t{kControlStateHidden} : state;
}

int16_t strongDisabledUnless(bool enabled) { return enabled ? kControlStateNormal : kControlStateDisabled; }

}  // namespace

void openStrongPointsPage(int16_t /*screen*/) {
  StrongPointsState& state = strongPointsState();
  // Sets the limits and offers every combat table; it has to come before the flag is painted,
  // which narrows the tables to the country's side.
  prepareStrongPointsFields();
  state.previewPicture = -1;
  state.previewCountry = -1;
  chooseStrongPointAtOpening();
  // The picture must be loaded before a country is chosen, because the flag is painted into it.
  if (!loadEditorPicture(kEditorButtonsPicture, kStrongButtonsEntry)) return;
  // Choosing a country and clamping the selection both read this index, so it is built first.
  indexStrongPointsByCountry();
  // Coming back from the picker, the country stays, but the freshly loaded picture needs its flag
  // again. Otherwise the first country in use is chosen.
  if (state.returning != 0) {
    drawStrongPointCountryFlags();
  } else {
    selectNextStrongPointCountry(true);
  }
  keepStrongPointInCountry();
  setTopBarText("Strong Points");
  requestPanelRedraw(kTopBarRequest, 1);
  ControlRecord* table = strongPointsControls();
  resetPageControls(table);
  // Lets drawStrongPointsPage do its work once for this opening.
  state.firstDrawDone = 0;
  layoutEditorMapPage(table);
  openScreen(table, kEditorButtonsPicture, drawStrongPointsPage, handleStrongPointsCommand,
             queryStrongPointsControlState, 1);
  drawStrongPointList(-1);
  setModalMode(state.fieldMode);
  // Cleared last, as both the selection and the country step above depend on it.
  state.returning = 0;
}

void drawStrongPointsPage() {
  StrongPointsState& state = strongPointsState();
  // The captions and the panel are drawn once for each opening; later changes are drawn by the
  // functions that cause them.
  if (state.firstDrawDone != 0) return;
  drawStrongPointsButtonLabels(false);
  // The opening cleared the screen after the release unit's panel was drawn.
  state.releasePanelUnit = -1;
  if (state.fieldMode != 0) drawReleaseUnitPanel();
  state.firstDrawDone = 1;
}

int16_t handleStrongPointsCommand(int16_t id, int16_t /*modifier*/) {
  StrongPointsState& state = strongPointsState();
  // Saves first, whatever the command, since a change of selection overwrites the edit copy.
  commitStrongPointEdit();
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    pressStrongPointListSlot(slot);
    return kAnswerHandled;
  }
  switch (id) {
    case kStrongPrevious: stepStrongPoint(true); break;
    case kStrongNext: stepStrongPoint(false); break;
    case kStrongCopy: copyStrongPoint(); break;
    case kStrongNew: insertNewStrongPoint(); break;
    case kStrongPaste: pasteStrongPoint(); break;
    case kStrongDelete: deleteStrongPoint(); break;
    case kStrongNextCountry: selectNextStrongPointCountry(false); break;
    case kStrongOnMapLocation:
      markSelectedHex(-1, -1);
      // Passes the edit copy's own bytes, so the picker starts from the present location.
      return pickStrongPointHex(state.editCopy.column, state.editCopy.row);
    case kStrongUnitLocator:
      markSelectedHex(-1, -1);
      // Highlights the units that can be chosen before the map is shown for picking.
      markHeldCombatUnits();
      return pickStrongPointHex(state.editCopy.releaseColumn, state.editCopy.releaseRow);
    case kStrongGoBack: return leaveStrongPointsPage();
    case kStrongEditor: switchStrongPointsView(); break;
    case kStrongPreviousPage: return turnStrongPointListPage(false);
    case kStrongNextPage: return turnStrongPointListPage(true);
    default: return kAnswerFrameworkAction;
  }
  return kAnswerHandled;
}

int16_t queryStrongPointsControlState(int16_t id) {
  const StrongPointsState& state = strongPointsState();
  // The queries also serve to keep the preview up to date; it returns early while picture and
  // country are unchanged.
  drawStrongPointPreview();
  // A press on the map arrives as a query with this id and is not about a control, so no state is
  // answered.
  if (id == kPointerHexChangedId) {
    pressStrongPointMapHex();
    return kNoStateWish;
  }
  const bool fieldMode = state.fieldMode != 0;
  // Answers for the page of fields as a whole: shown in field mode, hidden in map mode.
  if (id == kEveryPageId) return fieldMode ? kControlStateNormal : kControlStateHidden;
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    const int16_t index = recordInListSlot(state.listPage, slot);
    // Empty slots cannot be pressed, nor can the slot of the strong point already selected.
    return strongDisabledUnless(index != -1 && index != state.current);
  }
  if (id >= kStrongFirstUnused && id <= kStrongLastUnused) return kControlStateDisabled;
  switch (id) {
    // -1 means there is no neighbour of the same country in that direction.
    case kStrongNext: return strongHiddenInMapMode(strongDisabledUnless(state.next != -1));
    case kStrongPrevious: return strongHiddenInMapMode(strongDisabledUnless(state.previous != -1));
    case kStrongNew:
    case kStrongCopy:
    case kStrongDelete: return strongHiddenInMapMode(kControlStateNormal);
    case kStrongPaste: return strongHiddenInMapMode(strongDisabledUnless(state.copied != 0));
    case kStrongNextCountry:
    case kStrongEditor: return kControlStateNormal;
    case kStrongOnMapLocation:
    case kStrongUnitLocator: return strongDisabledUnless(fieldMode);
    case kStrongPreviousPage: return strongDisabledUnless(hasPreviousListPage(state.listPage));
    case kStrongNextPage: return strongDisabledUnless(hasNextListPage(state.listPage));
    default: return kNoStateWish;
  }
}

}  // namespace vostrel
