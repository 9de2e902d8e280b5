/*
 * Runs the formation data page: opening it, drawing it once, carrying out its commands and telling
 * the state of its controls. The screen is opened with three callbacks, for drawing, commands and
 * control states, and they share one page state holding the edit copy, the current formation, the
 * sub-page and the selected unit. Each command first commits the edit copy, then changes the
 * records or moves to another one. The page has two independent switches: entries or AI data, and
 * dialog or map view.
 */
#include "editor/forces/formations/formation_data_page.h"

#include <array>
#include <string>

#include "data/game_database.h"
#include "editor/forces/formations/formation_commands.h"
#include "editor/forces/formations/formation_fields.h"
#include "editor/forces/formations/formation_list.h"
#include "editor/forces/formations/formation_page_state.h"
#include "editor/forces/formations/formation_records.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/lit_grid_captions.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/page_grid/frame/record_page_buttons.h"
#include "editor/scenario_variants.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "gfx/system/ready_graphics.h"
#include "rules/formations/formation_rebuild.h"
#include "ui/input/input_event.h"
#include "ui/screen/command_areas.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kFormationButtonsEntry = "ButtonsEdReinforce.bmp";
// The formation list is stored with a 16-bit count.
constexpr size_t kFormationListLimit = 32767;

// The ids from 64 to 78 are the command grid's, in the order of its captions; 36 to 41 step
// through and change the list.
enum FormationDataControl : int16_t {
  kFormationNext = 36,
  kFormationPrevious = 37,
  kFormationNew = 38,
  kFormationCopy = 39,
  kFormationPaste = 40,
  kFormationDelete = 41,
  kFormationMapLocation = 64,
  kFormationTownLocation = 65,
  kFormationAllyOnly = 68,
  kFormationAiData = 69,
  kFormationFirstUnused = 70,
  kFormationTextFile = 74,
  kFormationGoBack = 75,
  kFormationPreviousPage = 76,
  kFormationEditor = 77,
  kFormationNextPage = 78,
};

// The caption of an id stands at id - 64: 69 is place 5, "AI Data", and 75 is place 11, "Go Back".
// Adding or removing one in the middle would shift all those after it.
constexpr std::array<const char*, kCommandGridButtons> kFormationCaptions = {
    "Map Location", "Town Location",  "Generate Cards", "Axis Only",     "Allied Only", "AI Data",  "7", "8", "9",
    "10",           "Make Text File", "Go Back",        "Previous Page", "Editor",      "Next Page"};

// The control page that belongs to the chosen sub-page, used both to show one of the two and to
// decide whether typing can go on.
int16_t formationShownPage() {
  return formationPageState().subPage == kFormationSubPageEntries ? kFormationEntriesPage : kFormationAiDataPage;
}

void drawFormationCaptions(bool repaint) {
  drawLitCommandGridCaptions(kFormationMapLocation, kFormationCaptions, {});
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (repaint && graphics != nullptr) graphics->qvgsInvalidateScreen(0);
}

void pressFormationRoster(int16_t /*id*/, InputEvent& event) {
  FormationPageState& state = formationPageState();
  const int16_t unit = formationRosterUnitAt(state.edit, kFormationDataPlaces, event.x, event.y);
  // A press that meets no unit keeps the earlier selection.
  if (unit == -1) return;
  // The selection also decides whether the earlier and later buttons are enabled, and which unit
  // they move.
  state.selectedUnit = unit;
  drawFormationRosterUnitPanel(unit, kFormationDataPlaces);
  drawFormationDataRoster();
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
}

// Swaps the entries for the AI data and back. The sub-page is changed before anything is drawn,
// since the steps after it draw for the new one, and the roster waits until the other page's
// fields have been hidden.
void switchFormationSubPage() {
  FormationPageState& state = formationPageState();
  ControlRecord* typing = pauseTextEntry();
  state.subPage = state.subPage == kFormationSubPageEntries ? kFormationSubPageAiData : kFormationSubPageEntries;
  drawFormationCaptions(false);
  loadFormation(state.current, true);
  drawFormationDataList(-1);
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
  showControlPage(formationSubPageNumber());
  // Hiding the AI data erased its fields' boxes, which cross the roster; the
  // roster's rows would in turn wipe the AI data's captions.
  if (state.subPage == kFormationSubPageEntries) drawFormationDataRoster();
  // Typing goes on only in a field that is still visible, on the page now shown or on the part
  // common to both. A field of the page just hidden stays paused.
  if (typing != nullptr && (typing->id == kEveryPageId || typing->id == formationShownPage())) {
    resumeTextEntry(typing);
  }
  drawFormationDataPatches();
}

