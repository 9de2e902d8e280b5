/*
 * Runs the turn status screen: opens it, paints it once, then answers its buttons and clicks on
 * the list. One static state holds the list position, the view and which rows have a picture, and
 * the handlers share it. openTurnStatusScreen places the list and registers the callbacks, and the
 * first draw fills the screen. After that a changed selection repaints through redrawTurnSelection
 * and a changed view through switchTurnStatusView. Leaving takes a request to the screen services
 * and the answer kAnswerScreenClosed.
 */
#include "screens/turn_status/turn_status_screen.h"

#include "data/game_database.h"
#include "game/screen/game_pictures.h"
#include "game/screen/main_screen_state.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
#include "rules/screen_services.h"
#include "rules/turns/turn_sequence.h"
#include "screens/turn_info/turn_info_screen.h"
#include "screens/turn_status/turn_status_cells.h"
#include "screens/turn_status/turn_status_drawing.h"
#include "shell/screens/screen_backgrounds.h"
#include "shell/screens/screen_switching.h"
#include "ui/control_table/control_layout.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/command_areas.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kTurnStatusButtonsEntry = "ButtonsReplay.bmp";
constexpr int16_t kTurnStatusMapScreen = 102;
constexpr int16_t kTurnStatusClearScreen = 1;
// The area the view buttons draw over: the reduced map or the status page.
constexpr int32_t kTurnStatusViewWidth = 795;
// The width ends short of the list area at x 797, so switching the view leaves the list's pixels
// alone.
constexpr int32_t kTurnStatusViewHeight = 696;
// The rows of the list as the pointer finds them.
constexpr int32_t kTurnStatusRowsTop = 230;
constexpr int32_t kTurnStatusRowPitch = 40;

char turnStatusResumeCaption[] = "Resume";

// The buttons' pictures stand side by side at y 1, 28 pixels apart from x 20 on: 20, 48, 76, 104,
// 132.
constexpr ControlRecord turnStatusPictureButton(int16_t id, int16_t x, int16_t y, int16_t cellX) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = 27, .h = 27, .cellX = cellX, .cellY = 1};
}

// The button frame picture's column of frames 166 pixels wide; its first
// column holds frames 226 wide, of which a narrower button would show the
// left part only.
constexpr int16_t kTurnStatusNarrowFrameColumn = 852;

// The empty record at the end closes the table. The table also identifies the screen in
// isTurnStatusScreenOpen.
ControlRecord turnStatusControls[] = {
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    {.kind = kControlCaptionedButton,
     .id = kTurnStatusResume,
     .x = 858,
     .y = 80,
     .w = 166,
     .h = 44,
     // The frames 166 wide, so that the button has its right rim.
     .cellX = kTurnStatusNarrowFrameColumn,
     .cellY = 1,
     .caption = turnStatusResumeCaption},
    turnStatusPictureButton(kTurnStatusPreviousTurn, 805, 200, 20),
    turnStatusPictureButton(kTurnStatusShowStatusPage, 251, 714, 48),
    turnStatusPictureButton(kTurnStatusShowMap, 384, 714, 76),
    turnStatusPictureButton(kTurnStatusShowPicture, 516, 714, 104),
    turnStatusPictureButton(kTurnStatusNextTurn, 805, 711, 132),
    {.kind = kControlCommandArea, .id = kTurnStatusListArea, .x = 797, .y = 230, .w = 224, .h = 478},
    ControlRecord{},
};

struct TurnStatusOrigin {
  int32_t dx = 0;
  int32_t dy = 0;
};

TurnStatusOrigin turnStatusLayoutOrigin() {
  int16_t dx = 0;
  int16_t dy = 0;
  centringOffset(dx, dy);
  return {dx, dy};
}

void presentTurnStatusArea(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t width, int32_t height) {
  const TurnStatusOrigin origin = turnStatusLayoutOrigin();
  graphics.qvgsInvalidateRect(x + origin.dx, y + origin.dy, width, height);
}

