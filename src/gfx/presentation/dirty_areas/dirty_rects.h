#pragma once

#include <array>
#include <cstdint>

#include "gfx/presentation/dirty_areas/rect_geometry.h"

namespace vostrel {

inline constexpr int32_t kMaxDirtyRects = 64;

// A screen area to present at the next frame; an entry of width 0 or less is
// empty and may be reused.
using DirtyRect = PixelRect;

// What changed on the screen since the last presented frame.
struct DirtyList {
  std::array<DirtyRect, kMaxDirtyRects> dirtyRects{};
  int32_t dirtyCount = 0;
  uint8_t fullRepaint = 0;  // the next frame presents the whole screen
};

// Adds a rectangle, unclipped. One that an entry contains adds nothing; one
// that contains entries takes the place of the first and empties the others.
// When the list is full the whole screen will be presented instead.
void addDirtyRect(DirtyList& list, const DirtyRect& rect);

}  // namespace vostrel
