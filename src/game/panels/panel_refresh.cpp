#include "data/game_database.h"
#include "game/battle/battle_panel.h"
#include "game/overview/overview_map.h"
#include "game/panels/formation/formation_panel.h"
#include "game/panels/stack/hex_stack_panel.h"
#include "game/panels/stack/hex_view_panel.h"
#include "game/panels/command_bar/hexside_buttons.h"
#include "game/panels/command_bar/hexside_marks.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/placement/placement_panel_view.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar.h"
#include "game/panels/transport/transport_counts.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_state.h"
#include "game/view/map_viewport.h"
#include "game/view/map_window_redraw.h"
#include "gfx/system/ready_graphics.h"
#include "rules/battles/battle_setup.h"
#include "ui/services/front_end_screen_services.h"

// The tick's service of the redraw requests. Each game screen mode serves
// the requests of the panels it shows, in a fixed order, under one hold of
// the display lock; a request its mode does not serve stays pending until a
// mode that serves it runs.

namespace vostrel {

namespace {

int16_t& request(int16_t id) { return requestWord(panelRefreshState(), id); }

// The map window's request can be served only while the map is on the
// screen, and not while the turn status screen opened from the tab strip
// covers it.
bool isMapRedrawDue() {
  return request(kMapWindowRequest) != 0 && isMapViewActive() != 0 && mainScreenState().turnStatusViewOn == 0;
}

void serveMapRedraw() {
  const int16_t level = request(kMapWindowRequest);
  // Cleared first, so that a request raised while drawing waits for the next tick.
  request(kMapWindowRequest) = 0;
  redrawMapWindow(level >= kMapAllHexesLevel ? kRedrawAllHexes : kRedrawDueHexes, 0);
}

// The map window under its own hold of the display lock, for the modes that
// do not hold it across the whole refresh.
void serveMapRedrawWithOwnLock() {
  if (!isMapRedrawDue()) return;
  const DisplayLock lock(readyGraphicsSystem());
  serveMapRedraw();
}

void serveMapRedrawInRefresh() {
  if (!isMapRedrawDue()) return;
  beginPanelDrawing();
  serveMapRedraw();
}

void serveTopBar() {
  if (request(kTopBarRequest) == 0) return;
  drawTopBar();
  request(kTopBarRequest) = 0;
}

// A panel of the play refresh drawn under the refresh's hold of the lock.
void servePanelRequest(int16_t id, void (*draw)()) {
  if (request(id) == 0) return;
  beginPanelDrawing();
  draw();
  request(id) = 0;
}

void serveOverviewViewBox() {
  if (request(kOverviewViewBoxRequest) == 0) return;
  beginPanelDrawing();
  drawOverviewViewBox(-1, -1, 0);
  request(kOverviewViewBoxRequest) = 0;
}

void refreshDropZoneMode() {
  serveTopBar();
  serveOverviewViewBox();
  serveMapRedrawInRefresh();
}

// A redrawn overview shows its view box at once.
void refreshEditorMode() {
  serveTopBar();
  const bool overviewDue = request(kOverviewMapRequest) != 0;
  if (overviewDue || request(kOverviewViewBoxRequest) != 0) {
    beginPanelDrawing();
    if (overviewDue) redrawOverviewMap();
    drawOverviewViewBox(-1, -1, 0);
  }
  request(kOverviewMapRequest) = 0;
  request(kOverviewViewBoxRequest) = 0;
  serveMapRedrawInRefresh();
}

// The request's value forces the panel to draw its hex again.
void serveHexViewPanel() {
  drawHexViewPanel(request(kHexViewPanelRequest));
  request(kHexViewPanelRequest) = 0;
}

// A replay and the computer's turn show their moves on the map and the hex
// view; the computer's turn also keeps the top bar up to date.
void refreshWatchedMode(bool computerTurn) {
  if (computerTurn) serveTopBar();
  serveMapRedrawWithOwnLock();
  if (request(kHexViewPanelRequest) != 0) serveHexViewPanel();
}

// Every slot of the stack panel is drawn again, whatever it showed.
bool takeStackSlotsRequest(ShownStack& stack) {
  if (request(kStackPanelSlotsRequest) == 0) return false;
  forceShownSlots(stack);
  request(kStackPanelSlotsRequest) = 0;
  return true;
}

// The panels that follow the shown stack: the unit list when its units
// changed, the hex view and the hexside buttons when its hex did, the
// formation panel with the unit list.
void refreshShownStackPanels(ShownStack& stack, bool slotsReset) {
  const bool stackPanelRedrawn = drawHexStackPanel(slotsReset);
  if (request(kHexViewPanelRequest) != 0 || hasShownHexChanged(stack)) {
    // The bridge actions marked around a stack no longer apply once the
    // panels show another hex.
    if (clearHexsideMarks()) requestPanelRedraw(kMapWindowRequest, kMapDirtyHexesLevel);
    if (updateHexsideButtons(&stack.shown)) requestPanelRedraw(kMapWindowRequest, kMapDirtyHexesLevel);
    serveHexViewPanel();
  } else if (stackPanelRedrawn) {
    beginPanelDrawing();
    updateHexsideButtons(&stack.shown);
  }
  if (stackPanelRedrawn && isBattlePanelOpen() == 0) {
    beginPanelDrawing();
    drawFormationPanel();
  }
  markShownStackDrawn(stack);
}

// The reinforcements and turn status screens stand where the stack and unit
// panels are drawn; what those panels owe is drawn once the main screen is back.
bool areShownStackPanelsCovered() {
  const FrontEndScreenServices& screens = frontEndScreens();
  return screens.isReinforcementScreenOpen() || screens.isTurnStatusScreenOpen();
}

void refreshPlayMode() {
  PanelRefreshState& state = panelRefreshState();
  const bool slotsReset = takeStackSlotsRequest(state.stack);
  request(kPlayPanelsRequest) = 0;
  serveTopBar();
  const bool mapShown = isMapViewActive() != 0;
  if (mapShown) request(kMapShownRequest) = 0;
  servePanelRequest(kBattlePanelRequest, drawBattlePanel);
  // The placement strip belongs to the main screen: under the battle panel or
  // another screen its requests wait until the main screen is back.
  if (isMainScreenCurrent()) {
    servePanelRequest(kPlacementPanelRequest, refreshPlacementPanel);
    servePanelRequest(kTransportCountsRequest, drawTransportCounts);
  }
  servePanelRequest(kReplacementButtonRequest, updateReplacementButton);
  serveOverviewViewBox();
  if (!areShownStackPanelsCovered()) refreshShownStackPanels(state.stack, slotsReset);
  if (gameState().currentCountry != gameState().sideDisplayCountry) refreshSideDisplay(0);
  if (mapShown) updateSelectionButtons();
  serveMapRedrawInRefresh();
}

}  // namespace

void beginPanelDrawing() {
  PanelRefreshState& state = panelRefreshState();
  if (state.holdsDisplayLock) return;
  state.lockedGraphics = readyGraphicsSystem();
  if (state.lockedGraphics != nullptr) state.lockedGraphics->qvgsLockDisplay(true);
  state.holdsDisplayLock = true;
}

void endPanelDrawing() {
  PanelRefreshState& state = panelRefreshState();
  if (!state.holdsDisplayLock) return;
  if (state.lockedGraphics != nullptr) state.lockedGraphics->qvgsLockDisplay(false);
  state.lockedGraphics = nullptr;
  state.holdsDisplayLock = false;
}

void refreshGamePanels() {
  switch (panelRefreshState().screenMode) {
    case kScreenModeIdle:
    case kScreenModeCaptures: break;
    // The drop-zone panel and the editor hub draw the map inside the
    // refresh's hold of the lock; a replay and the computer's turn give the
    // map redraw a hold of its own.
    case kScreenModeDropZones: refreshDropZoneMode(); break;
    case kScreenModeEditor: refreshEditorMode(); break;
    case kScreenModeReplay: refreshWatchedMode(false); break;
    case kScreenModeComputerTurn: refreshWatchedMode(true); break;
    default: refreshPlayMode(); break;
  }
  // Also in the modes that draw nothing: a panel that drew on its own since
  // the last tick must not keep the render thread waiting.
  endPanelDrawing();
}

}  // namespace vostrel
