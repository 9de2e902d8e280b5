/*
 * Runs the editor's units page: it opens the screen, answers its buttons and tells the framework
 * which controls are hidden, disabled or normal. openUnitsPage prepares the shared page state and
 * hands drawUnitsPage, handleUnitsCommand and queryUnitsControlState to openScreen as callbacks.
 * The page works in two modes, kept in fieldMode and the modal mode: with 0 the map is in use and
 * the field pages are hidden, otherwise the current view's fields show. On leaving for another
 * screen, returnMode records the reason, and the next opening uses it to decide whether to start
 * afresh or carry on.
 */
#include "editor/forces/units/units_page.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/game_database.h"
#include "editor/forces/unknown_types/unknown_types_page.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/map/map_editing/map_layer_services.h"
#include "editor/places/objectives/objectives_report.h"
#include "editor/page_grid/frame/caption_fit.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/scenario_variants.h"
#include "editor/forces/unit_symbols/unit_symbol_picker.h"
#include "editor/forces/units/fields/unit_field_controls.h"
#include "editor/forces/units/fields/unit_field_rules.h"
#include "editor/forces/units/fields/unit_value_lists.h"
#include "editor/forces/units/grid/unit_list_operations.h"
#include "editor/forces/units/grid/units_grid.h"
#include "editor/forces/units/units_page_state.h"
#include "editor/forces/units/units_selection.h"
#include "game/markers/side_markers.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "game/view/map_viewport.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/derived_hex_state.h"
#include "rules/map/map_view_services.h"
#include "rules/screen_services.h"
#include "ui/control_table/control_layout.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/command_areas.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kUnitsButtonsEntry = "ButtonsEdUnits.bmp";
constexpr int16_t kUnitsHubScreen = 6;
constexpr int16_t kUnitsPickHexMode = 2;
constexpr uint8_t kUnitsFirstLaneArrival = 4;  // arrival status 5..10: lanes 1..6

// The labels stand in button order: entry n belongs to the control with id kUnitsFirstGridButton +
// n, so moving an entry puts its text beside another button.
constexpr std::array<const char*, kCommandGridButtons> kUnitsLabels = {
    "Next Country",   "Map Location", "Unknown Units", "Edit All", "Edit Combat",
    "Edit Artillery", "free",         "Edit Support",  "Edit HQ",  "Counters ++",
    "Make Text File", "Go Back",      "Previous Page", "Editor",   "Next Page"};

// The index is not checked, so callers must stay within 0 to kCountryCount - 1. Side 0 means the
// country takes no part.
bool isUnitsCountryInUse(int country) { return gameDatabase().countries[static_cast<size_t>(country)].side != 0; }

void countUnitsCountries(UnitsPageState& state) {
  state.countriesInUse = 0;
  for (int country = 0; country < kCountryCount; ++country)
    state.countriesInUse += isUnitsCountryInUse(country) ? 1 : 0;
}

void indexUnitsByCountry(UnitsPageState& state) {
  state.firstUnitOfCountry.fill(-1);
  state.lastUnitOfCountry.fill(-1);
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const uint8_t country = units[index].country;
    // The country is used as an index into the arrays below, so a value beyond them has to be
    // skipped.
    if (country >= kCountryCount) continue;
    // The first index is written once and the last one with each match: units 3, 8 and 15 of one
    // country give first 3 and last 15.
    if (state.firstUnitOfCountry[country] == -1) state.firstUnitOfCountry[country] = static_cast<int16_t>(index);
    state.lastUnitOfCountry[country] = static_cast<int16_t>(index);
  }
  // The remembered units are seeded from the first units only while firstOpening is set; later
  // openings keep what is remembered for each country.
  if (state.firstOpening == 0) return;
  state.rememberedUnit = state.firstUnitOfCountry;
  state.firstOpening = 0;
}

void drawUnitsLabels(bool repaint) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const UnitsPageState& state = unitsPageState();
  const DisplayLock lock(graphics);
  const bool rgb555 = graphics->qvgsIsRgb555();
  const int16_t viewButton = unitsViewButton(state.view);
  for (int16_t index = 0; index < kCommandGridButtons; ++index) {
    const ControlRecord* button = findScreenControl(static_cast<int16_t>(kUnitsFirstGridButton + index));
    if (button == nullptr) continue;
    const bool highlighted = button->id == viewButton;
    const char* label = kUnitsLabels[static_cast<size_t>(index)];
    // The caption is aligned by its right edge, so it ends 4 pixels before the button and grows to
    // the left.
    const int32_t right = button->x - 4;
    const int32_t top = button->y + 18;
    graphics->qvgsDrawBitmapTextCopy(
        kBitmapFontPicture, kScreenWorkPicture, label, right, top, packColour(rgb555, 0, 0, 0),
        highlighted ? packColour(rgb555, 0, 192, 0) : packColour(rgb555, 255, 255, 255),
        fittingCaptionFont(*graphics, label, 1, right, top), false, kBitmapAlignRightEdge, kNoBackground);
  }
  if (repaint) graphics->qvgsInvalidateScreen(0);
}

