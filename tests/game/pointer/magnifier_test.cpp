#include <gtest/gtest.h>

#include "game/pointer/map_pointer.h"
#include "game/pointer/pointer_fixture.h"
#include "game/view/map_view_state.h"

namespace vostrel::test {
namespace {

class MagnifierTest : public PointerTest {
protected:
  static void turnWheel(int32_t type, int turns) {
    for (int turn = 0; turn < turns; ++turn) {
      InputEvent event;
      event.type = type;
      event.x = 400;
      event.y = 300;
      magnifierPointerEvent(event, 1);
    }
  }
  static void pointAt(int32_t x, int32_t y, int16_t force) {
    InputEvent event;
    event.type = kEventMove;
    event.x = x;
    event.y = y;
    magnifierPointerEvent(event, force);
  }
  ColourTriple lensColour(int32_t x, int32_t y) {
    ColourTriple colour;
    EXPECT_TRUE(graphics().qvgsGetPixelColor(34, x, y, colour));
    return colour;
  }
  static bool same(const ColourTriple& colour, uint8_t red, uint8_t green, uint8_t blue) {
    return colour.red == red && colour.green == green && colour.blue == blue;
  }
};

TEST_F(MagnifierTest, TheWheelZoomsBetween150And500InStepsOf10) {
  showShape(25);
  struct Case {
    int32_t type;
    int turns;
    int16_t zoom;
  };
  for (const Case& test : {Case{kEventWheelAway, 1, 210}, Case{kEventWheelAway, 40, 500},
                           Case{kEventWheelToward, 1, 490}, Case{kEventWheelToward, 3, 460},
                           Case{kEventWheelToward, 40, 150}, Case{kEventWheelAway, 2, 170}}) {
    turnWheel(test.type, test.turns);
    EXPECT_EQ(mapViewState().magnifierZoom, test.zoom) << test.type << " x " << test.turns;
    EXPECT_EQ(mapViewState().lastMagnifierX, -1);
  }
}

TEST_F(MagnifierTest, TheWheelLeavesTheZoomWhenThePointerIsNoMagnifier) {
  turnWheel(kEventWheelAway, 3);
  EXPECT_EQ(mapViewState().magnifierZoom, 200);
}

// At 200 percent the lens shows the 155-pixel square round the point, twice
// as large, inside its frame; outside the frame's ring the pointer is clear.
TEST_F(MagnifierTest, TheLensEnlargesTheScreenUnderThePoint) {
  const DisplayLock lock(&graphics());
  graphics().qvgsFillRectRgb(kBackBufferPicture, 0, 0, 1024, 768, 0, 0, 255);
  graphics().qvgsFillRectRgb(kBackBufferPicture, 400, 300, 100, 100, 255, 0, 0);
  pointAt(450, 350, 1);
  EXPECT_TRUE(same(lensColour(155, 155), 31, 0, 0));
  EXPECT_TRUE(same(lensColour(155 + 2 * 45, 155), 31, 0, 0));
  EXPECT_TRUE(same(lensColour(155 + 2 * 55, 155), 0, 0, 31));
  EXPECT_TRUE(same(lensColour(0, 0), 31, 0, 31));
  EXPECT_FALSE(same(lensColour(155, 1), 0, 0, 31));  // the ring

  // The same point again changes nothing without force.
  graphics().qvgsFillRectRgb(kBackBufferPicture, 400, 300, 100, 100, 0, 255, 0);
  pointAt(450, 350, 0);
  EXPECT_TRUE(same(lensColour(155, 155), 31, 0, 0));
  pointAt(450, 350, 1);
  EXPECT_TRUE(same(lensColour(155, 155), 0, 31, 0));
}

// Near the left edge only the part of the square on the screen is enlarged,
// against the lens's right side.
TEST_F(MagnifierTest, AtTheScreenEdgeTheEnlargementKeepsToTheLensFarSide) {
  const DisplayLock lock(&graphics());
  graphics().qvgsFillRectRgb(kBackBufferPicture, 0, 0, 1024, 768, 0, 255, 0);
  graphics().qvgsFillRectRgb(kBackBufferPicture, 0, 0, 50, 768, 0, 0, 255);
  pointAt(10, 300, 1);
  // 155 / 2 = 77 pixels left of x = 10 are cut: 88 remain, 176 wide from x = 135.
  EXPECT_TRUE(same(lensColour(135 + 2 * 32, 155), 0, 0, 31));
  EXPECT_TRUE(same(lensColour(135 + 2 * 57, 155), 0, 31, 0));
}

}  // namespace
}  // namespace vostrel::test
