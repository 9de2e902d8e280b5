/*
 * Runs the unknown types screen: opening it, drawing it once, and answering commands, control
 * state queries and presses in the unit grid. Opening takes over the units page's country, settles
 * on one of its types and registers the handlers. A command first stores the edit copy into the
 * database, then acts on a list slot, a button or a sub-page. State queries do more than answer:
 * they also store changed chance totals and redraw the statistics once another type is current.
 * The functions share the one object behind unknownTypesState().
 */
#include "editor/forces/unknown_types/unknown_types_page.h"

#include <algorithm>

#include "data/game_database.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/page_grid/frame/record_page_buttons.h"
#include "editor/forces/units/units_page_state.h"
#include "editor/forces/unknown_types/unknown_types_drawing.h"
#include "editor/forces/unknown_types/unknown_types_fields.h"
#include "editor/forces/unknown_types/unknown_types_records.h"
#include "editor/forces/unknown_types/unknown_types_state.h"
#include "gfx/system/ready_graphics.h"
#include "rules/screen_services.h"
#include "ui/input/input_event.h"
#include "ui/screen/command_areas.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_pictures.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kUnknownButtonsEntry = "ButtonsEdReinforce.bmp";
constexpr int16_t kUnknownUnitsScreen = 12;
// The list is stored with a 16-bit count.
constexpr size_t kUnknownListLimit = 32767;

// The three sub-page buttons must stay consecutive and in sub-page order, because the state query
// derives the sub-page from the id: 68 - 67 + 1 = 2, the strengths.
enum UnknownTypesControl : int16_t {
  kUnknownNext = 36,
  kUnknownPrevious = 37,
  kUnknownNew = 38,
  kUnknownCopy = 39,
  kUnknownPaste = 40,
  kUnknownDelete = 41,
  kUnknownNextCountry = 64,
  kUnknownGroups = 67,
  kUnknownStrengths = 68,
  kUnknownFactors = 69,
  kUnknownGoBack = 75,
  kUnknownPreviousPage = 76,
  kUnknownEditor = 77,
  kUnknownNextPage = 78,
};

// Text entry is paused before the controls change and resumed only if the paused field belongs to
// the sub-page now shown, so typing does not go on in a hidden field.
void showUnknownTypesSubPage(int16_t subPage) {
  UnknownTypesState& state = unknownTypesState();
  ControlRecord* typing = pauseTextEntry();
  state.subPage = subPage;
  // The lock covers only the clearing and is released before the list and the controls are drawn.
  // Without ready graphics the clearing is skipped and the rest still runs.
  if (GraphicsSystem* graphics = readyGraphicsSystem()) {
    const DisplayLock lock(graphics);
    clearScreenRect(0, 0, 815, 585, true);
  }
  refreshUnknownTypesList();
  showControlPage(subPage);
  if (typing != nullptr && typing->id == kEveryPageId + subPage) resumeTextEntry(typing);
  drawUnknownTypesButtonLabels(true);
  drawUnknownTypeStatistics(state.edit.typeId, true);
}

void pressUnknownTypesGridArea(int16_t /*id*/, InputEvent& event) { pressUnknownTypesGrid(event); }

// An offset of -1 means no page to turn to: nothing is drawn and the press is left to the
// framework.
int16_t turnUnknownTypesListPage(bool forward) {
  const int16_t offset = turnedListPageOffset(unknownTypesState().list, forward);
  if (offset == -1) return kAnswerFrameworkAction;
  drawUnknownTypesList(offset);
  return kAnswerHandled;
}

void pressUnknownTypesListSlot(int16_t slot) {
  const int16_t index = recordInListSlot(unknownTypesState().list, slot);
  if (index == -1) return;
  selectUnknownType(index, false);
  drawUnknownTypesList(-1);
}

int16_t unknownDisabledWhen(bool disabled) { return disabled ? kControlStateDisabled : kControlStateNormal; }

}  // namespace

