/*
 * Runs the reinforcements screen as a cycle over one shared state record. Opening resets the
 * selection and hands the control table and its callbacks to the screen framework; the first draw
 * paints the background, and later changes go through refreshReinforcementScreen, which works out
 * the placement again before drawing. Pointer tracking stores in the hover record what a press
 * would do, and a press on the box area carries out that stored action and clears it. The
 * formation selection is borrowed meanwhile: it is saved on opening and put back on resuming.
 */
#include "screens/reinforcements/reinforcement_screen.h"

#include <cstddef>

#include "data/game_database.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "game/screen/game_pictures.h"
#include "game/screen/main_screen_state.h"
#include "game/view/map_viewport.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/screen_services.h"
#include "screens/reinforcements/panels/reinforcement_panels.h"
#include "screens/reinforcements/pointer/reinforcement_pointer.h"
#include "screens/reinforcements/pointer/reinforcement_pointer_drawing.h"
#include "screens/reinforcements/reinforcement_cells.h"
#include "screens/reinforcements/reinforcement_close_ups.h"
#include "screens/reinforcements/reinforcement_drawing.h"
#include "screens/reinforcements/reinforcement_map.h"
#include "screens/reinforcements/reinforcement_state.h"
#include "screens/reinforcements/reinforcement_units.h"
#include "ui/control_table/control_layout.h"
#include "ui/input/cursor_shape.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kReinforcementButtonsEntry = "ButtonsAreas.bmp";
constexpr int32_t kReinforcementButtonsSlot = 13;
constexpr int16_t kReinforcementClearScreen = 1;
constexpr int16_t kReinforcementMapScreen = 102;
constexpr int16_t kReinforcementEditorPage = 33;
constexpr int16_t kReinforcementFromEditor = 1;
constexpr int32_t kReinforcementBoxAreaRight = 776;
constexpr int32_t kReinforcementNormalPointer = 1;
constexpr int32_t kReinforcementUnitPointer = 2;

char reinforcementResumeCaption[] = "Resume";
char reinforcementAlertCaption[] = "Alert Status";
char reinforcementStandardCaption[] = "Standard";
char reinforcementArrivingCaption[] = "Reinforcements";

// A captioned button composes its looks from the button frame picture, whose
// frames 226 wide start in its first column: from any other column it would
// show a piece of the neighbouring frames at its right edge.
constexpr int16_t kReinforcementFrameColumn = 1;
constexpr ControlRecord reinforcementCaptioned(int16_t id, int16_t y, char* caption) {
  return {.kind = kControlCaptionedButton, .id = id, .x = 798, .y = y, .w = 226, .h = 44,
          .cellX = kReinforcementFrameColumn, .cellY = static_cast<int16_t>(kReinforcementCaptionCell.y),
          .caption = caption};
}

// The button takes its size from its picture cell, so a change to the cell also changes the area
// that can be pressed.
constexpr ControlRecord reinforcementPictureButton(int16_t id, int16_t x, int16_t y, const ReinforcementCell& cell) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = static_cast<int16_t>(cell.width),
          .h = static_cast<int16_t>(cell.height), .cellX = static_cast<int16_t>(cell.x),
          .cellY = static_cast<int16_t>(cell.y)};
}

// The table is not const because the formation button's cell and redraw flag are changed in place.
// Its address also identifies the screen in isReinforcementScreenOpen, and the empty record at the
// end closes it.
ControlRecord reinforcementControls[] = {
    reinforcementPictureButton(kMinimiseControlId, 981, 3, kReinforcementMinimiseCell),
    reinforcementPictureButton(kExitControlId, 1001, 3, kReinforcementExitCell),
    reinforcementCaptioned(kReinforcementResume, 55, reinforcementResumeCaption),
    reinforcementCaptioned(kReinforcementAlertButton, 147, reinforcementAlertCaption),
    reinforcementCaptioned(kReinforcementStandardButton, 193, reinforcementStandardCaption),
    reinforcementCaptioned(kReinforcementArrivingButton, 239, reinforcementArrivingCaption),
    {.kind = kControlCommandArea, .id = kReinforcementBoxArea, .x = 0, .y = 0, .w = 775, .h = 768},
    reinforcementPictureButton(kReinforcementFormationButton, 880, 368, kReinforcementFormationOffCell),
    reinforcementPictureButton(kReinforcementShiftBack, 799, 302, kReinforcementShiftBackCell),
    reinforcementPictureButton(kReinforcementShiftForward, 969, 302, kReinforcementShiftForwardCell),
    ControlRecord{},
};

