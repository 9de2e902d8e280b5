/*
 * Runs a table of rectangles through both clipping functions, which change their arguments in
 * place. The blit version also shifts the source corner by whatever was cut from the left and top;
 * the plain one must give the same rectangle without it.
 */
#include "gfx/rect_clipping.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace vostrel;

TEST(RectClipping, CutsToTheBoundsAndMovesTheSource) {
  struct ClipCase {
    std::string name;
    std::array<int32_t, 6> in;  // x, y, w, h, sx, sy
    std::array<int32_t, 6> out;
  };
  // Bounds (10, 20, 100, 50).
  const std::vector<ClipCase> cases = {
      {"inside", {20, 30, 10, 10, 5, 6}, {20, 30, 10, 10, 5, 6}},
      {"left and top cut", {4, 15, 20, 20, 0, 0}, {10, 20, 14, 15, 6, 5}},
      {"right and bottom cut", {100, 60, 30, 30, 1, 2}, {100, 60, 10, 10, 1, 2}},
      {"larger on all sides", {0, 0, 200, 200, 0, 0}, {10, 20, 100, 50, 10, 20}},
      {"wholly outside goes negative", {200, 30, 10, 10, 0, 0}, {200, 30, -90, 10, 0, 0}},
      // Sums past 32 bits saturate instead of wrapping into a visible rectangle.
      {"largest corner and size",
       {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 0, 0},
       {INT32_MAX, INT32_MAX, 110 - INT32_MAX, 70 - INT32_MAX, 0, 0}},
      {"smallest corner",
       {INT32_MIN, INT32_MIN, INT32_MAX, 10, INT32_MAX, 0},
       {10, 20, -11, INT32_MIN, INT32_MAX, INT32_MAX}},
  };
  for (const ClipCase& c : cases) {
    // Binds a copy, so the input is intact for the second call. In the left and top case, 4 is 6
    // short of 10 and 15 is 5 short of 20, so the size drops to 14 by 15 and the source moves to
    // (6, 5).
    auto [x, y, w, h, sx, sy] = c.in;
    qvgsClipBlitToRect(10, 20, 100, 50, x, y, w, h, sx, sy);
    EXPECT_EQ((std::array<int32_t, 6>{x, y, w, h, sx, sy}), c.out) << c.name;
    auto [px, py, pw, ph, unusedX, unusedY] = c.in;
    qvgsClipToRect(10, 20, 100, 50, px, py, pw, ph);
    EXPECT_EQ((std::array<int32_t, 4>{px, py, pw, ph}),
              (std::array<int32_t, 4>{c.out[0], c.out[1], c.out[2], c.out[3]}))
        << c.name;
  }
}
