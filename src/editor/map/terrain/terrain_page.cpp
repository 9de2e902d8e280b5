/*
 * Runs the terrain page from opening to leaving. openTerrainPage prepares the lists and the
 * selection, then hands the screen code three callbacks: one draws, one carries out commands and
 * one answers which controls are usable. All three work on the shared page state, and the command
 * handler commits the current edit before it acts. showTerrainSubPage is the common path for the
 * first drawing, a change of sub-page and a paste.
 */
#include "editor/map/terrain/terrain_page.h"

#include <array>

#include "data/game_database.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/lit_grid_captions.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/map/terrain/terrain_controls.h"
#include "editor/map/terrain/terrain_page_state.h"
#include "editor/map/terrain/terrain_picker.h"
#include "editor/map/terrain/terrain_selection.h"
#include "editor/map/terrain/terrain_value_lists.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "gfx/system/ready_graphics.h"
#include "rules/screen_services.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr const char* kTerrainButtonsEntry = "ButtonsEdTerrain.bmp";
constexpr int16_t kTerrainTopBarRedraw = 6;
constexpr int16_t kTerrainReturnScreen = 30;

// The position gives the button id: "Go Back" has index 11, and 64 + 11 = 75 is
// kTerrainGoBackButton. Moving a caption therefore puts it on another button.
constexpr std::array<const char*, kCommandGridButtons> kTerrainGridCaptions = {
    "Terrain Data", "Rivers and Cliffs", "Road and Rail", "Lanes", "5",  "6", "7", "8", "9",
    "10",           "Make Text File",    "Go Back",       "13",    "14", "15"};

bool isTerrainSubPageButton(int16_t id) { return id >= kTerrainFirstGridButton && id <= kTerrainLastSubPageButton; }

bool isTerrainGridButton(int16_t id) { return id >= kTerrainFirstGridButton && id <= kTerrainLastGridButton; }

// Lights the caption of the open sub-page. With `invalidate` false the caller has to see to the
// screen update, as drawTerrainPage does by calling showTerrainSubPage next.
void drawTerrainButtonLabels(bool invalidate) {
  const std::array<int16_t, 1> lit = {static_cast<int16_t>(kTerrainFirstGridButton + terrainPageState().subPage)};
  drawLitCommandGridCaptions(kTerrainFirstGridButton, kTerrainGridCaptions, lit);
  if (!invalidate) return;
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
}

void copyTerrainRecord() {
  TerrainPageState& state = terrainPageState();
  state.clipboard = state.editCopy;
  // Set once and not cleared in this file, so a copied record can be pasted repeatedly, also after
  // a change of sub-page.
  state.clipboardFilled = true;
}

// The pasted type takes the copied one's name as well as its rules.
void pasteTerrainRecord() {
  TerrainPageState& state = terrainPageState();
  // showTerrainSubPage ends any text entry, so the control being typed in is remembered first and
  // taken up again once the pasted type is selected.
  ControlRecord* pausedEntry = pauseTextEntry();
  state.editCopy = state.clipboard;
  storeTerrainEditCopy();
  showTerrainSubPage(state.subPage);
  selectTerrainType(state.currentType, false);
  resumeTextEntry(pausedEntry);
}

void leaveTerrainPage() {
  markSelectedHex(-1, -1);
  // Undoes the setModalMode(1) of openTerrainPage.
  setModalMode(0);
  screenServices().requestScreen(kTerrainReturnScreen);
}

void selectTerrainSlot(int16_t slot) {
  const int16_t type = terrainPageState().slotTypes.at(static_cast<size_t>(slot));
  if (type < 0) return;
  selectTerrainType(type, false);
  drawTerrainPickerLabels(true);
}

int16_t terrainSlotState(int16_t slot) {
  const TerrainPageState& state = terrainPageState();
  const int16_t type = state.slotTypes.at(static_cast<size_t>(slot));
  // Empty slots and the type already selected are both disabled, so a click always means a change
  // of type.
  return type < 0 || type == state.currentType ? kControlStateDisabled : kControlStateNormal;
}

int16_t terrainEnabledUnless(bool disabled) { return disabled ? kControlStateDisabled : kControlStateNormal; }

}  // namespace

void showTerrainSubPage(int16_t subPage) {
  TerrainPageState& state = terrainPageState();
  GraphicsSystem* graphics = readyGraphicsSystem();
  {
    // The inner block bounds the lock's lifetime: it is released before the picker area is
    // invalidated at the end.
    const DisplayLock lock(graphics);
    endTextEntry();
    // Compared before state.subPage is overwritten below. Showing the same sub-page again, as a
    // paste does, leaves the picker area uncleared.
    if (subPage != state.subPage) clearTerrainPickerArea();
    if (subPage != kTerrainDataSubPage) clearTerrainSwatch(true);
    state.subPage = subPage;
    // Control pages count from 1, so sub-page 2 is control page 3.
    state.controlPage = static_cast<int16_t>(subPage + 1);
    for (int16_t slot = 0; slot < kTerrainPickerSlots; ++slot) {
      setControlState(static_cast<int16_t>(kFirstListSlotId + slot), -1, 1, 0, 0);
    }
    fillTerrainPickerSlots(state, subPage);
    paintTerrainPickerFaces(state);
    showControlPage(state.controlPage);
    restoreSubPageSelection();
    drawTerrainPickerLabels(false);
    drawTerrainButtonLabels(true);
  }
  if (graphics != nullptr) invalidateTerrainPickerArea(*graphics);
}

