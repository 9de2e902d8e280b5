/*
 * Creates overlays of each kind over a back buffer of one known colour, lets a flip compose and
 * present them, and reads single pixels back. The pixels are chosen on both sides of an edge, so
 * that an area one pixel too large or too small fails. Fades and animations go by the clock, which
 * a test sets before it asks for the next frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/system/graphics_errors.h"
#include "support/graphics/presentation_fixture.h"

using namespace vostrel;
using test::kStartTime;
using test::PresentationTest;

namespace {

// Not black, so a pixel painted black can be told from one that was left alone.
constexpr uint16_t kUntouched = 0x0841;

struct DrawCall {
  int32_t destination;
  int32_t x;
  int32_t y;
  PixelRect part;
  int32_t value;
};

// Global because the drawing function is a plain function with no test object to write to. SetUp
// empties it, or calls from an earlier test would be counted.
std::vector<DrawCall> drawCalls;

void recordDrawing(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                   int32_t partH, int32_t value, GraphicsSystem& /*graphics*/) {
  drawCalls.push_back({destination, x, y, {partX, partY, partW, partH}, value});
}

OverlayAttributes fill(uint8_t red, uint8_t green, uint8_t blue) {
  OverlayAttributes attributes;
  attributes.kind = kOverlayFill;
  attributes.p1 = red;
  attributes.p2 = green;
  attributes.p3 = blue;
  return attributes;
}

class CompositionTest : public PresentationTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(startPresentation());
    drawCalls.clear();
    fillBackBuffer(0, 0, 1024, 768, kUntouched);
  }

  int32_t create(const PixelRect& rect, const OverlayAttributes& attributes, int32_t z = 0, bool transparent = false) {
    return graphics_.qvgsCreateOverlay(rect.x, rect.y, rect.w, rect.h, transparent, z, true, attributes, 0, 0, 0, 0);
  }

  // Composes and presents one frame.
  void frame() { graphics_.qvgsFlip(false, true, true); }
};

TEST_F(CompositionTest, OverlaysAreDrawnOnlyUnderTheDirtyAreas) {
  create({100, 100, 50, 50}, fill(255, 0, 0));
  frame();
  const uint16_t red = pixel(0xFF0000);
  EXPECT_EQ(backPixel(100, 100), red);
  EXPECT_EQ(backPixel(149, 149), red);
  EXPECT_EQ(backPixel(150, 149), kUntouched);
  EXPECT_EQ(frontPixel(120, 120), red);

  // Wipes the overlay from the back buffer without marking anything, so red can return only where
  // the next frame really draws.
  fillBackBuffer(100, 100, 50, 50, kUntouched);
  graphics_.qvgsInvalidateRect(90, 110, 15, 5);
  frame();
  // The marked area covers columns 90 to 104 and rows 110 to 114, the overlay starts at column
  // 100: only columns 100 to 104 are redrawn. Column 90 is marked but has no overlay above it.
  EXPECT_EQ(backPixel(100, 110), red);
  EXPECT_EQ(backPixel(104, 114), red);
  EXPECT_EQ(backPixel(105, 110), kUntouched);
  EXPECT_EQ(backPixel(100, 115), kUntouched);
  EXPECT_EQ(backPixel(90, 110), kUntouched);
}

TEST_F(CompositionTest, OfTwoOverlaysOfEqualZTheLaterIsOnTop) {
  create({0, 0, 20, 20}, fill(255, 0, 0), 4);
  create({10, 10, 20, 20}, fill(0, 0, 255), 4);
  // Created last but with a lower z, so it stays beneath both others.
  create({15, 15, 20, 20}, fill(0, 255, 0), 3);
  frame();
  EXPECT_EQ(backPixel(5, 5), pixel(0xFF0000));
  // All three overlays cover (15, 15), where the later of the two with z 4 wins. (32, 32) lies
  // past the blue one, which ends at 29, so the green one shows there.
  EXPECT_EQ(backPixel(15, 15), pixel(0x0000FF));
  EXPECT_EQ(backPixel(32, 32), pixel(0x00FF00));
}