void openUnknownTypesPage(int16_t /*screen*/) {
  UnknownTypesState& state = unknownTypesState();
  // Tested before any state changes, so a missing picture leaves the page's state as it was.
  if (!loadEditorPicture(kEditorButtonsPicture, kUnknownButtonsEntry)) return;
  ControlRecord* table = unknownTypesControls();
  resetPageControls(table);
  // Type ids are unsigned, so -1 equals none of them and the first state query for a type with an
  // id draws its statistics.
  state.lastStatisticsId = -1;
  state.lastGridId = -1;
  state.drawn = 0;
  // The index has to be rebuilt before a country is chosen, since that choice reads the country's
  // first and remembered type from it.
  indexUnknownTypesByCountry();
  // The units page's country is the one handed over.
  state.country = unitsPageState().country;
  selectNextUnknownTypesCountry(true);
  if (state.country >= 0) {
    const UnknownTypesCountryIndex& index = state.countries[static_cast<size_t>(state.country)];
    // Keeps the index within the country's range: with types from 3 to 9, an index of 1 becomes 3.
    // Other countries' types may lie in between, so this bounds the index but does not prove whose
    // type it is. A country without types has -1 at both ends and is left out.
    if (index.count != 0) state.current = std::clamp(state.current, index.first, index.last);
  }
  setCommandAreaHandler(kUnknownTypesGridArea, kUnknownTypesGridArea, pressUnknownTypesGridArea);
  openScreen(table, kEditorButtonsPicture, drawUnknownTypesPage, handleUnknownTypesCommand,
             queryUnknownTypesControlState, 1);
  setModalMode(1);
}

// Does its work once per opening: opening clears the drawn mark and the end of this function sets
// it, so later calls return at once.
void drawUnknownTypesPage() {
  UnknownTypesState& state = unknownTypesState();
  if (state.drawn != 0) return;
  selectUnknownType(state.current, true);
  drawUnknownTypesButtonLabels(false);
  showUnknownTypesSubPage(state.subPage);
  drawUnknownTypeStatistics(state.edit.typeId, true);
  state.drawn = 1;
}

// Storing comes first because commands such as stepping or picking from the list reload the edit
// copy from the database, which would drop unsaved input.
int16_t handleUnknownTypesCommand(int16_t id, int16_t /*modifier*/) {
  commitUnknownTypeEdit();
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    pressUnknownTypesListSlot(slot);
    return kAnswerHandled;
  }
  switch (id) {
    case kUnknownNext: stepUnknownType(true); break;
    case kUnknownPrevious: stepUnknownType(false); break;
    case kUnknownNew: insertUnknownType(); break;
    case kUnknownCopy: copyUnknownType(); break;
    case kUnknownPaste: pasteUnknownType(); return kAnswerRedrawAll;
    case kUnknownDelete: deleteUnknownType(); break;
    case kUnknownNextCountry: selectNextUnknownTypesCountry(false); break;
    case kUnknownGroups: showUnknownTypesSubPage(kUnknownTypesSubPageGroups); break;
    case kUnknownStrengths: showUnknownTypesSubPage(kUnknownTypesSubPageStrengths); break;
    case kUnknownFactors: showUnknownTypesSubPage(kUnknownTypesSubPageFactors); break;
    case kUnknownGoBack:
      markSelectedHex(-1, -1);
      screenServices().requestScreen(kUnknownUnitsScreen);
      return kAnswerScreenClosed;
    case kUnknownPreviousPage: return turnUnknownTypesListPage(false);
    case kUnknownNextPage: return turnUnknownTypesListPage(true);
    default:
      // Ids from 64 to 78 without a case of their own, such as 77, count as handled here; ids
      // outside that range go to the framework.
      if (id >= kUnknownNextCountry && id <= kUnknownNextPage) break;
      return kAnswerFrameworkAction;
  }
  return kAnswerHandled;
}

