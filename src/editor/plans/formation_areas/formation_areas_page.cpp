/*
 * Runs the page from opening to leaving: opening cleans and links the areas, prepares the shared
 * page state and gives the screen its draw, command and state query functions. A command first
 * commits the page's values to the area they were loaded from, and only then changes the formation
 * or slot and loads again, so that commit has to stay first. A changed area variant is noticed by
 * the state query instead, which compares it with the last one seen. Formations hold their areas
 * as indexes into one shared list, so the links are made again after areas are removed or copied.
 */
#include "editor/plans/formation_areas/formation_areas_page.h"

#include <string>

#include "data/formation_lookup.h"
#include "data/game_database.h"
#include "editor/plans/area_painter/area_painter_page.h"
#include "editor/plans/area_painter/area_painter_state.h"
#include "editor/plans/formation_areas/area_objective_lists.h"
#include "editor/plans/formation_areas/formation_area_edits.h"
#include "editor/plans/formation_areas/formation_areas_fields.h"
#include "editor/plans/formation_areas/formation_areas_state.h"
#include "editor/plans/formation_areas/formation_areas_view.h"
#include "editor/forces/formations/formation_list.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/page_grid/frame/record_page_buttons.h"
#include "editor/scenario_variants.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "gfx/system/ready_graphics.h"
#include "rules/formations/formation_rebuild.h"
#include "rules/screen_services.h"
#include "ui/input/input_event.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/command_areas.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kAreasButtonsEntry = "ButtonsEdReinforce.bmp";

// The slot ids must stay consecutive and in slot order, since a slot is worked out as its id minus
// kAreasFirstSlot.
enum FormationAreasControl : int16_t {
  kAreasNext = 36,
  kAreasPrevious = 37,
  kAreasNew = 38,
  kAreasCopy = 39,
  kAreasPasteAll = 40,
  kAreasDelete = 41,
  kAreasPainter = 64,
  kAreasNothing = 65,
  kAreasCopyHistoric = 66,
  kAreasFirstSlot = 67,
  kAreasLastSlot = 72,
  kAreasTen = 73,
  kAreasTextFile = 74,
  kAreasGoBack = 75,
  kAreasPreviousPage = 76,
  kAreasEditor = 77,
  kAreasNextPage = 78,
};

// Finds the unit by the event's position, not by the control id. A press that hits no unit leaves
// the earlier selection standing.
void pressAreasRoster(int16_t /*id*/, InputEvent& event) {
  FormationAreasState& state = formationAreasState();
  const int16_t unit = formationRosterUnitAt(state.shown, kFormationAreasPlaces, event.x, event.y);
  if (unit == -1) return;
  state.selectedUnit = unit;
  drawFormationRosterUnitPanel(unit, kFormationAreasPlaces);
  drawFormationAreasRoster();
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
}

// An empty list row gives -1 and changes nothing. The unit selection is cleared before the load,
// because loading draws the roster with whatever unit is still selected.
void selectAreaFormation(int16_t index) {
  if (index == -1) return;
  formationAreasState().selectedUnit = -1;
  loadAreaFormation(index);
  drawFormationAreasList(-1);
}

// Id 67 gives slot 0 and id 72 gives slot 5. The same formation is loaded again because the load
// picks the area by the slot. The old slot's values must be committed before this runs, as the
// commit finds its area by the slot too.
void selectAreaSlot(int16_t id) {
  formationAreasState().slot = static_cast<uint8_t>(id - kAreasFirstSlot);
  loadAreaFormation(formationAreasState().current);
}

void pasteAreasOfFormation(bool everyVariant) {
  FormationAreasState& state = formationAreasState();
  ControlRecord* typing = pauseTextEntry();
  pasteFormationAreas(state.copySource, everyVariant ? kEveryAreaVariant : state.copyVariant, state.current,
                      state.variant);
  linkFormationAreasOfVariant(state.variant);
  state.shown.areaIndexes = gameDatabase().formations[static_cast<size_t>(state.current)].areaIndexes;
  commitAreaFormation();
  drawFormationAreasList(-1);
  loadAreaFormation(state.current);
  resumeTextEntry(typing);
}

// The copy can change which areas the variant has, so the links are made again and the page
// reloaded from them.
void copyHistoricAreas() {
  FormationAreasState& state = formationAreasState();
  copyHistoricAreasToVariant(state.current, state.variant);
  relinkAreaFormations(false);
}

