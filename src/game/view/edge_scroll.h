#pragma once

#include <cstdint>

namespace vostrel {

// Moves the view a hex towards the screen edge the pointer touches.
// 1 when the pointer was at an edge and a step was asked for.
int16_t edgeScroll();

struct ScrollTarget {
  int16_t column = 0;
  int16_t row = 0;
};

// An origin limited to the part of the map the view may be scrolled over:
// columns 0 to map columns - V and rows 0 to map rows - H + 1, so that the
// last row can show whole above the window's lower edge. On a map smaller
// than the window the limit is negative and wins; scrolling then stops at 0.
ScrollTarget limitToScrollRange(int column, int row);

}  // namespace vostrel
