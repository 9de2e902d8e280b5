/*
 * Checks how a cursor frame is placed around its hot spot and cut to a 1024 by 768 screen, with
 * the source position moving by as much as is cut off the left or top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/cursor/cursor_state.h"

using namespace vostrel;

TEST(CursorPlacement, TheFrameIsCutToTheScreenAndItsSourceMovesAlong) {
  CursorState cursor;
  cursor.hotX = 4;
  cursor.hotY = 6;
  cursor.shapeWidth = 16;
  cursor.shapeHeight = 20;
  cursor.frameX = 32;
  cursor.frameY = 8;
  struct Case {
    std::string name;
    int32_t pointerX;
    int32_t pointerY;
    PictureRect rect;
    int32_t sourceX;
    int32_t sourceY;
  };
  // Near the corner the frame would start at (1 - 4, 2 - 6) = (-3, -4), so the source moves from
  // (32, 8) to (35, 12). Cuts at the right or bottom leave the source alone. A frame wholly
  // outside gives no width: past the right edge both sides are 1024, and far to the left the right
  // side, -38, even lies below the left side, 0.
  const std::vector<Case> cases = {
      {"inside", 100, 200, {96, 194, 112, 214}, 32, 8},
      {"near the top-left corner", 1, 2, {0, 0, 13, 16}, 35, 12},
      {"at the right and bottom edges", 1020, 760, {1016, 754, 1024, 768}, 32, 8},
      {"past the right edge", 1100, 100, {1024, 94, 1024, 114}, 32, 8},
      {"far left of the screen", -50, 100, {0, 94, -38, 114}, 86, 8},
  };
  for (const Case& c : cases) {
    const CursorPlacement placement = placeCursor(cursor, c.pointerX, c.pointerY, 1024, 768);
    EXPECT_EQ(placement.rect.left, c.rect.left) << c.name;
    EXPECT_EQ(placement.rect.top, c.rect.top) << c.name;
    EXPECT_EQ(placement.rect.right, c.rect.right) << c.name;
    EXPECT_EQ(placement.rect.bottom, c.rect.bottom) << c.name;
    EXPECT_EQ(placement.sourceX, c.sourceX) << c.name;
    EXPECT_EQ(placement.sourceY, c.sourceY) << c.name;
  }
}