// The closing record is skipped so that its id can never match. The result points into the table
// itself, so a change through it changes the live control; null means that no control has the id.
ControlRecord* reinforcementControl(int16_t id) {
  for (ControlRecord& control : reinforcementControls) {
    if (control.kind != kControlTableEnd && control.id == id) return &control;
  }
  return nullptr;
}

// Only the cell's column is switched, so the on and off looks must share one row and one size in
// the buttons picture. The redraw flag marks the control as changed.
void showReinforcementFormationButton(int16_t on) {
  ControlRecord* button = reinforcementControl(kReinforcementFormationButton);
  if (button == nullptr) return;
  button->cellX = static_cast<int16_t>(on != 0 ? kReinforcementFormationOnCell.x : kReinforcementFormationOffCell.x);
  button->flags |= kControlRedraw;
}

void invalidateReinforcementScreen() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr) graphics->qvgsInvalidateScreen(0);
}

// The selected unit, its slot, the highlighted formation and the page belong to the old view's
// placement, so they are dropped before the refresh. The selected OMA stays, and the new view
// opens on its first page.
void applyReinforcementView(int16_t view) {
  ReinforcementScreenState& state = reinforcementScreenState();
  state.view = view;
  state.selectedUnit = -1;
  state.selectedSlot = -1;
  state.highlightedFormation = -1;
  state.page = 0;
  refreshReinforcementScreen();
}

// With the display off, the formation that was current when the screen opened is selected again,
// so switching the display on and off leaves no trace in that selection.
void highlightReinforcementFormation(const ReinforcementScreenState& state) {
  selectFormation(state.formationDisplay != 0 ? state.highlightedFormation : state.savedFormation);
}

// The highlight follows the selected unit's formation, or becomes -1 when no unit is selected or
// its index lies outside the unit list. The formation is selected before the refresh so that the
// drawing works with the new selection.
int16_t toggleReinforcementFormationDisplay() {
  ReinforcementScreenState& state = reinforcementScreenState();
  state.formationDisplay = static_cast<int16_t>(state.formationDisplay == 0);
  const std::vector<UnitRecord>& units = gameDatabase().units;
  const bool unitSelected = state.selectedUnit >= 0 && static_cast<size_t>(state.selectedUnit) < units.size();
  state.highlightedFormation =
      state.formationDisplay != 0 && unitSelected ? units[static_cast<size_t>(state.selectedUnit)].formationIndex : -1;
  if (state.formationDisplay == 0) clearAreaMarks(false);
  showReinforcementFormationButton(state.formationDisplay);
  highlightReinforcementFormation(state);
  refreshReinforcementScreen();
  return kAnswerScreenClosed;
}

// Stepping back from page 0 stays at 0. There is no upper limit here, because that needs the OMA's
// unit count: queryReinforcementControlState disables the forward button on the last page.
int16_t shiftReinforcementPage(int16_t step) {
  ReinforcementScreenState& state = reinforcementScreenState();
  state.page = static_cast<int16_t>(state.page + step < 0 ? 0 : state.page + step);
  refreshReinforcementScreen();
  return kAnswerScreenClosed;
}

// Undoes what the screen changed for its own display: the area marks go, the saved formation is
// selected again and the ground map picture is loaded for the present ground condition. The opener
// kind stored on opening then picks the screen to return to.
int16_t resumeFromReinforcements() {
  const ReinforcementScreenState& state = reinforcementScreenState();
  clearAreaMarks(false);
  selectFormation(state.savedFormation);
  loadGroundMapPicture(groundCondition(gameState()), true, false);
  screenServices().requestScreen(state.openerKind == kReinforcementFromEditor ? kReinforcementEditorPage
                                                                               : kReinforcementMapScreen);
  mainScreenState().turnStatusViewOn = 0;
  return kAnswerScreenClosed;
}