// Closes this page in favour of the painter, giving it the slot's hexes, or none when the slot has
// no area yet, and a function that stores the result.
int16_t openAreaPainter() {
  FormationAreasState& state = formationAreasState();
  // The area functions count slots from 1, the page state from 0.
  const int slot = state.slot + 1;
  const int16_t found = findFormationArea(state.current, slot, state.variant, false);
  const std::vector<FormationAreaRecord>& areas = gameGlobals().formationAreas;
  // The slot is captured by value, but the formation, variant and values are read from the page
  // state when the painter calls back. That state must therefore still describe the same area at
  // that moment.
  handAreaToPainter(found == -1 ? std::vector<AreaHex>{} : areas[static_cast<size_t>(found)].hexes,
                    [slot](const std::vector<AreaHex>& hexes) {
                      const FormationAreasState& shown = formationAreasState();
                      storeFormationAreaHexes(shown.current, slot, shown.variant, hexes, shown.values);
                    });
  setModalMode(0);
  screenServices().requestScreen(kAreaPainterScreen);
  return kAnswerScreenClosed;
}

// Invalid areas go first, so that the links made next are indexes into the list that remains.
int16_t leaveFormationAreas() {
  FormationAreasState& state = formationAreasState();
  removeInvalidFormationAreas();
  // Outside this page the formations follow their historic areas.
  linkFormationAreasOfVariant(0);
  setPopupScrollCallback(nullptr, 1);
  state.drawn = 0;
  leaveDataPageForHub();
  return kAnswerScreenClosed;
}

// Switches between the record view and the view without it. The flag is read back from the modal
// mode after the change, and the two draws that follow depend on it: with the record view off they
// draw nothing.
void switchAreasView() {
  FormationAreasState& state = formationAreasState();
  setModalMode(state.dialogShown != 0 ? 0 : 1);
  state.dialogShown = isModalMode();
  setPageFieldsErase(1, 0);
  drawFormationAreasRoster();
  drawAreaVariantSummary();
}

// An offset of -1 means there is no page to turn to, and the list stays as it is.
void turnAreasListPage(bool forward) {
  const int16_t offset = turnedListPageOffset(formationAreasState().list, forward);
  if (offset != -1) drawFormationAreasList(offset);
}

// The poll sees the variant chosen in "Area Variant" and links the areas of it.
void followAreaVariant() {
  // With no formation current the change stays pending, and the first poll after one is chosen
  // does the relinking.
  FormationAreasState& state = formationAreasState();
  if (state.variant == state.variantSeen || state.current == -1) return;
  ControlRecord* typing = pauseTextEntry();
  // What was typed belongs to the area of the variant left.
  const uint8_t chosen = state.variant;
  // With variant 2 seen and 5 chosen, the variant goes back to 2 for the commit, then to 5 for the
  // relink, and 5 becomes the one seen. The commit must come before the relink, which reloads the
  // page and would replace the values not yet written.
  state.variant = state.variantSeen;
  commitAreaFormation();
  state.variant = chosen;
  relinkAreaFormations(false);
  state.variantSeen = state.variant;
  resumeTextEntry(typing);
}

int16_t areasDisabledUnless(bool enabled) { return enabled ? kControlStateNormal : kControlStateDisabled; }

// Gives the wanted state in the record view and hides the control outside it.
int16_t areasInRecordView(int16_t wanted) {
  return formationAreasState().dialogShown != 0 ? wanted : int16_t{kControlStateHidden};
}

}  // namespace

void openFormationAreasPage(int16_t /*screen*/) {
  FormationAreasState& state = formationAreasState();
  removeInvalidFormationAreas();
  // Empty areas are dropped at the first opening of a run only; invalid ones at each opening.
  if (!state.emptyAreasDropped) {
    removeEmptyFormationAreas();
    state.emptyAreasDropped = true;
  }
  // Linked quietly because the page is not on the screen yet; the first draw loads the formation
  // with these links. Setting variantSeen next keeps the first poll from taking the variant for a
  // new choice.
  relinkAreaFormations(true);
  state.variantSeen = state.variant;
  if (state.slot >= kFormationAreaSlots) state.slot = 0;
  state.selectedUnit = -1;
  rebuildFormationLinks(true);
  buildAreaObjectivePositions();
  setPopupScrollCallback(scrollAreaObjectiveList, 0);
  if (!loadEditorPicture(kEditorButtonsPicture, kAreasButtonsEntry)) return;
  const uint8_t scenarioVariant = currentScenarioVariant();
  setTopBarText(scenarioVariant == 0 ? std::string("Formation Areas")
                                     : "Formation Areas (Var " + std::to_string(scenarioVariant) + ")");
  requestPanelRedraw(kTopBarRequest, 1);
  ControlRecord* table = formationAreasControls();
  resetPageControls(table);
  for (size_t list = 0; list < kAreaObjectiveLists; ++list) fillAreaObjectiveTexts(list);
  // Cleared so that the first draw after opening loads the formation and draws the list.
  state.drawn = 0;
  state.dialogShown = 1;
  layoutEditorMapPage(table);
  setCommandAreaHandler(kAreasCommanderArea, kAreasLastRosterArea, pressAreasRoster);
  openScreen(table, kEditorButtonsPicture, drawFormationAreasPage, handleFormationAreasCommand,
             queryFormationAreasControlState, 1);
  setModalMode(1);
}

