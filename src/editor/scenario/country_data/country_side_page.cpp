/*
 * Runs the country and side data page through three callbacks given to the screen on opening: one
 * draws, one carries out commands, one reports the state of each control. All three work on the
 * same page state, which holds the current record, the visible part of the record list, the turn
 * page and whether the edit panel is open. A command first stores the record being edited and then
 * acts, while the state query only reads, so buttons follow from the page state instead of being
 * switched one by one.
 */
#include "editor/scenario/country_data/country_side_page.h"

#include <algorithm>

#include "data/game_database.h"
#include "editor/scenario/country_data/country_side_drawing.h"
#include "editor/scenario/country_data/country_side_fields.h"
#include "editor/scenario/country_data/country_side_records.h"
#include "editor/scenario/country_data/country_side_state.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "rules/screen_services.h"
#include "rules/turns/start/scenario_start.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr const char* kCountrySideButtonsEntry = "ButtonsEdCountry.bmp";
constexpr int16_t kCountrySideHubScreen = 6;
// The per-turn rows of a country stand from y 170 to 530.
constexpr int16_t kCountrySideTurnRowsTop = 170;
constexpr int16_t kCountrySideTurnRowsBottom = 530;

// Both the command handler and the state query switch on these ids. A new one needs a case in
// each, or it falls through to the framework's action and gets no state from this page.
enum CountrySideControl : int16_t {
  kCountrySideNext = 36,
  kCountrySidePrevious = 37,
  kCountrySideCopy = 39,
  kCountrySidePaste = 40,
  kCountrySideCountryData = 64,
  kCountrySideSpecialAttack = 65,
  kCountrySideEntrenchment = 66,
  kCountrySideFillRow = 67,
  kCountrySideWeatherTrial = 68,
  kCountrySideWeatherReset = 69,
  kCountrySidePrevTurns = 70,
  kCountrySideTrialWithOption = 71,
  kCountrySideNine = 72,
  kCountrySideNextTurns = 73,
  kCountrySideMakeTextFile = 74,
  kCountrySideGoBack = 75,
  kCountrySidePreviousPage = 76,
  kCountrySideEditor = 77,
  kCountrySideNextPage = 78,
};

// Clears the marked hex and modal mode before asking for the hub screen. The current record is
// left as it is, and reopening replaces it only when it is -1.
int16_t leaveCountrySidePage() {
  markSelectedHex(-1, -1);
  setModalMode(0);
  screenServices().requestScreen(kCountrySideHubScreen);
  return kAnswerScreenClosed;
}

void switchCountrySideView() {
  CountrySidePageState& state = countrySidePageState();
  setModalMode(state.editPanel != 0 ? 0 : 1);
  markStatusTextsDirty();
  // Read back from the modal mode rather than toggled, so the panel flag and the mode can't
  // disagree. Closing the panel ends here; opening it also needs the sub-page and labels drawn
  // again.
  state.editPanel = isModalMode();
  if (state.editPanel == 0) return;
  showCountrySideSubPage();
  drawCountrySideLabels(true);
}

int16_t turnCountrySideListPage(bool forward) {
  const CountrySidePageState& state = countrySidePageState();
  if (forward) {
    // With 20 slots and 45 records, for example, the list moves from 0 to 20 to 40 and stops
    // there, since 40 + 20 is past the count.
    if (state.listFirst + kListColumnSlots >= state.listCount) return kAnswerFrameworkAction;
    drawCountrySideRecordList(static_cast<int16_t>(state.listFirst + kListColumnSlots));
  } else {
    if (state.listFirst == 0) return kAnswerFrameworkAction;
    // Clamped so that a start less than one page from the top, such as 15 with 20 slots, goes to 0
    // and not below.
    drawCountrySideRecordList(static_cast<int16_t>(std::max(state.listFirst - kListColumnSlots, 0)));
  }
  return kAnswerHandled;
}