void openTerrainPage(int16_t /*screen*/) {
  TerrainPageState& state = terrainPageState();
  // Counted anew at each opening, because the map may have been painted since the last one.
  state.hexsideCounts = countRiverAndCliffHexes();
  fillLaneOwnerList();
  setDefaultLinearTerrainNames();
  fillTerrainTableLists();
  // A current type of -1 means nothing has been selected yet, so the remembered types are emptied
  // as well.
  if (state.currentType == -1) {
    state.rememberedTypes.fill(-1);
    state.currentType = kTerrainNone;
  }
  state.neighbours = findNeighbourTerrainTypes(state.subPage, state.currentType);
  if (isTerrainOnSubPage(state.subPage, state.currentType)) {
    selectTerrainType(state.currentType, true);
  } else {
    // The current type is not edited on this sub-page, so the page makes the same move as its next
    // button.
    stepTerrainType(false);
  }
  // Without the buttons picture the page does not open: neither the callbacks nor the modal mode
  // are set, though the lists, default names and selection are already prepared.
  if (!loadEditorPicture(kEditorButtonsPicture, kTerrainButtonsEntry)) return;
  setTopBarText("Terrain");
  requestPanelRedraw(kTerrainTopBarRedraw, 1);
  ControlRecord* table = initTerrainControls();
  resetPageControls(table);
  state.drawn = 0;
  layoutEditorMapPage(table);
  openScreen(table, kEditorButtonsPicture, drawTerrainPage, handleTerrainCommand, queryTerrainControlState, 1);
  setModalMode(1);
}

void drawTerrainPage() {
  TerrainPageState& state = terrainPageState();
  // Paints once per opening; openTerrainPage clears the flag, and later changes do their own
  // drawing.
  if (state.drawn != 0) return;
  drawTerrainButtonLabels(false);
  showTerrainSubPage(state.subPage);
  state.drawn = 1;
}

int16_t handleTerrainCommand(int16_t id, int16_t /*modifier*/) {
  // Comes before the switch so that stepping, copying and leaving all start from the committed
  // edit. It also runs for ids the page does not handle itself.
  commitTerrainEdit();
  switch (id) {
    case kTerrainNextButton: stepTerrainType(false); return kAnswerHandled;
    case kTerrainPreviousButton: stepTerrainType(true); return kAnswerHandled;
    case kTerrainCopyButton: copyTerrainRecord(); return kAnswerHandled;
    case kTerrainPasteButton:
      if (terrainPageState().clipboardFilled) pasteTerrainRecord();
      return kAnswerHandled;
    case kTerrainGoBackButton: leaveTerrainPage(); return kAnswerScreenClosed;
    default: break;
  }
  if (isTerrainSubPageButton(id)) {
    showTerrainSubPage(static_cast<int16_t>(id - kTerrainFirstGridButton));
    return kAnswerHandled;
  }
  // Takes the grid ids left over from the tests above, such as 74, and ends them here instead of
  // passing them to the framework.
  if (isTerrainGridButton(id)) return kAnswerHandled;
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    selectTerrainSlot(slot);
    return kAnswerHandled;
  }
  return kAnswerFrameworkAction;
}

int16_t queryTerrainControlState(int16_t id) {
  // Gives the query a side effect: it runs for every id asked about, before any state is read.
  applyTerrainColourChange();
  const TerrainPageState& state = terrainPageState();
  if (id >= kFirstPageId && id <= kFirstPageId + kTerrainSubPageCount - 1) {
    // Needs kEveryPageId to lie one below kFirstPageId: the fields of sub-page 2 have id -97, the
    // difference is then 3, and that equals controlPage. Fields of the other sub-pages are hidden.
    return id - kEveryPageId == state.controlPage ? kControlStateNormal : kControlStateHidden;
  }
  switch (id) {
    case kTerrainNextButton: return terrainEnabledUnless(state.neighbours.next == -1);
    case kTerrainPreviousButton: return terrainEnabledUnless(state.neighbours.previous == -1);
    case kTerrainCopyButton: return kControlStateNormal;
    case kTerrainPasteButton: return terrainEnabledUnless(!state.clipboardFilled);
    case kTerrainFirstGridButton:
    case kTerrainFirstGridButton + 1:
    case kTerrainFirstGridButton + 2: return kControlStateNormal;
    // Both ids lie within the grid, so they must be answered here; the range test below would
    // disable them.
    case kTerrainLastSubPageButton:
    case kTerrainGoBackButton: return kNoStateWish;
    default: break;
  }
  if (isTerrainGridButton(id)) return kControlStateDisabled;
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) return terrainSlotState(slot);
  return kNoStateWish;
}

}  // namespace vostrel
