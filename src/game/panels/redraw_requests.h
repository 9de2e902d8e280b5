#pragma once

#include <cstdint>

#include "rules/game_panel_services.h"

namespace vostrel {

struct StackMoveRecord;

// Nothing that changes the game draws the game screen itself: it sets a
// numbered redraw request, and the tick serves the pending ones in the
// order of the game screen mode.
inline constexpr int16_t kFirstRedrawRequest = 1;
inline constexpr int16_t kLastRedrawRequest = 16;

void requestPanelRedraw(int16_t id, int16_t value);
// The value pending for a request id; 0 for an id outside 1-16.
int16_t pendingRedrawRequest(int16_t id);
void requestAllPanelsRedraw();

// One of the kScreenMode* values; any other serves as play on the map does.
void setGameScreenMode(int16_t mode);
int16_t gameScreenMode();
// The stack the side panels show; null shows the empty stack.
void setPanelStackMove(const StackMoveRecord* record);
// Takes the display lock for the rest of this refresh, once.
void beginPanelDrawing();
// The tick's service of the pending requests.
void refreshGamePanels();

}  // namespace vostrel