// Switches between the dialog and the bare map view. Modal mode is on while the dialog is shown,
// and the page's flag is read back from it so that the two agree.
void switchFormationView() {
  FormationPageState& state = formationPageState();
  setModalMode(state.dialogShown != 0 ? 0 : 1);
  state.dialogShown = isModalMode();
  setPageFieldsErase(1, 0);
  drawFormationDataPatches();
  drawFormationDataRoster();
}

void turnFormationListPage(bool forward) {
  const int16_t offset = turnedListPageOffset(formationPageState().list, forward);
  // -1 means that there is no page to turn to that way, and the list stays as it is.
  if (offset != -1) drawFormationDataList(offset);
}

void stepToFormation(int16_t index) {
  // -1 stands for a missing neighbour or an empty list slot, so such a press changes nothing.
  if (index == -1) return;
  loadFormation(index, false);
  drawFormationDataList(-1);
}

// In the map view the control is hidden whatever its wanted state; with the dialog shown, the
// wanted state passes through.
int16_t formationHiddenInMapView(int16_t wanted) {
  return formationPageState().dialogShown != 0 ? wanted : int16_t{kControlStateHidden};
}

int16_t formationDisabledUnless(bool enabled) { return enabled ? kControlStateNormal : kControlStateDisabled; }

}  // namespace

// Opens on the entries with no unit selected and the dialog shown. The current formation is not
// reset here, so the first drawing asks for the one the state still holds.
void openFormationDataPage(int16_t /*screen*/) {
  FormationPageState& state = formationPageState();
  const uint8_t variant = currentScenarioVariant();
  useFormationVariantStatusList(variant != 0);
  state.subPage = kFormationSubPageEntries;
  state.selectedUnit = -1;
  state.dialogShown = 1;
  rebuildFormationLinks(true);
  // Without its button picture the page is not opened: this returns before the title, the controls
  // and the screen are touched.
  if (!loadEditorPicture(kEditorButtonsPicture, kFormationButtonsEntry)) return;
  setTopBarText(variant == 0 ? std::string("Formation Data") : "Formation Data (Var " + std::to_string(variant) + ")");
  requestPanelRedraw(kTopBarRequest, 1);
  ControlRecord* table = formationDataControls();
  resetPageControls(table);
  // Makes the first drawing do its full work; while the flag is set, drawFormationDataPage returns
  // at once.
  state.drawn = 0;
  layoutEditorMapPage(table);
  // One handler serves the commander's area and all roster areas, and finds the unit from the
  // position of the press.
  setCommandAreaHandler(kFormationCommanderArea, kFormationLastRosterArea, pressFormationRoster);
  openScreen(table, kEditorButtonsPicture, drawFormationDataPage, handleFormationDataCommand,
             queryFormationDataControlState, 1);
  // Matches the dialogShown of 1 set above.
  setModalMode(1);
}

void drawFormationDataPage() {
  FormationPageState& state = formationPageState();
  // The full drawing runs once for each opening. After that the commands redraw the parts they
  // change, and repeating it would load the current formation again over the edit copy.
  if (state.drawn != 0) return;
  drawFormationCaptions(false);
  loadFormation(state.current, true);
  drawFormationDataList(-1);
  showControlPage(formationSubPageNumber());
  drawFormationDataRoster();
  state.drawn = 1;
}