// The country's flag in each look of "Next Country", over the clean strip.
void repaintUnitsCountryFlags() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const UnitsPageState& state = unitsPageState();
  if (graphics == nullptr || state.country < 0) return;
  const DisplayLock lock(graphics);
  constexpr int32_t kLookPitch = 46;
  // The strip is copied afresh first, or the new flag would be drawn over the previous country's.
  // The four looks lie 46 pixels apart, which puts the flags at 14, 60, 106 and 152 below the
  // face's top.
  graphics->qvgsBlitFast(kEditorButtonsPicture, 956, 1, 45, 182, kEditorButtonsPicture, kUnitsCountryFaceX,
                         kUnitsCountryFaceY);
  for (int32_t look = 0; look < 4; ++look) {
    drawNationFlag(state.country, kEditorButtonsPicture, kUnitsCountryFaceX + 8,
                   kUnitsCountryFaceY + 14 + kLookPitch * look, false, 5);
  }
  // The flags went into the button picture, not onto the screen, so the button has to be drawn
  // again to show them.
  if (ControlRecord* button = findScreenControl(kUnitsNextCountryButton)) button->flags |= kControlRedraw;
}

// The top bar names the country whose units the page shows.
void showUnitsTitle(int16_t country) {
  // A country without a name, -1 included, leaves the top bar as it is. In variant 2 a country
  // named Spain gives "Edit Spain (Var 2)".
  if (country < 0 || static_cast<size_t>(country) >= battleInfo().countryNames.size()) return;
  std::string title = "Edit " + battleInfo().countryNames[static_cast<size_t>(country)];
  const uint8_t variant = currentScenarioVariant();
  if (variant != 0) title += " (Var " + std::to_string(variant) + ")";
  setTopBarText(title);
  requestPanelRedraw(kTopBarRequest, 1);
}

// This changes the country but neither the current unit nor the grid, so the caller has to select
// a unit and call pageUnitsGrid afterwards, as selectNextUnitsCountry does.
void setUnitsCountry(int16_t country) {
  UnitsPageState& state = unitsPageState();
  state.country = country;
  setPopupNation(country);
  showUnitsTitle(country);
  repaintUnitsCountryFlags();
}

void chooseUnitsView(int16_t view) {
  UnitsPageState& state = unitsPageState();
  // Text entry is suspended before the view and its field page change, and taken up again once the
  // new page is shown.
  ControlRecord* entry = suspendUnitsTextEntry();
  state.view = view;
  drawUnitsLabels(true);
  // Id 0 also moves the current unit to one that the new view shows, if there is one.
  pageUnitsGrid(0);
  // The field page is switched only while this page's own control table is on screen.
  if (screenState().table == unitsPageControls()) showControlPage(view);
  resumeUnitsTextEntry(entry);
}

void pressUnitsGridArea(int16_t /*id*/, InputEvent& event) { pressUnitsGrid(event); }

// A press on a map hex makes its top unit current, with its country.
void pickUnitsUnitOnMap() {
  UnitsPageState& state = unitsPageState();
  int16_t column = 0;
  int16_t row = 0;
  getPointerHex(column, row);
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return;
  const int16_t index = topUnit(*cell);
  const UnitRecord* unit = recordAt(gameDatabase().units, index);
  if (unit == nullptr || unit->country >= kCountryCount) return;
  // The edit is committed while the old unit and country are still current.
  commitUnitEdit();
  if (unit->country != state.country) {
    state.country = unit->country;
    setPopupNation(state.country);
  }
  // The general view shows units of all classes. Without this switch, pageUnitsGrid below would
  // find the picked unit out of view and move on to a neighbour. The country is set beforehand
  // because isUnitInUnitsView tests it too.
  if (!isUnitInUnitsView(index)) {
    state.view = kUnitsViewGeneral;
    drawUnitsLabels(true);
  }
  selectUnitsPageUnit(index, false);
  pageUnitsGrid(0);
  repaintUnitsCountryFlags();
}

