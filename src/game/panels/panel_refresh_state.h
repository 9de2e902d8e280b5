#pragma once

#include <array>
#include <cstdint>

#include "game/panels/redraw_requests.h"
#include "game/panels/stack/shown_stack.h"

namespace vostrel {

class GraphicsSystem;

// Everything the per-tick refresh keeps between ticks. It lives for the run:
// a new game does not reset it, the loader asks for everything instead.
struct PanelRefreshState {
  std::array<int16_t, kLastRedrawRequest> requests{};  // request id - 1
  int16_t screenMode = kScreenModeIdle;
  ShownStack stack;
  // The display lock is taken at most once per refresh; `lockedGraphics` is
  // the system it was taken on (null when none was ready), so the release
  // goes to the same one.
  bool holdsDisplayLock = false;
  GraphicsSystem* lockedGraphics = nullptr;
};

PanelRefreshState& panelRefreshState();

// The word of a request id that the caller has checked to be 1-16.
inline int16_t& requestWord(PanelRefreshState& state, int16_t id) { return state.requests[id - kFirstRedrawRequest]; }

// Lets the refresh's display lock go when it holds it.
void endPanelDrawing();

}  // namespace vostrel