TEST_F(CompositionTest, AGlidedOpaqueOverlayHidesWhatLiesBeneathItsNewPlace) {
  OverlayAttributes drawing;
  drawing.kind = kOverlayDrawing;
  drawing.drawFunction = recordDrawing;
  drawing.p2 = 42;
  // Starts at (0, 0), so the part handed to the drawing function reads the same in overlay and in
  // screen coordinates.
  create({0, 0, 400, 100}, drawing, 0);
  const int32_t top = create({200, 0, 50, 50}, fill(255, 0, 0), 1);
  frame();
  ASSERT_FALSE(drawCalls.empty());
  EXPECT_EQ(drawCalls[0].destination, kBackBufferPicture);
  EXPECT_EQ(drawCalls[0].value, 42);

  // Drops the calls of the first frame, leaving only what the move makes necessary.
  drawCalls.clear();
  graphics_.qvgsGlideOverlay(top, 20, 20, 40, false);
  frame();
  // The move touches two places, but the old one alone needs the drawing beneath. At the new place
  // the opaque overlay covers everything, so a second call would be wasted work.
  ASSERT_EQ(drawCalls.size(), 1u);
  const PixelRect& uncovered = drawCalls[0].part;
  EXPECT_EQ(uncovered.x, 200);
  EXPECT_EQ(uncovered.y, 0);
  EXPECT_EQ(uncovered.w, 50);
  EXPECT_EQ(uncovered.h, 50);
  EXPECT_EQ(backPixel(20, 20), pixel(0xFF0000));
}

TEST_F(CompositionTest, PictureOverlaysCopyTheirPictureOpaqueOrKeyed) {
  const kit::BmpImage scene = kit::patternedBmp(test::kSceneSide, test::kSceneSide, 24);
  OverlayAttributes picture;
  picture.kind = kOverlayPicture;
  picture.p1 = test::kScenePicture;
  // p2 and p3 are the place in the picture where the copy starts: overlay pixel (0, 0) shows (10,
  // 20), and (15, 15) shows (25, 35).
  picture.p2 = 10;
  picture.p3 = 20;
  create({300, 300, 16, 16}, picture);
  OverlayAttributes cursorPicture;
  cursorPicture.kind = kOverlayPicture;
  cursorPicture.p1 = test::kCursorPicture;
  create({400, 300, 16, 16}, cursorPicture, 0, true);
  frame();
  EXPECT_EQ(backPixel(300, 300), kit::expectedBmpPixel(scene, 10, 20, false));
  EXPECT_EQ(backPixel(315, 315), kit::expectedBmpPixel(scene, 25, 35, false));
  // The corner of the cursor picture has the key colour, so the back buffer shows through; the ink
  // further in is copied.
  EXPECT_EQ(backPixel(400, 300), kUntouched);
  EXPECT_EQ(backPixel(400 + test::kCursorInkFirst, 300 + test::kCursorInkFirst), pixel(test::cursorFrameRgb(0)));
}

TEST_F(CompositionTest, AnAnimationOverlayShowsItsCurrentFrame) {
  const kit::BmpImage scene = kit::patternedBmp(test::kSceneSide, test::kSceneSide, 24);
  OverlayAttributes animated;
  animated.kind = kOverlayAnimation;
  animated.p1 = test::kSceneAnimation;
  create({50, 60, test::kAnimationSide, test::kAnimationSide}, animated);
  frame();
  EXPECT_EQ(backPixel(50, 60), kit::expectedBmpPixel(scene, 0, 0, false));
  // Nothing is marked by hand here: the flip itself finds that the animation has moved on and
  // redraws its area.
  setTime(kStartTime + 101);
  frame();
  EXPECT_EQ(backPixel(50, 60), kit::expectedBmpPixel(scene, test::kAnimationSide, 0, false));
  // (57, 67) is 7 pixels into the overlay both ways, the last pixel of the second frame, which
  // lies to the right of the first in the picture.
  EXPECT_EQ(frontPixel(57, 67), kit::expectedBmpPixel(scene, 2 * test::kAnimationSide - 1, 7, false));
}