// Acts on the stored hover and not on the position of the press, so the pointer must have been
// tracked first. Boxes and map are drawn again only when the action reports a change. The hover is
// cleared in either case: a second press finds no action until the pointer is tracked again, and
// that tracking then compares against an empty record and so renews the pointer.
int16_t performPendingReinforcementAction() {
  ReinforcementScreenState& state = reinforcementScreenState();
  if (performReinforcementAction(state)) {
    highlightReinforcementFormation(state);
    refreshReinforcementScreen();
  }
  state.hover = ReinforcementHover{};
  return kAnswerFrameworkAction;
}

// Without a selected unit there is no counter to carry, so a plain cursor shape is enough, except
// over an OMA that can be selected. In the other cases the composed action pointer is shown.
void showReinforcementPointer(const ReinforcementScreenState& state) {
  if (state.selectedUnit < 0 && state.hover.action != kReinforcementActionSelectOma) {
    const bool overUnit = state.hover.action == kReinforcementActionSelectUnit;
    setCursorShape(overUnit ? kReinforcementUnitPointer : kReinforcementNormalPointer);
    return;
  }
  showReinforcementActionPointer(state);
}

}  // namespace

// The view is the one choice left untouched, so the screen comes back in the view last used. The
// current formation has to be saved before anything here selects another. Clearing the drawn mark
// makes the next drawReinforcementScreen paint the whole screen.
void openReinforcementsScreen(int16_t openerKind) {
  ReinforcementScreenState& state = reinforcementScreenState();
  state.side = gameState().sideToMove;
  state.savedFormation = getCurrentFormation();
  gameState().conditions = static_cast<uint16_t>(gameState().conditions & ~kOmaWithoutCountdownBit);
  state.linkDistance.fill(0);
  state.hover = ReinforcementHover{};
  state.selectedOma = -1;
  state.selectedUnit = -1;
  state.selectedSlot = -1;
  state.highlightedFormation = -1;
  state.page = 0;
  state.openerKind = openerKind;
  state.formationDisplay = 0;
  state.drawn = 0;
  setMapShown(0);
  if (!loadGamePicture(kReinforcementButtonsSlot, kReinforcementButtonsEntry)) return;
  showReinforcementFormationButton(0);
  // The offset stays zero except in the 1280 x 1024 layout. It is kept in the state because
  // clickReinforcementMap has to take it off the event's coordinates again.
  state.offsetX = 0;
  state.offsetY = 0;
  if (displayLayout == kDisplayLayout1280x1024) centringOffset(state.offsetX, state.offsetY);
  layoutControls(reinforcementControls, kLayoutCentred);
  selectControlLayout(reinforcementControls);
  openScreen(reinforcementControls, kReinforcementButtonsSlot, drawReinforcementScreen, handleReinforcementCommand,
             queryReinforcementControlState, kReinforcementClearScreen);
}

void openReinforcementsScreenNumber(int16_t screen) {
  openReinforcementsScreen(screen == kReinforcementEditorTestScreen ? kReinforcementFromEditor : int16_t{0});
}

// Paints once per opening and returns at once on later calls. The background comes first because
// it settles where the reduced map stands, which the map layer drawn by the refresh relies on.
void drawReinforcementScreen() {
  ReinforcementScreenState& state = reinforcementScreenState();
  if (state.drawn != 0) return;
  state.drawn = 1;
  drawReinforcementBackground(state);
  applyReinforcementView(state.view);
}