// The list and the combat markers follow the selection.
void redrawTurnSelection() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  TurnStatusState& state = turnStatusState();
  const TurnStatusOrigin origin = turnStatusLayoutOrigin();
  const DisplayLock lock(graphics);
  clearTurnListArea(*graphics, origin.dx, origin.dy);
  drawTurnList(*graphics, state, origin.dx, origin.dy);
  // The markers clear the map area's foreground first, which would erase the status page if they
  // were drawn in that view.
  if (state.view == kTurnStatusMapView) drawTurnCombatMarkers(*graphics, state, origin.dx, origin.dy);
  presentTurnStatusArea(*graphics, 0, 0, 1024, 768);
}

// The view's area starts again from the screen's own background.
void switchTurnStatusView(int16_t view) {
  TurnStatusState& state = turnStatusState();
  // Stored before the graphics check, so the view is remembered even when nothing can be drawn.
  state.view = view;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // The status page darkens the background, so it is loaded afresh before the map is reduced into
  // it; otherwise going back to the map would show it dark.
  loadScreenBackground(kStatusBackground, true);
  const TurnStatusOrigin origin = turnStatusLayoutOrigin();
  const DisplayLock lock(graphics);
  graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, origin.dx, origin.dy, kTurnStatusViewWidth,
                         kTurnStatusViewHeight, 0);
  drawTurnStatusMap(state, origin.dx, origin.dy);
  if (view == kTurnStatusPageView) {
    drawTurnStatusPage(*graphics, origin.dx, origin.dy);
  } else {
    drawTurnCombatMarkers(*graphics, state, origin.dx, origin.dy);
  }
  presentTurnStatusArea(*graphics, 0, 0, 1024, 768);
}

int16_t resumeFromTurnStatus() {
  applyMapPictureSet();
  screenServices().requestScreen(kTurnStatusMapScreen);
  mainScreenState().turnStatusViewOn = 0;
  return kAnswerScreenClosed;
}

int16_t showTurnBriefingPicture() {
  const TurnStatusState& state = turnStatusState();
  // The row's flag comes from the last drawTurnList. Without a picture the screen stays open and
  // the press counts as handled.
  if (!state.rowHasPicture[static_cast<size_t>(state.list.selectedRow)]) return kAnswerHandled;
  setTurnInfoTurn(state.list.selectedTurn);
  setBriefingTurn(state.list.selectedTurn);
  screenServices().requestScreen(kTurnInformationScreen);
  return kAnswerScreenClosed;
}

int16_t stepTurnStatusSelection(int16_t step) {
  // At turn 1 a step back, and at the last turn a step on, is refused and nothing is redrawn.
  if (stepSelectedTurn(turnStatusState().list, step, gameState().lastTurn)) redrawTurnSelection();
  return kAnswerHandled;
}

void clickTurnStatusList(int16_t, InputEvent& event) {
  TurnStatusState& state = turnStatusState();
  // The selection stays fixed while the page covers the map, as the step buttons are disabled then
  // too.
  if (state.view == kTurnStatusPageView) return;
  const int32_t y = event.y - turnStatusLayoutOrigin().dy - kTurnStatusRowsTop;
  // Integer division rounds towards zero, so a y of -1 would give row 0 and select the top row. A
  // y of 125 gives 125 / 40 = row 3; rows past the twelfth are refused by selectTurnRow.
  if (y < 0) return;
  if (selectTurnRow(state.list, y / kTurnStatusRowPitch, gameState().lastTurn)) redrawTurnSelection();
}

bool isSelectedTurnPictured(const TurnStatusState& state) {
  const int16_t row = state.list.selectedRow;
  return row >= 0 && row < kTurnListRows && state.rowHasPicture[static_cast<size_t>(row)];
}

}  // namespace

TurnStatusState& turnStatusState() {
  static TurnStatusState state;
  return state;
}

void resetTurnStatusScreen() { turnStatusState() = TurnStatusState{}; }