TEST_F(CompositionTest, GradientOverlaysShadeFromRowToRow) {
  OverlayAttributes twoColours;
  twoColours.kind = kOverlayGradient;
  twoColours.p1 = 0x101;  // only the low byte counts
  twoColours.p5 = 255;
  twoColours.p6 = 255;
  twoColours.p7 = 255;
  create({0, 0, 3, 4}, twoColours);
  OverlayAttributes threeColours;
  threeColours.kind = kOverlayGradient;
  threeColours.p1 = 0x100;
  threeColours.p2 = 255;
  threeColours.p9 = 255;
  create({10, 0, 3, 4}, threeColours);
  frame();
  // Row k has the shade 255 * k / 4, rounded down: 0, 63, 127 and 191. In 5-6-5 bits 63 becomes 7,
  // 15, 7, which is 0x39E7. The end colour itself is never reached.
  const std::vector<uint16_t> rows = {0x0000, 0x39E7, 0x7BEF, 0xBDF7};
  for (int32_t row = 0; row < 4; ++row) EXPECT_EQ(backPixel(2, row), rows[static_cast<size_t>(row)]) << row;
  // With three colours each half of the height has its own gradient: rows 0 and 1 go from red
  // towards black, rows 2 and 3 from black towards green. Row 3 is half way through the second,
  // 255 / 2 = 127 = 0x7F.
  EXPECT_EQ(backPixel(10, 0), pixel(0xFF0000));
  EXPECT_EQ(backPixel(10, 2), 0);
  EXPECT_EQ(backPixel(10, 3), pixel(0x007F00));
}

TEST_F(CompositionTest, ADissolvingOverlayIsMixedWithWhatLiesBeneath) {
  create({0, 0, 1024, 768}, fill(0, 0, 0), 0);
  const int32_t slot = create({200, 200, 32, 32}, fill(255, 255, 255), 1);
  frame();
  EXPECT_EQ(backPixel(210, 210), 0xFFFF);
  graphics_.qvgsFadeOutOverlay(slot, kFadeDissolveOut, 320, false);
  // 320 ms over 16 steps is 20 ms a step, so this is just past step 8, the middle of the fade.
  setTime(kStartTime + 20 * 8 + 1);
  frame();
  // Half of a full five-bit channel over black is 31 * 8 / 16 = 15, rounded down.
  EXPECT_EQ(backPixel(210, 210), packRgb565(15, 15, 15));
  EXPECT_EQ(frontPixel(231, 231), packRgb565(15, 15, 15));
  // The first pixel past the overlay, which ends at 200 + 32 - 1 = 231; the mixing must not reach
  // it.
  EXPECT_EQ(backPixel(232, 232), 0);
  setTime(kStartTime + 20 * kFadeSteps + 1);
  frame();
  // With the last step done the white overlay is gone and the black one beneath is shown again.
  EXPECT_EQ(backPixel(210, 210), 0);
}

TEST_F(CompositionTest, AShrinkingOverlayIsScaledAboutItsCentre) {
  create({0, 0, 1024, 768}, fill(0, 0, 0), 0);
  const int32_t slot = create({100, 100, 64, 64}, fill(255, 255, 255), 1);
  frame();
  graphics_.qvgsFadeOutOverlay(slot, kFadeShrink, 320, false);
  // Half way, the overlay is inset by a quarter of its size on each side.
  setTime(kStartTime + 20 * 8 + 1);
  frame();
  // A quarter of 64 is 16, so the overlay now covers 116 to 147 both ways. The checks stand on
  // each side of these edges.
  EXPECT_EQ(backPixel(115, 132), 0);
  EXPECT_EQ(backPixel(116, 132), 0xFFFF);
  EXPECT_EQ(backPixel(147, 147), 0xFFFF);
  EXPECT_EQ(backPixel(148, 132), 0);
  EXPECT_EQ(backPixel(132, 115), 0);
}