int16_t queryUnknownTypesControlState(int16_t id) {
  UnknownTypesState& state = unknownTypesState();
  commitChangedUnknownTypeChances();
  // The id is widened to 64 bits so that the starting value -1 cannot match a real one.
  // Remembering the id keeps the statistics from being drawn again at each control's query.
  if (state.edit.typeId != 0 && static_cast<int64_t>(state.edit.typeId) != state.lastStatisticsId) {
    drawUnknownTypeStatistics(state.edit.typeId, false);
    state.lastStatisticsId = state.edit.typeId;
  }
  const bool withoutTypes = state.countryWithoutTypes;
  if (const int16_t slot = listSlotOfControl(id); slot >= 0)
    return listSlotButtonState(state.list, slot, state.current);
  // Of the three sub-page ids, the one shown is normal and the other two are hidden.
  if (id >= kFirstPageId && id <= kFirstPageId + 2) {
    return id == kEveryPageId + state.subPage ? kControlStateNormal : kControlStateHidden;
  }
  switch (id) {
    case kUnknownTypesGridArea:
      return !withoutTypes && state.subPage == kUnknownTypesSubPageGroups ? kControlStateNormal : kControlStateHidden;
    case kUnknownNext: return unknownDisabledWhen(withoutTypes || state.neighbours.next == -1);
    case kUnknownPrevious: return unknownDisabledWhen(withoutTypes || state.neighbours.previous == -1);
    // A new type needs only a country, so this stays available where the country has no types yet.
    case kUnknownNew:
      return unknownDisabledWhen(state.country < 0 || gameDatabase().unknownTypes.size() >= kUnknownListLimit);
    case kUnknownCopy: return unknownDisabledWhen(withoutTypes);
    case kUnknownPaste: return unknownDisabledWhen(withoutTypes || !state.copied);
    // The last type of the whole list cannot be deleted, but a country's last type can while
    // another country still has one.
    case kUnknownDelete: return unknownDisabledWhen(withoutTypes || gameDatabase().unknownTypes.size() <= 1);
    case kUnknownNextCountry: return unknownDisabledWhen(state.countriesInUse <= 1);
    case kUnknownGroups:
    case kUnknownStrengths:
    case kUnknownFactors: return unknownDisabledWhen(id - kUnknownGroups + 1 == state.subPage);
    case kUnknownPreviousPage: return listPageButtonState(state.list, false);
    case kUnknownEditor: return kControlStateNormal;
    case kUnknownNextPage: return listPageButtonState(state.list, true);
    case kUnknownGoBack: return kNoStateWish;
    default: break;
  }
  if (id > kUnknownNextCountry && id < kUnknownGoBack) return kControlStateDisabled;
  return kNoStateWish;
}

// Turns the press into a cell number, row by row. A press at x 150, y 170 gives column 78 / 34 = 2
// and row 42 / 34 = 1, so cell 1 * 20 + 2 = 22.
void pressUnknownTypesGrid(const InputEvent& event) {
  UnknownTypesState& state = unknownTypesState();
  // Needed before the division, which rounds toward zero: x 60 would give -12 / 34 = 0 and pass
  // for the first column.
  if (event.x < kUnknownGridLeft || event.y < kUnknownGridTop) return;
  const int32_t column = (event.x - kUnknownGridLeft) / kUnknownGridPitch;
  const int32_t row = (event.y - kUnknownGridTop) / kUnknownGridPitch;
  if (column >= kUnknownTypesGridColumns || row >= kUnknownTypesGridRows) return;
  const int16_t unit = state.grid[static_cast<size_t>(row * kUnknownTypesGridColumns + column)];
  // An empty cell or the unit already shown needs no redrawing.
  if (unit == -1 || unit == state.selectedGridUnit) return;
  state.selectedGridUnit = unit;
  drawUnknownTypesGridUnit();
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
}

}  // namespace vostrel