// Clears the modal mode, so a caller that wants the fields back on return must save isModalMode()
// in fieldMode before calling.
int16_t leaveUnitsPage(int16_t screen, int16_t returnMode) {
  UnitsPageState& state = unitsPageState();
  markSelectedHex(-1, -1);
  state.returnMode = returnMode;
  setModalMode(0);
  screenServices().requestScreen(screen);
  return kAnswerScreenClosed;
}

int16_t pickUnitsLocation() {
  UnitsPageState& state = unitsPageState();
  state.fieldMode = isModalMode();
  const uint8_t arrival = state.editCopy.arrivalStatus;
  // Arrival status 7 gives lane 7 - 4 = 3; a status of 4 or less gives 0. openUnitsPage sets the
  // overlay back to 0 on return.
  setHexFlagOverlay(arrival > kUnitsFirstLaneArrival ? arrival - kUnitsFirstLaneArrival : 0);
  requestMapLocation(state.editCopy.column, state.editCopy.row, kUnitsScreen, kUnitsPickHexMode);
  return leaveUnitsPage(kMapLocationPickerScreen, kUnitsFromLocationPicker);
}

int16_t handleUnitsLink(int16_t id) {
  UnitsPageState& state = unitsPageState();
  switch (id) {
    case kUnitsMapLocationButton: return pickUnitsLocation();
    case kUnitsUnknownUnitsButton:
      state.fieldMode = isModalMode();
      return leaveUnitsPage(kUnknownTypesScreen, kUnitsFromUnknownTypes);
    case kUnitsCountersButton:
      // The symbol picker is opened without leaveUnitsPage, so the modal mode and the marked hex
      // stay as they are and the return mode is set here.
      setSymbolPickerUnit(state.currentUnit);
      state.returnMode = kUnitsFromSymbolPicker;
      screenServices().requestScreen(kUnitSymbolPickerScreen);
      return kAnswerScreenClosed;
    case kUnitsGoBackButton: return leaveUnitsPage(kUnitsHubScreen, kUnitsFreshOpening);
    case kUnitsTextFileButton: writeObjectivesReport(2); return kAnswerHandled;
    case kUnitsEditorButton:
      // The button toggles between the fields and the map, and fieldMode is kept equal to the
      // modal mode so that openUnitsPage can restore it.
      state.fieldMode = isModalMode() != 0 ? 0 : 1;
      setModalMode(state.fieldMode);
      return kAnswerHandled;
    // -1 tells handleUnitsCommand that the id is none of these buttons.
    default: return -1;
  }
}

int16_t unitsFieldPageState(int16_t page, const UnitsPageState& state) {
  if (isModalMode() == 0) return kControlStateHidden;
  if (page == kEveryPageId) return kControlStateNormal;
  // Page ids follow the views: in view 5 the page kEveryPageId + 5 shows along with the common
  // page, and the other views' pages stay hidden.
  return page == kEveryPageId + state.view ? kControlStateNormal : kControlStateHidden;
}

int16_t unitsHiddenInMapMode(int16_t state) { return isModalMode() == 0 ? int16_t{kControlStateHidden} : state; }

int16_t unitsDisabledWhen(bool condition) { return condition ? kControlStateDisabled : kControlStateNormal; }

}  // namespace

void selectNextUnitsCountry(bool first) {
  UnitsPageState& state = unitsPageState();
  int16_t chosen = -1;
  for (int step = 1; step <= kCountryCount; ++step) {
    // The search starts one past the current country and wraps, reaching the current country at
    // the last step, so a sole country in use finds itself again. From country -1 it starts at 0.
    const int country = first ? step - 1 : (state.country + step + kCountryCount) % kCountryCount;
    if (isUnitsCountryInUse(country)) {
      chosen = static_cast<int16_t>(country);
      break;
    }
  }
  // With no country in use the page state stays untouched.
  if (chosen == -1) return;
  setUnitsCountry(chosen);
  // The remembered unit may be out of the view or -1; pageUnitsGrid then looks for a better one
  // through ensureCurrentUnitInView.
  selectUnitsPageUnit(state.rememberedUnit[static_cast<size_t>(chosen)], false);
  pageUnitsGrid(0);
}

