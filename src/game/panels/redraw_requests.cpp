#include "game/panels/redraw_requests.h"

#include <algorithm>

#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_request_ids.h"
#include "rules/computer_opponent_services.h"

namespace vostrel {

PanelRefreshState& panelRefreshState() {
  static PanelRefreshState state;
  return state;
}

void requestPanelRedraw(int16_t id, int16_t value) {
  if (id < kFirstRedrawRequest || id > kLastRedrawRequest) return;
  int16_t& word = requestWord(panelRefreshState(), id);
  // A request for the whole map window is never lowered to its dirty hexes
  // before the refresh serves it; every other request is withdrawn by 0.
  word = id == kMapWindowRequest ? std::max(word, value) : value;
}

int16_t pendingRedrawRequest(int16_t id) {
  if (id < kFirstRedrawRequest || id > kLastRedrawRequest) return 0;
  return requestWord(panelRefreshState(), id);
}

void requestAllPanelsRedraw() {
  for (const int16_t id : {kPlacementPanelRequest, kTransportCountsRequest, kReplacementButtonRequest, kTopBarRequest,
                           kMapShownRequest, kStackPanelSlotsRequest, kOverviewMapRequest}) {
    requestPanelRedraw(id, 1);
  }
  // The computer's moves show the hex view panel as they happen.
  if (computerOpponent().isComputerMoving() == 0) requestPanelRedraw(kHexViewPanelRequest, 1);
  requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
}

void setGameScreenMode(int16_t mode) { panelRefreshState().screenMode = mode; }

int16_t gameScreenMode() { return panelRefreshState().screenMode; }

}  // namespace vostrel