TEST_F(CompositionTest, ATransparentOverlayGrowingPastTheScreenKeepsItsKey) {
  OverlayAttributes cursorPicture;
  cursorPicture.kind = kOverlayPicture;
  cursorPicture.p1 = test::kCursorPicture;
  // Not made through create, which passes true for the seventh argument; this overlay gets false
  // and comes in by the fade.
  const int32_t slot = graphics_.qvgsCreateOverlay(-8, -8, 16, 16, true, 0, false, cursorPicture, 0, 0, 0, 0);
  graphics_.qvgsFadeInOverlay(slot, kFadeGrow, 320);
  // Half way: the 16 x 16 picture at half size about (0, 0), its left and top
  // halves off the screen.
  setTime(kStartTime + 20 * 8 + 1);
  frame();
  // At half size the picture covers -4 to 3 both ways, so a 4 x 4 corner is on the screen. (3, 3)
  // is still inside it but keyed, and must stay keyed after scaling and clipping; (5, 5) is
  // outside.
  EXPECT_EQ(backPixel(0, 0), pixel(test::cursorFrameRgb(0)));
  EXPECT_EQ(backPixel(2, 2), pixel(test::cursorFrameRgb(0)));
  EXPECT_EQ(backPixel(3, 3), kUntouched);
  EXPECT_EQ(backPixel(5, 5), kUntouched);
}

// The switch to the larger layout pauses, changes the resolution and only
// then remakes its screen-sized picture: a frame presented in between would
// copy the old 1024 x 768 picture over the 1280 x 1024 screen, and fail.
TEST_F(CompositionTest, AResolutionChangeUnderThePausePresentsNothingUntilTheResume) {
  ASSERT_TRUE(graphics_.qvgsUnloadPicture(test::kScenePicture));
  ASSERT_TRUE(graphics_.qvgsCreateBlankPicture(test::kScenePicture, 1024, 768));
  OverlayAttributes screenPicture;
  screenPicture.kind = kOverlayPicture;
  screenPicture.p1 = test::kScenePicture;
  create({0, 0, 1024, 768}, screenPicture, 0, true);
  frame();
  // Makes sure the error is not already set, or the same checks further down would say nothing
  // about the resolution change.
  ASSERT_NE(graphics_.qvgsGetLastError(), kGraphicsErrorBlitFailed);

  graphics_.qvgsPausePresentation(true);
  graphics_.qvgsChangeResolution(1280, 1024);
  EXPECT_NE(graphics_.qvgsGetLastError(), kGraphicsErrorBlitFailed);
  // The picture is remade under the same number, which the overlay goes on using, so the overlay
  // itself need not be created again.
  ASSERT_TRUE(graphics_.qvgsUnloadPicture(test::kScenePicture));
  ASSERT_TRUE(graphics_.qvgsCreateBlankPicture(test::kScenePicture, 1280, 1024));
  graphics_.qvgsFillRectRgb(test::kScenePicture, 0, 0, 1280, 1024, 0, 255, 0);
  graphics_.qvgsPausePresentation(false);

  EXPECT_NE(graphics_.qvgsGetLastError(), kGraphicsErrorBlitFailed);
  // No frame() is needed first, as the resume composes and presents at once. The far corner shows
  // that the remade picture fills the larger screen.
  EXPECT_EQ(backPixel(0, 0), pixel(0x00FF00));
  EXPECT_EQ(backPixel(1279, 1023), pixel(0x00FF00));
}

}  // namespace