int16_t handleFormationDataCommand(int16_t id, int16_t /*modifier*/) {
  // Committing comes first, so that a command works on the record as edited and loading another
  // formation does not drop the changes.
  commitFormationEdit();
  const FormationPageState& state = formationPageState();
  // List slots are answered before the switch, because their ids come from the list and not from
  // this page's enum.
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    stepToFormation(recordInListSlot(state.list, slot));
    return kAnswerHandled;
  }
  switch (id) {
    case kFormationNext: stepToFormation(state.neighbours.next); break;
    case kFormationPrevious: stepToFormation(state.neighbours.previous); break;
    case kFormationNew: insertFormation(); break;
    case kFormationCopy: copyFormation(); break;
    case kFormationPaste: pasteFormation(); break;
    case kFormationDelete: deleteFormation(); break;
    case kFormationCountryButton:
      setFormationDataCountry(nextFormationCountry(state.edit.country));
      // The commit at the top ran before the country changed, so the new country needs one of its
      // own.
      commitFormationEdit();
      break;
    case kFormationEarlierButton: moveSelectedRosterUnit(false); break;
    case kFormationLaterButton: moveSelectedRosterUnit(true); break;
    case kFormationRenumberButton: renumberFormationsByStrength(); break;
    case kFormationAiData: switchFormationSubPage(); break;
    case kFormationGoBack: leaveDataPageForHub(); return kAnswerScreenClosed;
    case kFormationPreviousPage: turnFormationListPage(false); break;
    case kFormationEditor: switchFormationView(); break;
    case kFormationNextPage: turnFormationListPage(true); break;
    // Ids without an action here, such as the disabled grid buttons, are left to the framework.
    default: return kAnswerFrameworkAction;
  }
  return kAnswerHandled;
}

// Answers from general to particular: list slots, then ranges of ids, then single controls. A
// range tested earlier wins over a case in the switch, so an id that needs its own answer must be
// kept out of the ranges.
int16_t queryFormationDataControlState(int16_t id) {
  const FormationPageState& state = formationPageState();
  const bool dialog = state.dialogShown != 0;
  const bool underVariant = currentScenarioVariant() != 0;
  const size_t formations = gameDatabase().formations.size();
  if (const int16_t slot = listSlotOfControl(id); slot >= 0)
    return listSlotButtonState(state.list, slot, state.current);
  // The roster areas take presses only where the roster is shown, on the entries sub-page of the
  // dialog.
  if (id >= kFormationFirstRosterArea && id <= kFormationLastRosterArea) {
    return dialog && state.subPage == kFormationSubPageEntries ? kControlStateNormal : kControlStateHidden;
  }
  // The grid's location, card and side filter buttons have no action here yet.
  if (id >= kFormationMapLocation && id <= kFormationAllyOnly && id != kFormationTownLocation) {
    return kControlStateDisabled;
  }
  if (id >= kFormationFirstUnused && id <= kFormationTextFile) return kControlStateDisabled;
  switch (id) {
    case kEveryPageId:
    case kFormationCountryButton:
    case kFormationCommanderArea: return recordDialogControlState(state.dialogShown);
    case kFormationEntriesPage:
    // At most one of the two pages is visible, and neither in the map view.
    case kFormationAiDataPage: return dialog && id == formationShownPage() ? kControlStateNormal : kControlStateHidden;
    case kFormationNext: return recordStepButtonState(state.dialogShown, state.neighbours.next);
    case kFormationPrevious: return recordStepButtonState(state.dialogShown, state.neighbours.previous);
    // At 32766 formations one more is allowed and gets an index of at most 32766, which still fits
    // the int16_t used for positions.
    case kFormationNew: return formationHiddenInMapView(formationDisabledUnless(formations < kFormationListLimit));
    case kFormationCopy: return formationHiddenInMapView(formationDisabledUnless(!underVariant));
    // Pasting needs an earlier copy, and like copying it is off while a scenario variant is
    // chosen.
    case kFormationPaste: return recordPasteButtonState(state.dialogShown, state.copied && !underVariant);
    case kFormationDelete: return formationHiddenInMapView(formationDisabledUnless(formations != 0));
    // The same check guards the move itself, so an enabled button always has a neighbour to swap
    // with.
    case kFormationEarlierButton: return formationDisabledUnless(canMoveSelectedRosterUnit(false));
    case kFormationLaterButton: return formationDisabledUnless(canMoveSelectedRosterUnit(true));
    case kFormationRenumberButton: return kControlStateNormal;
    case kFormationTownLocation: return kControlStateHidden;
    case kFormationPreviousPage: return listPageButtonState(state.list, false);
    case kFormationNextPage: return listPageButtonState(state.list, true);
    // The AI data, editor and go back buttons end here too: the page has no wish for their state.
    default: return kNoStateWish;
  }
}

}  // namespace vostrel