void pressCountrySideListSlot(int16_t slot) {
  const int16_t record = countrySidePageState().listRecords[static_cast<size_t>(slot)];
  // An unfilled slot holds -1, and pressing it leaves the selection alone.
  if (record == -1) return;
  selectCountrySideRecord(record);
  drawCountrySideRecordList(-1);
}

int16_t countrySideEnabledWhen(bool enabled) { return enabled ? kControlStateNormal : kControlStateDisabled; }

// A closed panel overrides the state passed in, so callers work out only what applies while it is
// open.
int16_t countrySideShownWithPanel(int16_t state) {
  return countrySidePageState().editPanel == 0 ? int16_t{kControlStateHidden} : state;
}

// Fill Row To End works on a per-turn field of the country being edited.
bool isEditingCountrySideTurnField() {
  const CountrySidePageState& state = countrySidePageState();
  if (state.recordKind != kCountryRecordKind || state.countryView != 0 || !isTextEntryActive()) return false;
  const ControlRecord* field = getTextEntryControl();
  // Only the height is tested, with both bounds included; the record kind and view checked above
  // rule out fields of other sub-pages at the same height.
  return field != nullptr && field->y >= kCountrySideTurnRowsTop && field->y <= kCountrySideTurnRowsBottom;
}

int16_t countrySidePageIdState(int16_t id) {
  const CountrySidePageState& state = countrySidePageState();
  if (state.editPanel == 0 || id == kEveryPageId) return kControlStateHidden;
  // The distance from kEveryPageId is the sub-page number: with sub-page 3 shown, only
  // kEveryPageId + 3 is normal.
  return id - kEveryPageId == countrySideShownPage() ? kControlStateNormal : kControlStateHidden;
}

int16_t countrySideListSlotState(int16_t slot) {
  const CountrySidePageState& state = countrySidePageState();
  const int16_t record = state.listRecords[static_cast<size_t>(slot)];
  // The current record's slot is disabled too, as selecting it again would change nothing.
  return countrySideEnabledWhen(record != -1 && record != state.currentRecord);
}

}  // namespace

void openCountrySideDataPage(int16_t /*screen*/) {
  CountrySidePageState& state = countrySidePageState();
  spreadPendingArtilleryMaxima();
  if (state.currentRecord == -1) state.currentRecord = kWeatherRecordIndex;
  state.editPanel = 1;
  // Without the button picture no screen is opened and the modal mode stays untouched.
  if (!loadEditorPicture(kEditorButtonsPicture, kCountrySideButtonsEntry)) return;
  setTopBarText("Country and Side Data");
  requestPanelRedraw(kTopBarRequest, 1);
  ControlRecord* table = countrySideControls();
  resetPageControls(table);
  // Must be cleared before the screen opens, or the drawing callback would skip its full first
  // draw on a second visit.
  state.drawnOnce = 0;
  layoutEditorMapPage(table);
  openScreen(table, kEditorButtonsPicture, drawCountrySideDataPage, handleCountrySideDataCommand,
             queryCountrySideDataControlState, 1);
  setModalMode(state.editPanel);
}

void drawCountrySideDataPage() {
  CountrySidePageState& state = countrySidePageState();
  if (state.drawnOnce == 0) {
    // Showing the sub-page erases the other sub-pages' fields, some of which
    // stand where the turn numbers go: the numbers are drawn after it.
    showCountrySideSubPage();
    drawCountrySideLabels(false);
    // Selected before the list is drawn, so that the list can show the right record as current.
    selectCountrySideRecord(state.currentRecord);
    drawCountrySideRecordList(-1);
  }
  state.drawnOnce = 1;
}