// Does its work once per opening. Loading on each redraw would replace values changed since the
// last commit with the stored ones.
void drawFormationAreasPage() {
  FormationAreasState& state = formationAreasState();
  if (state.drawn != 0) return;
  loadAreaFormation(state.current);
  drawFormationAreasList(-1);
  state.drawn = 1;
}

int16_t handleFormationAreasCommand(int16_t id, int16_t /*modifier*/) {
  // Runs for every id, including those passed on to the framework, so nothing below can move away
  // from an area whose values are unwritten.
  commitAreaFormation();
  FormationAreasState& state = formationAreasState();
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    selectAreaFormation(recordInListSlot(state.list, slot));
    return kAnswerHandled;
  }
  if (id >= kAreasFirstSlot && id <= kAreasLastSlot) {
    selectAreaSlot(id);
    return kAnswerHandled;
  }
  switch (id) {
    case kAreasCountryButton:
      setAreaFormationCountry(nextFormationCountry(state.shown.country));
      // The commit at the top ran before the country changed, so a second one is needed to carry
      // the new country into the formation.
      commitAreaFormation();
      break;
    case kAreasCopy:
      // Only the formation's index and the variant are remembered, not the areas, so a paste works
      // from the source as it stands at that time.
      state.copySource = state.current;
      state.copyVariant = state.variant;
      state.copied = true;
      break;
    case kAreasPasteButton: pasteAreasOfFormation(false); break;
    case kAreasPasteAll: pasteAreasOfFormation(true); break;
    case kAreasPainter: return openAreaPainter();
    case kAreasCopyHistoric: copyHistoricAreas(); break;
    case kAreasGoBack: return leaveFormationAreas();
    case kAreasPreviousPage: turnAreasListPage(false); break;
    case kAreasEditor: switchAreasView(); break;
    case kAreasNextPage: turnAreasListPage(true); break;
    default: return kAnswerFrameworkAction;
  }
  return kAnswerHandled;
}

// Besides answering for one control, this is where a changed variant is picked up. That happens
// first, so the answers below are based on the state after relinking.
int16_t queryFormationAreasControlState(int16_t id) {
  followAreaVariant();
  const FormationAreasState& state = formationAreasState();
  const bool formation = state.current != -1;
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    return listSlotButtonState(state.list, slot, state.current);
  }
  if (id >= kAreasFirstSlot && id <= kAreasLastSlot) {
    if (!formation) return kControlStateDisabled;
    return id - kAreasFirstSlot == state.slot ? kControlStateSelected : kControlStateNormal;
  }
  if (id >= kAreasCommanderArea && id <= kAreasLastRosterArea) return areasInRecordView(kControlStateNormal);
  switch (id) {
    case kEveryPageId:
    case kAreasCountryButton: return recordDialogControlState(state.dialogShown);
    // The command handler has no action of its own for these four ids, so they are kept out of
    // sight.
    case kAreasNext:
    case kAreasPrevious:
    case kAreasNew:
    case kAreasDelete: return kControlStateHidden;
    case kAreasCopy: return areasInRecordView(areasDisabledUnless(formation));
    case kAreasPasteButton:
      // The source may be the same formation as long as the variant differs. After copying
      // formation 5 under variant 0, this button works for formation 5 under variant 3, while
      // pasting every variant still needs another formation.
      return areasInRecordView(areasDisabledUnless(
          state.copied && formation && !(state.copySource == state.current && state.copyVariant == state.variant)));
    case kAreasPasteAll:
      return areasInRecordView(areasDisabledUnless(state.copied && formation && state.copySource != state.current));
    case kAreasPainter: return areasDisabledUnless(formation);
    // Under variant 0 the historic set would be copied onto itself.
    case kAreasCopyHistoric: return areasDisabledUnless(formation && state.variant != 0);
    case kAreasNothing:
    case kAreasTen:
    case kAreasTextFile: return kControlStateDisabled;
    case kAreasPreviousPage: return listPageButtonState(state.list, false);
    case kAreasNextPage: return listPageButtonState(state.list, true);
    default: return kNoStateWish;
  }
}

}  // namespace vostrel