// Distances and unit counts are updated before the graphics check, so the shift buttons' states
// are right even when nothing can be drawn.
void refreshReinforcementScreen() {
  ReinforcementScreenState& state = reinforcementScreenState();
  state.linkDistance = omaLinkDistances(state.side, state.selectedOma);
  const ReinforcementPlacement placement =
      placeReinforcementUnits(state.side, state.view, state.page, state.selectedOma);
  state.unitCounts = placement.counts;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  {
    // The lock covers the boxes and units only and ends with this block, because the map layer
    // that follows must be called without it.
    const DisplayLock lock(graphics);
    drawReinforcementBoxes(state);
    drawReinforcementUnits(state, placement);
  }
  drawReinforcementMapLayer(state);
  drawReinforcementCloseUps(state);
  drawReinforcementPanels(state);
  invalidateReinforcementScreen();
}

int16_t queryReinforcementControlState(int16_t id) {
  const ReinforcementScreenState& state = reinforcementScreenState();
  switch (id) {
    case kReinforcementResume:
    case kReinforcementFormationButton: return kControlStateNormal;
    case kReinforcementAlertButton:
    case kReinforcementStandardButton:
    case kReinforcementArrivingButton:
      // Button ids and view numbers run in the same order, so the difference gives the view: 322 -
      // 321 + 1 is 2, the standard view. New ids must keep them consecutive.
      return state.view == id - kReinforcementAlertButton + kReinforcementViewAlert ? kControlStateSelected
                                                                                     : kControlStateNormal;
    case kReinforcementShiftBack:
    case kReinforcementShiftForward: {
      if (state.view == kReinforcementViewStandard) return kControlStateHidden;
      if (state.selectedOma < 0) return kControlStateSelected;
      if (id == kReinforcementShiftBack) return state.page == 0 ? kControlStateDisabled : kControlStateNormal;
      const int16_t count = state.unitCounts[static_cast<size_t>(state.selectedOma)];
      // There is a further page only if units remain beyond those shown so far. On page 0 with 12
      // slots, 12 units disable the button and 13 enable it; on page 1 it takes 25.
      return count > (state.page + 1) * kReinforcementSlots ? kControlStateNormal : kControlStateDisabled;
    }
    default: return kNoStateWish;
  }
}

int16_t handleReinforcementCommand(int16_t id, int16_t /*modifier*/) {
  switch (id) {
    case kReinforcementResume: return resumeFromReinforcements();
    case kReinforcementAlertButton:
    case kReinforcementStandardButton:
    case kReinforcementArrivingButton:
      applyReinforcementView(static_cast<int16_t>(id - kReinforcementAlertButton + kReinforcementViewAlert));
      return kAnswerFrameworkAction;
    case kReinforcementBoxArea: return performPendingReinforcementAction();
    case kReinforcementShiftBack: return shiftReinforcementPage(-1);
    case kReinforcementShiftForward: return shiftReinforcementPage(1);
    case kReinforcementFormationButton: return toggleReinforcementFormationDisplay();
    default: return kAnswerFrameworkAction;
  }
}

bool isReinforcementScreenOpen() { return isCurrentScreen(reinforcementControls); }

// Turns the event's position into layout coordinates and looks it up in a placement made with the
// same arguments as the drawn one, so slots under the pointer match the picture. Right of the box
// area the hover stays empty and the normal pointer returns.
void clickReinforcementMap(InputEvent& event) {
  ReinforcementScreenState& state = reinforcementScreenState();
  const ReinforcementHover previous = state.hover;
  state.hover = ReinforcementHover{};
  const int32_t x = event.x - state.offsetX;
  const int32_t y = event.y - state.offsetY;
  if (x > kReinforcementBoxAreaRight) {
    setCursorShape(kReinforcementNormalPointer);
    return;
  }
  const ReinforcementPlacement placement =
      placeReinforcementUnits(state.side, state.view, state.page, state.selectedOma);
  state.hover = findReinforcementHover(state, placement, x, y);
  // The pointer's frames are drawn again only when what they show changes.
  const ReinforcementHover& hover = state.hover;
  // The OMA and the slot are left out of the comparison: a change in them alone is already stored
  // in the state for the next press.
  if (hover.action == previous.action && hover.mark == previous.mark && hover.number == previous.number &&
      hover.unit == previous.unit) {
    return;
  }
  showReinforcementPointer(state);
}

}  // namespace vostrel