void openUnitsPage(int16_t /*screen*/) {
  UnitsPageState& state = unitsPageState();
  std::vector<UnitRecord>& units = gameDatabase().units;
  ControlRecord* controls = unitsPageControls();
  state.unknownTypes.clear();
  // An index the list no longer holds drops the current unit and sets firstOpening, which makes
  // indexUnitsByCountry seed the remembered units anew.
  if (state.currentUnit < 0 || static_cast<size_t>(state.currentUnit) >= units.size()) {
    state.currentUnit = -1;
    state.firstOpening = 1;
    state.previousCurrentUnit = -1;
  }
  const bool variant = currentScenarioVariant() != 0;
  forEachControl(controls, [&](ControlRecord& control) {
    // The control is recognised by the field it edits, not by its id. Its list of choices differs
    // between a variant and the historic scenario.
    if (control.value == &state.editCopy.variantStatus) {
      control.items = unitValueItems(variant ? UnitValueList::variantStatus : UnitValueList::historicStatus);
    }
  });
  fillUnitsStartTerrainSlots();
  const HexMap& map = gameDatabase().hexMap;
  // The two fields' limits come from the map's size, with columns as the outer dimension; an empty
  // map gives 0 for both.
  setNumberFieldMax(controls, &state.editCopy.column, static_cast<int16_t>(map.size()));
  setNumberFieldMax(controls, &state.editCopy.row, static_cast<int16_t>(map.empty() ? 0 : map.front().size()));
  setHexFlagOverlay(0);
  resetUnitTurnFlags(units);
  const int16_t returnMode = state.returnMode;
  if (returnMode == kUnitsFreshOpening) {
    // The map state is refreshed only when the normalising reports that it is needed.
    if (normaliseUnitsForEditing()) refreshMapState(true, false);
    if (units.empty()) {
      state.currentUnit = -1;
    } else if (state.currentUnit < 0 || static_cast<size_t>(state.currentUnit) >= units.size()) {
      state.currentUnit = 0;
    }
  } else if (returnMode != kUnitsFromSymbolPicker) {
    commitUnitEdit();
  }
  if (!loadEditorPicture(kEditorButtonsPicture, kUnitsButtonsEntry)) return;
  resetPageControls(controls);
  setPopupScrollCallback(scrollUnitsFormationList, 0);
  setCommandAreaHandler(kUnitsGridArea, kUnitsGridArea, pressUnitsGridArea);
  fillUnitsFormationSlots();
  // Cleared before openScreen so that drawUnitsPage does its work once for this opening.
  state.firstDrawDone = 0;
  countUnitsCountries(state);
  indexUnitsByCountry(state);
  // This must follow indexUnitsByCountry, since the choice reads rememberedUnit.
  if (returnMode == kUnitsFreshOpening) selectNextUnitsCountry(true);
  if (state.country >= 0 && state.firstUnitOfCountry[static_cast<size_t>(state.country)] != -1) {
    // With first 3 and last 15, a current unit of 0 becomes 3, 20 becomes 15 and 9 stays. Another
    // country's unit may lie between the two, so the result need not belong to this country;
    // pageUnitsGrid settles that later.
    state.currentUnit = std::clamp(state.currentUnit, state.firstUnitOfCountry[static_cast<size_t>(state.country)],
                                   state.lastUnitOfCountry[static_cast<size_t>(state.country)]);
  }
  fillUnitsGrid();
  layoutEditorMapPage(controls);
  openScreen(controls, kEditorButtonsPicture, drawUnitsPage, handleUnitsCommand, queryUnitsControlState, 0);
  drawUnitsGrid(false);
  if (returnMode != kUnitsFreshOpening) {
    if (returnMode != kUnitsFromSymbolPicker) commitUnitEdit();
    // The screen it comes back from wrote its own title over the page's.
    showUnitsTitle(state.country);
    selectUnitsPageUnit(state.currentUnit, false);
    if (returnMode == kUnitsFromUnknownTypes) repaintUnitsCountryFlags();
  }
  // The mode is restored after the screen is open: 0 removes the hex marks and redraws the map,
  // any other value brings up the view's field page.
  setModalMode(state.fieldMode);
  if (state.fieldMode == 0) {
    markSelectedHex(-1, -1);
    markTargetHex(-1, -1);
    requestPanelRedraw(kMapWindowRequest, kRedrawWholeMap);
  } else {
    showControlPage(state.view);
  }
  // Reset at the end, so the next opening counts as fresh unless a departure sets another reason.
  state.returnMode = kUnitsFreshOpening;
}

void drawUnitsPage() {
  UnitsPageState& state = unitsPageState();
  // Later draw calls return here; only the first one after an opening selects the unit and draws
  // the labels and the grid.
  if (state.firstDrawDone != 0) return;
  selectUnitsPageUnit(state.currentUnit, true);
  drawUnitsLabels(false);
  pageUnitsGrid(0);
  state.firstDrawDone = 1;
}