void openTurnStatusScreen(int16_t pageFlag) {
  TurnStatusState& state = turnStatusState();
  const GameState& game = gameState();
  // Lets the next drawTurnStatusScreen paint. The view is not reset, so the screen comes back in
  // the one it last had.
  state.drawn = 0;
  // With the flag set but the list not yet placed, firstListedTurn is -1 and the list still goes
  // to the current turn.
  if (!keepsTurnList(state.list, pageFlag != 0, game.lastTurn)) placeTurnListAtTurn(state.list, game.turn);
  setMapShown(0);
  if (!loadGamePicture(kTurnStatusButtonsPicture, kTurnStatusButtonsEntry)) return;
  layoutControls(turnStatusControls, kLayoutCentred);
  selectControlLayout(turnStatusControls);
  setCommandAreaHandler(kTurnStatusListArea, kTurnStatusListArea, clickTurnStatusList);
  openScreen(turnStatusControls, kTurnStatusButtonsPicture, drawTurnStatusScreen, handleTurnStatusCommand,
             queryTurnStatusControlState, kTurnStatusClearScreen);
}

void openTurnStatusScreenNumber(int16_t screen) { openTurnStatusScreen(screen == kTurnStatusReturnScreen ? 1 : 0); }

bool isTurnStatusScreenOpen() { return isCurrentScreen(turnStatusControls); }

void drawTurnStatusScreen() {
  TurnStatusState& state = turnStatusState();
  // Repeated calls after the first do nothing until the screen is opened again.
  if (state.drawn != 0) return;
  state.drawn = 1;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const TurnStatusOrigin origin = turnStatusLayoutOrigin();
  const DisplayLock lock(graphics);
  drawTurnListHeaders(*graphics, origin.dx, origin.dy);
  // Also records the rows with pictures, which the picture button's state depends on.
  drawTurnList(*graphics, state, origin.dx, origin.dy);
  drawTurnStatusMap(state, origin.dx, origin.dy);
  drawTurnCombatMarkers(*graphics, state, origin.dx, origin.dy);
  // Last, since it covers the map and the markers.
  if (state.view == kTurnStatusPageView) drawTurnStatusPage(*graphics, origin.dx, origin.dy);
}

int16_t queryTurnStatusControlState(int16_t id) {
  const TurnStatusState& state = turnStatusState();
  const bool onPage = state.view == kTurnStatusPageView;
  const auto enabledUnless = [](bool disabled) { return disabled ? kControlStateDisabled : kControlStateNormal; };
  switch (id) {
    case kTurnStatusResume: return kControlStateNormal;
    // Stepping is off on the page and at the ends: with 30 turns, selecting 30 disables the next
    // button and selecting 1 the previous one.
    case kTurnStatusPreviousTurn: return enabledUnless(onPage || state.list.selectedTurn <= 1);
    case kTurnStatusShowStatusPage: return enabledUnless(onPage);
    case kTurnStatusShowMap: return enabledUnless(!onPage);
    case kTurnStatusShowPicture: return enabledUnless(!isSelectedTurnPictured(state));
    case kTurnStatusNextTurn: return enabledUnless(onPage || state.list.selectedTurn >= gameState().lastTurn);
    default: return kNoStateWish;
  }
}

int16_t handleTurnStatusCommand(int16_t id, int16_t /*modifier*/) {
  switch (id) {
    case kTurnStatusResume: return resumeFromTurnStatus();
    case kTurnStatusPreviousTurn: return stepTurnStatusSelection(-1);
    case kTurnStatusNextTurn: return stepTurnStatusSelection(1);
    case kTurnStatusShowStatusPage: switchTurnStatusView(kTurnStatusPageView); return kAnswerHandled;
    case kTurnStatusShowMap: switchTurnStatusView(kTurnStatusMapView); return kAnswerHandled;
    case kTurnStatusShowPicture: return showTurnBriefingPicture();
    // The minimise and exit buttons have no case here and fall to the framework.
    default: return kAnswerFrameworkAction;
  }
}

}  // namespace vostrel
