/*
 * Works out which part of the current cursor frame is on the screen and where it goes. It reads
 * the cursor state without changing it.
 */
#include <algorithm>

#include "gfx/cursor/cursor_state.h"

namespace vostrel {

CursorPlacement placeCursor(const CursorState& cursor, int32_t pointerX, int32_t pointerY, int32_t screenWidth,
                            int32_t screenHeight) {
  // The sums are done in 64 bits, so a pointer near the int32_t limits cannot overflow when the
  // hot spot is taken off.
  int64_t x = int64_t{pointerX} - cursor.hotX;
  int64_t y = int64_t{pointerY} - cursor.hotY;
  int64_t sourceX = cursor.frameX;
  int64_t sourceY = cursor.frameY;
  int64_t width = cursor.shapeWidth;
  int64_t height = cursor.shapeHeight;
  // With x = -5 and width 32 the source moves 5 columns right and 27 columns remain at x = 0. A
  // frame wholly off the left ends with a width of 0 or less, which callers must treat as empty.
  if (x < 0) {
    sourceX -= x;
    width += x;
    x = 0;
  }
  if (y < 0) {
    sourceY -= y;
    height += y;
    y = 0;
  }
  // A pointer past the right or bottom edge leaves an empty rectangle there.
  x = std::min<int64_t>(x, screenWidth);
  y = std::min<int64_t>(y, screenHeight);
  if (x + width >= screenWidth) width = screenWidth - x;
  if (y + height >= screenHeight) height = screenHeight - y;
  CursorPlacement placement;
  placement.rect = {static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(x + width),
                    static_cast<int32_t>(y + height)};
  placement.sourceX = static_cast<int32_t>(std::min<int64_t>(sourceX, INT32_MAX));
  placement.sourceY = static_cast<int32_t>(std::min<int64_t>(sourceY, INT32_MAX));
  return placement;
}

}  // namespace vostrel