int16_t handleUnitsCommand(int16_t id, int16_t /*modifier*/) {
  UnitsPageState& state = unitsPageState();
  // The edit is committed before any command runs, because many of them change the current unit or
  // the list.
  commitUnitEdit();
  if (const int16_t view = unitsViewOfButton(id); view != 0) {
    chooseUnitsView(view);
    return kAnswerHandled;
  }
  switch (id) {
    case kUnitsPasteTemplateButton: pasteWholeTemplate(); return kAnswerRedrawAll;
    case kUnitsPasteFieldsButton: pasteViewTemplate(); return kAnswerRedrawAll;
    case kUnitsPreviousUnitButton: stepUnitsPageUnit(true); return kAnswerHandled;
    case kUnitsNextUnitButton: stepUnitsPageUnit(false); return kAnswerHandled;
    case kUnitsStoreTemplateButton: storeUnitsTemplate(); return kAnswerHandled;
    case kUnitsNewButton: insertNewUnit(); return kAnswerHandled;
    case kUnitsDeleteButton: deleteUnitsPageUnit(); return kAnswerHandled;
    case kUnitsNextCountryButton: selectNextUnitsCountry(false); return kAnswerHandled;
    case kUnitsPreviousPageButton:
      // At the first or last page the id goes back to the framework unused. The test for a next
      // page is needed because pageUnitsGrid would count on past the end.
      if (state.gridPage == 0) return kAnswerFrameworkAction;
      pageUnitsGrid(id);
      return kAnswerHandled;
    case kUnitsNextPageButton:
      if (!hasNextUnitsGridPage()) return kAnswerFrameworkAction;
      pageUnitsGrid(id);
      return kAnswerHandled;
    default: break;
  }
  const int16_t linked = handleUnitsLink(id);
  return linked != -1 ? linked : int16_t{kAnswerFrameworkAction};
}

int16_t queryUnitsControlState(int16_t id) {
  UnitsPageState& state = unitsPageState();
  // A moved pointer hex arrives as a query too; it picks a unit and asks for no control state.
  if (id == kPointerHexChangedId) {
    pickUnitsUnitOnMap();
    return kNoStateWish;
  }
  // A query is therefore not read-only: a formation choice is committed before the states are
  // worked out.
  commitUnitsFormationChoice();
  const bool noUnit = state.currentUnit < 0;
  const bool variant = currentScenarioVariant() != 0;
  if (id >= kEveryPageId && id <= kLastPageId) return unitsFieldPageState(id, state);
  if (const int16_t view = unitsViewOfButton(id); view != 0 && id != kUnitsFreeViewButton) {
    // The current view's own button is disabled, and in map mode all of these are. The free view's
    // button is left to the switch, which disables it in either mode.
    return unitsDisabledWhen(view == state.view || isModalMode() == 0);
  }
  switch (id) {
    // Hiding takes precedence: in map mode the button is hidden whatever the inner condition
    // gives.
    case kUnitsNextUnitButton: return unitsHiddenInMapMode(unitsDisabledWhen(state.nextUnit == -1));
    case kUnitsPreviousUnitButton: return unitsHiddenInMapMode(unitsDisabledWhen(state.previousUnit == -1));
    case kUnitsNewButton: return unitsHiddenInMapMode(unitsDisabledWhen(!canMakeUnitsPageUnit()));
    case kUnitsDeleteButton: return unitsHiddenInMapMode(kControlStateNormal);
    case kUnitsStoreTemplateButton: return unitsHiddenInMapMode(unitsDisabledWhen(variant));
    case kUnitsPasteFieldsButton:
    case kUnitsPasteTemplateButton: return unitsHiddenInMapMode(unitsDisabledWhen(variant || !isUnitsTemplateStored()));
    case kUnitsNextCountryButton: return unitsDisabledWhen(state.countriesInUse <= 1);
    case kUnitsMapLocationButton: return unitsDisabledWhen(noUnit);
    case kUnitsUnknownUnitsButton: return unitsDisabledWhen(!screenServices().isScreenAvailable(kUnknownTypesScreen));
    case kUnitsEditorButton: return kControlStateNormal;
    case kUnitsFreeViewButton: return kControlStateDisabled;
    case kUnitsCountersButton: return unitsDisabledWhen(noUnit || isModalMode() == 0);
    case kUnitsTextFileButton: return unitsDisabledWhen(gameDatabase().units.empty());
    case kUnitsPreviousPageButton: return unitsDisabledWhen(state.gridPage == 0);
    case kUnitsNextPageButton: return unitsDisabledWhen(!hasNextUnitsGridPage());
    default: return kNoStateWish;
  }
}

}  // namespace vostrel
