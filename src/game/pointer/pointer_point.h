#pragma once

#include <cstdint>

#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
#include "ui/input/input_event.h"

namespace vostrel {

// An event's point relative to the map window's top-left corner.
struct MapWindowPoint {
  int16_t x = 0;
  int16_t y = 0;
};

inline MapWindowPoint mapWindowPoint(const InputEvent& event) {
  const MapViewLayout& layout = mapViewLayout();
  return {static_cast<int16_t>(event.x - layout.windowLeft), static_cast<int16_t>(event.y - layout.windowTop)};
}

// Right of or below the window: the side bar and the panels under the map.
inline bool liesBeyondMapWindow(const MapWindowPoint& point) {
  const MapViewLayout& layout = mapViewLayout();
  return point.x >= layout.windowWidth || point.y >= layout.windowHeight;
}

inline MapPointHex hexUnderEvent(const InputEvent& event, bool unclamped) {
  const MapWindowPoint point = mapWindowPoint(event);
  return mapPixelToHex(point.x, point.y, unclamped);
}

inline bool isCtrlHeld(const InputEvent& event) { return (event.flags & kEventFlagCtrl) != 0; }

// Asks for the pointer's shape. It shows from the next frame on, so the last
// shape asked for within a frame wins, and asking for the one shown changes
// nothing.
inline void showPointerShape(int32_t shape) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr) graphics->qvgsSetCursor(shape);
}

// The shape the pointer shows; -1 without a graphics system.
inline int32_t currentPointerShape() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  return graphics != nullptr ? graphics->qvgsGetCursor() : -1;
}

}  // namespace vostrel