int16_t handleCountrySideDataCommand(int16_t id, int16_t /*modifier*/) {
  // Comes before any dispatch because stepping, pasting, selecting and leaving all move away from
  // the values being edited.
  storeCountrySideRecord();
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    pressCountrySideListSlot(slot);
    return kAnswerHandled;
  }
  switch (id) {
    // True means backwards here and in stepTurnPage, but forwards in turnCountrySideListPage.
    case kCountrySideNext: stepCountrySideRecord(false); break;
    case kCountrySidePrevious: stepCountrySideRecord(true); break;
    case kCountrySideCopy: copyCountryRecord(); break;
    case kCountrySidePaste: pasteCountryRecord(); break;
    case kCountrySideCountryData: toggleCountryView(1); break;
    case kCountrySideSpecialAttack: toggleCountryView(2); break;
    case kCountrySideEntrenchment: toggleCountryView(3); break;
    case kCountrySideFillRow: fillTurnRowToEnd(); break;
    case kCountrySideWeatherTrial: runWeatherTrial(false, 0); break;
    case kCountrySideWeatherReset: runWeatherTrial(true, 0); break;
    case kCountrySidePrevTurns: stepTurnPage(true); break;
    case kCountrySideTrialWithOption: runWeatherTrial(false, 1); break;
    case kCountrySideNine:
    case kCountrySideMakeTextFile: break;
    case kCountrySideNextTurns: stepTurnPage(false); break;
    case kCountrySideGoBack: return leaveCountrySidePage();
    // The list page commands return their own answer, since at either end of the list they do
    // nothing and pass the press to the framework.
    case kCountrySidePreviousPage: return turnCountrySideListPage(false);
    case kCountrySideEditor: switchCountrySideView(); break;
    case kCountrySideNextPage: return turnCountrySideListPage(true);
    default: return kAnswerFrameworkAction;
  }
  return kAnswerHandled;
}

int16_t queryCountrySideDataControlState(int16_t id) {
  const CountrySidePageState& state = countrySidePageState();
  if (id >= kEveryPageId && id <= kLastPageId) return countrySidePageIdState(id);
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) return countrySideListSlotState(slot);
  const bool weather = state.recordKind == kWeatherRecordKind;
  const bool country = state.recordKind == kCountryRecordKind;
  switch (id) {
    case kCountrySideNext: return countrySideShownWithPanel(countrySideEnabledWhen(state.nextRecord != -1));
    case kCountrySidePrevious: return countrySideShownWithPanel(countrySideEnabledWhen(state.previousRecord != -1));
    case kCountrySideCopy: return countrySideShownWithPanel(kControlStateNormal);
    case kCountrySidePaste: return countrySideShownWithPanel(countrySideEnabledWhen(state.clipboardFull != 0));
    case kCountrySideCountryData: return countrySideEnabledWhen(!weather);
    case kCountrySideSpecialAttack:
    case kCountrySideEntrenchment: return countrySideEnabledWhen(country);
    case kCountrySideFillRow: return countrySideEnabledWhen(isEditingCountrySideTurnField());
    case kCountrySideWeatherTrial:
    // Starting a trial and resetting it exclude each other through trialActive, and both need the
    // weather record.
    case kCountrySideTrialWithOption: return countrySideEnabledWhen(weather && state.trialActive == 0);
    case kCountrySideWeatherReset: return countrySideEnabledWhen(weather && state.trialActive != 0);
    case kCountrySidePrevTurns: return countrySideShownWithPanel(countrySideEnabledWhen(state.turnPage != 0));
    case kCountrySideNextTurns:
      // A turn page has ten columns and the division drops the remainder: 25 turns give 2, so the
      // button works on pages 0 and 1 and page 2 is the last.
      return countrySideShownWithPanel(countrySideEnabledWhen(state.turnPage < countrySideScenarioTurns() / 10));
    case kCountrySideNine:
    case kCountrySideMakeTextFile: return kControlStateDisabled;
    case kCountrySidePreviousPage: return countrySideEnabledWhen(state.listFirst != 0);
    case kCountrySideEditor: return countrySideEnabledWhen(state.currentRecord != -1);
    // The same test as in turnCountrySideListPage; keep the two alike so the button is enabled
    // exactly when a press can move the list.
    case kCountrySideNextPage: return countrySideEnabledWhen(state.listFirst + kListColumnSlots < state.listCount);
    default: return kNoStateWish;
  }
}

}  // namespace vostrel
