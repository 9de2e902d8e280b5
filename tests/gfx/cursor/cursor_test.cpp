/*
 * Drives the cursor through presented frames and compares pixels of the front and back buffers. A
 * call that picks a shape, moves the pointer or hides the cursor mostly shows its effect at the
 * next frame, so the tests present one before looking. The back buffer is filled with one colour
 * at the start and must have it again after a frame, since the cursor may be drawn there only for
 * the moment of presenting. Time is set by hand, which makes animation and frame pacing
 * repeatable.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/graphics/presentation_fixture.h"

using namespace vostrel;
using test::kStartTime;
using test::PresentationTest;

namespace {

// Must differ from the cursor's ink colours, or the pixel checks could not tell cursor from
// screen.
constexpr uint16_t kScreen = 0x2965;

struct Point {
  int32_t x;
  int32_t y;
};

class CursorTest : public PresentationTest {
protected:
  // Started with a uniform back buffer presented whole.
  bool start() {
    // Returns false instead of asserting, so that the calling test can stop itself with
    // ASSERT_TRUE.
    if (!startPresentation()) return false;
    fillBackBuffer(0, 0, 1024, 768, kScreen);
    graphics_.qvgsInvalidateScreen(0);
    graphics_.qvgsFlip(true, true, true);
    return true;
  }

  // One frame with the cursor, as the render thread presents it.
  void frame() { graphics_.qvgsFlip(true, true, true); }

  // The clock has to be set before the tick, as the tick decides by it whether a new frame is due.
  void tickAt(int32_t now) {
    setTime(now);
    graphics_.qvgsFrameTick();
  }

  // The pixel at the middle of the cursor's ink when the pointer stands at `pointer`.
  static Point inkAt(Point pointer) {
    // Subtracting the hot spot gives the frame's top-left corner, and 8 more lands inside the ink,
    // away from the transparent border.
    return {pointer.x - test::kCursorHotSpot + 8, pointer.y - test::kCursorHotSpot + 8};
  }

  // Each animation frame has its own ink colour, so one pixel shows both that the cursor is there
  // and which frame it is.
  bool frontShowsCursor(Point pointer, int32_t frame = 0) const {
    const Point ink = inkAt(pointer);
    return frontPixel(ink.x, ink.y) == pixel(test::cursorFrameRgb(frame));
  }

  // Compares the whole buffer, so it is valid only while a test has drawn nothing of its own after
  // start().
  bool backIsClean() const {
    const PixelBuffer& pixels = graphics_.qvgsGetBackBufferSurface()->pixels;
    for (const uint16_t value : pixels) {
      if (value != kScreen) return false;
    }
    return true;
  }

  const CursorState& cursor() const { return graphics_.getCursorState(); }
};

TEST_F(CursorTest, TheCursorIsInEveryPresentedFrameAndNeverLeftInTheBackBuffer) {
  ASSERT_TRUE(start());
  // The choice takes effect with a frame: before one is presented there is no current cursor, and
  // afterwards it is the shape asked for.
  EXPECT_EQ(graphics_.qvgsGetCursor(), -1);
  graphics_.qvgsSetCursor(test::kPlainCursor);
  const Point first{200, 150};
  movePointer(first.x, first.y);
  frame();
  EXPECT_TRUE(frontShowsCursor(first));
  EXPECT_EQ(graphics_.qvgsGetCursor(), test::kPlainCursor);
  // The key around the ink lets the screen show through.
  EXPECT_EQ(frontPixel(first.x - test::kCursorHotSpot, first.y - test::kCursorHotSpot), kScreen);
  EXPECT_TRUE(backIsClean());

  const Point second{700, 500};
  movePointer(second.x, second.y);
  frame();
  EXPECT_TRUE(frontShowsCursor(second));
  // The old position must show the screen again, so the pixels under the cursor have to be
  // restored before it is drawn elsewhere.
  EXPECT_EQ(frontPixel(inkAt(first).x, inkAt(first).y), kScreen);
  EXPECT_TRUE(backIsClean());
  EXPECT_TRUE(graphics_.qvgsPresentOnMainThread());
}

TEST_F(CursorTest, ACursorNearTheCornerIsCutAndItsFrameShiftedAlong) {
  ASSERT_TRUE(start());
  graphics_.qvgsSetCursor(test::kPlainCursor);
  movePointer(1, 1);
  frame();
  // The frame would span -3 to 13 on each axis, and the negative part is cut away.
  const PictureRect& drawn = cursor().bufferRect;
  EXPECT_EQ(drawn.left, 0);
  EXPECT_EQ(drawn.top, 0);
  EXPECT_EQ(drawn.right, 13);
  EXPECT_EQ(drawn.bottom, 13);
  // Screen (0, 0) shows frame pixel (3, 3), inside the ink; (11, 11) shows (14, 14), the key.
  const uint16_t ink = pixel(test::cursorFrameRgb(0));
  EXPECT_EQ(frontPixel(0, 0), ink);
  EXPECT_EQ(frontPixel(10, 10), ink);
  EXPECT_EQ(frontPixel(11, 11), kScreen);
  EXPECT_TRUE(backIsClean());
}

TEST_F(CursorTest, HidesAndShowsNest) {
  ASSERT_TRUE(start());
  struct Case {
    std::string calls;  // h = hide, s = show
    bool visible;
    int32_t hideCount;
  };
  // A show at count 0 is ignored and not saved up: "shh" therefore ends at 2, not 1, and the extra
  // show in "hhsss" leaves the count at 0.
  const std::vector<Case> cases = {{"hhs", false, 1}, {"hs", true, 0},   {"s", true, 0},
                                   {"shh", false, 2}, {"hhss", true, 0}, {"hhsss", true, 0}};
  // The cases share one graphics object, so each begins by showing until the count is back to 0.
  for (const Case& c : cases) {
    while (cursor().hideCount > 0) graphics_.qvgsShowCursor();
    for (const char call : c.calls) {
      if (call == 'h') {
        graphics_.qvgsHideCursor();
      } else {
        graphics_.qvgsShowCursor();
      }
    }
    EXPECT_EQ(cursor().visible != 0, c.visible) << c.calls;
    EXPECT_EQ(cursor().hideCount, c.hideCount) << c.calls;
  }
}

TEST_F(CursorTest, AHiddenCursorLeavesTheScreenAtTheNextFrame) {
  ASSERT_TRUE(start());
  graphics_.qvgsSetCursor(test::kPlainCursor);
  const Point pointer{300, 300};
  movePointer(pointer.x, pointer.y);
  frame();
  graphics_.qvgsHideCursor();
  graphics_.qvgsHideCursor();
  // Two hides and one show leave a count of 1, so the cursor is still hidden at the next frame.
  graphics_.qvgsShowCursor();
  frame();
  EXPECT_FALSE(frontShowsCursor(pointer));
  EXPECT_EQ(frontPixel(inkAt(pointer).x, inkAt(pointer).y), kScreen);
  // A second frame makes sure the hidden cursor does not come back from the other buffer or from
  // saved pixels.
  frame();
  EXPECT_FALSE(frontShowsCursor(pointer));
  graphics_.qvgsShowCursor();
  frame();
  EXPECT_TRUE(frontShowsCursor(pointer));
  EXPECT_TRUE(backIsClean());
}

TEST_F(CursorTest, OnlyShapesWithFramesCanBeChosen) {
  ASSERT_TRUE(start());
  graphics_.qvgsSetCursor(test::kAnimatedCursor);
  // A refused shape must leave the earlier request standing instead of clearing it.
  for (const int32_t shape : {test::kFramelessCursor, test::kCursorShapeCount + 1, -1}) {
    graphics_.qvgsSetCursor(shape);
    EXPECT_EQ(cursor().requestedShape, test::kAnimatedCursor) << shape;
  }
  int32_t width = 0;
  int32_t height = 0;
  graphics_.qvgsGetMaxCursorSize(width, height);
  EXPECT_EQ(width, test::kCursorSide);
  EXPECT_EQ(height, test::kCursorSide);
  int32_t hotX = -1;
  // Until a frame takes up the requested shape, the current one has no size, so 0 is reported.
  // Results the caller does not want may be passed as null.
  graphics_.qvgsGetCursorInfo(&width, nullptr, &hotX, nullptr);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(hotX, 0);
  frame();
  graphics_.qvgsGetCursorInfo(&width, &height, &hotX, nullptr);
  EXPECT_EQ(width, test::kCursorSide);
  EXPECT_EQ(hotX, test::kCursorHotSpot);
}

TEST_F(CursorTest, AnAnimatedShapeStepsThroughItsFramesAndWraps) {
  ASSERT_TRUE(start());
  graphics_.qvgsSetCursor(test::kAnimatedCursor);
  const Point pointer{400, 400};
  movePointer(pointer.x, pointer.y);
  struct Step {
    int32_t now;
    int32_t frame;
  };
  // Frames of 100, 50 and 150 ms from the first frame at 0.
  const std::vector<Step> steps = {{0, 0}, {99, 0}, {100, 1}, {149, 1}, {150, 2}, {299, 2}, {300, 0}, {400, 1}};
  for (const Step& step : steps) {
    setTime(kStartTime + step.now);
    frame();
    EXPECT_EQ(cursor().frameIndex, step.frame) << step.now;
    EXPECT_TRUE(frontShowsCursor(pointer, step.frame)) << step.now;
  }
  // A frame without a duration stays.
  graphics_.qvgsSetCursor(test::kPlainCursor);
  for (const int32_t now : {500, 10'000, 100'000}) {
    setTime(kStartTime + now);
    frame();
    EXPECT_EQ(cursor().frameIndex, 0);
    EXPECT_EQ(cursor().nextFrameChange, kNoFrameChange);
  }
}

TEST_F(CursorTest, BetweenFramesTheCursorMovesOnceOnTheFrontBufferAndTheNextFrameRepairsIt) {
  ASSERT_TRUE(start());
  graphics_.qvgsSetCursor(test::kPlainCursor);
  const Point first{100, 100};
  const Point second{150, 120};
  const Point third{500, 300};
  movePointer(first.x, first.y);
  // In this test the ticks at 40 and 80 present full frames, while those at 50 and 60 fall between
  // them and can touch only the front buffer.
  tickAt(kStartTime + 40);
  EXPECT_TRUE(frontShowsCursor(first));

  movePointer(second.x, second.y);
  tickAt(kStartTime + 50);
  EXPECT_TRUE(frontShowsCursor(second));
  EXPECT_EQ(frontPixel(inkAt(first).x, inkAt(first).y), kScreen);
  EXPECT_TRUE(backIsClean());
  // Once only until the next frame.
  movePointer(third.x, third.y);
  tickAt(kStartTime + 60);
  // The one move allowed since the last frame was used up at 50, so the cursor waits at the second
  // position although the pointer has gone on.
  EXPECT_TRUE(frontShowsCursor(second));
  EXPECT_FALSE(frontShowsCursor(third));

  tickAt(kStartTime + 80);
  EXPECT_TRUE(frontShowsCursor(third));
  // The frame must also clean up after the move made directly on the front buffer, or a second
  // cursor would stay there.
  EXPECT_EQ(frontPixel(inkAt(second).x, inkAt(second).y), kScreen);
  EXPECT_TRUE(backIsClean());
}

TEST_F(CursorTest, ShapeTwentyFiveIsNeverMovedBetweenFrames) {
  ASSERT_TRUE(start());
  graphics_.qvgsSetCursor(kCursorShapeOnlyOnFrames);
  const Point first{100, 100};
  const Point second{600, 600};
  movePointer(first.x, first.y);
  tickAt(kStartTime + 40);
  movePointer(second.x, second.y);
  tickAt(kStartTime + 50);
  // Same timing as the test before, but the tick at 50 leaves this shape where the last frame drew
  // it.
  EXPECT_TRUE(frontShowsCursor(first));
  EXPECT_FALSE(frontShowsCursor(second));
  tickAt(kStartTime + 80);
  EXPECT_TRUE(frontShowsCursor(second));
}

TEST_F(CursorTest, APauseHidesTheCursorUntilTheResume) {
  ASSERT_TRUE(start());
  graphics_.qvgsSetCursor(test::kPlainCursor);
  const Point pointer{321, 123};
  movePointer(pointer.x, pointer.y);
  frame();
  graphics_.qvgsPausePresentation(true);
  // The pause and the resume each change the front buffer themselves; no frame is presented in
  // between. The hide count must balance out at 0.
  EXPECT_FALSE(frontShowsCursor(pointer));
  graphics_.qvgsPausePresentation(false);
  EXPECT_TRUE(frontShowsCursor(pointer));
  EXPECT_EQ(cursor().hideCount, 0);
}

TEST_F(CursorTest, ACursorWhosePictureIsNotLoadedFailsItsCopy) {
  ASSERT_TRUE(start());
  graphics_.qvgsSetCursor(test::kPlainCursor);
  graphics_.qvgsUnloadPicture(test::kCursorPicture);
  movePointer(50, 50);
  // Calls the cursor step directly, without a flip, so that its own result and error can be seen.
  EXPECT_FALSE(graphics_.qvgsServiceCursor(kStartTime));
  EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorBlitFailed);
  EXPECT_EQ(graphics_.qvgsGetErrorDetail(), -1);
  // The repair must still succeed after the failed copy and leave nothing in the back buffer.
  EXPECT_TRUE(graphics_.qvgsCursorRepairBuffer());
  EXPECT_TRUE(backIsClean());
}

struct CursorOffCase {
  std::string name;
  std::vector<CursorDefinition> shapes;
  // The error left behind by a start that itself succeeds; having no shapes counts as no error.
  uint32_t error;
};

void PrintTo(const CursorOffCase& c, std::ostream* out) { *out << c.name; }

class CursorOffTest : public PresentationTest, public ::testing::WithParamInterface<CursorOffCase> {};

CursorDefinition tooWideShape() {
  CursorDefinition shape;
  // One pixel above the largest picture side, so no surface of that width can be made to save the
  // screen under the cursor.
  shape.frameWidth = kMaxPictureSide + 1;
  shape.frameHeight = 1;
  shape.frameCount = 1;
  return shape;
}

TEST_P(CursorOffTest, WithoutShapesOrSaveSurfacesTheCursorStaysOff) {
  // The shapes must be in place before the start, which is when it is decided whether the cursor
  // is on.
  cursorShapes_ = GetParam().shapes;
  ASSERT_TRUE(startPresentation());
  EXPECT_TRUE(graphics_.qvgsIsReady());
  EXPECT_EQ(graphics_.qvgsGetLastError(), GetParam().error);
  EXPECT_FALSE(graphics_.getCursorState().cursorOn);
  // With the cursor off, choosing and hiding change nothing: the hide count stays 0, so no show is
  // owed later.
  graphics_.qvgsSetCursor(1);
  graphics_.qvgsHideCursor();
  EXPECT_EQ(graphics_.qvgsGetCursor(), -1);
  EXPECT_EQ(graphics_.getCursorState().hideCount, 0);
  EXPECT_FALSE(graphics_.qvgsServiceCursor(kStartTime));
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, CursorOffTest,
                         ::testing::Values(CursorOffCase{"NoShapes", {}, 0},
                                           CursorOffCase{"TooWide", {tooWideShape()}, kGraphicsErrorNoSurface}),
                         [](const ::testing::TestParamInfo<CursorOffCase>& info) { return info.param.name; });

}  // namespace
