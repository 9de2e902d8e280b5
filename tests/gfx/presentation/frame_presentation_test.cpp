/*
 * Follows a frame from the back buffer to the front buffer: areas are marked dirty, a flip or a
 * due tick copies them and empties the list, and the main thread then picks up the change. The
 * tests draw over the whole back buffer without marking it, so the drawn pixels found in the front
 * buffer show exactly which areas were copied. Most of them set the clock by hand; the last one
 * runs the real render thread and waits for its result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock/millisecond_clock.h"
#include "support/graphics/presentation_fixture.h"

using namespace vostrel;
using test::kStartTime;
using test::PresentationTest;

namespace {

constexpr uint16_t kDrawn = 0x1234;

class FrameTest : public PresentationTest {
protected:
  // Started, with one frame presented: the front buffer and the dirty list are clear.
  void SetUp() override {
    ASSERT_TRUE(startPresentation());
    graphics_.qvgsFlip(false, false, true);
    graphics_.qvgsPresentOnMainThread();
  }

  // Draws over the whole back buffer without marking anything.
  void drawEverywhere() { fillBackBuffer(0, 0, 1024, 768, kDrawn); }

  // The columns of row y that the front buffer shows drawn.
  std::vector<int32_t> drawnColumns(int32_t y) const {
    // Filled from left to right, so front() is the leftmost drawn column.
    std::vector<int32_t> columns;
    for (int32_t x = 0; x < 1024; ++x) {
      if (frontPixel(x, y) == kDrawn) columns.push_back(x);
    }
    return columns;
  }

  // Counts over the whole front buffer, so a pixel copied outside the expected area is noticed as
  // well.
  int32_t drawnPixels() const {
    const PixelBuffer& pixels = graphics_.qvgsGetPrimarySurface()->pixels;
    return static_cast<int32_t>(std::count(pixels.begin(), pixels.end(), kDrawn));
  }

  const DirtyList& dirty() const { return graphics_.getPresentationState().dirty; }

  // The tick at the time given.
  void tickAt(int32_t now) {
    setTime(now);
    graphics_.qvgsFrameTick();
  }
};

// Lives outside the tests so that the frame callback can count without capturing anything; it has
// to be reset before use.
int32_t framesSeen = 0;

TEST_F(FrameTest, OnlyTheDirtyAreasReachTheFrontBuffer) {
  drawEverywhere();
  graphics_.qvgsInvalidateRect(10, 20, 5, 3);
  graphics_.qvgsInvalidateRect(100, 200, 1, 1);
  graphics_.qvgsFlip(false, true, true);
  // 5 * 3 pixels from the first rectangle and 1 from the second. (14, 22) is the last corner of
  // the first: 10 + 5 - 1 and 20 + 3 - 1.
  EXPECT_EQ(drawnPixels(), 16);
  EXPECT_EQ(frontPixel(14, 22), kDrawn);
  EXPECT_EQ(frontPixel(100, 200), kDrawn);
  EXPECT_EQ(dirty().dirtyCount, 0);
  EXPECT_TRUE(graphics_.qvgsPresentOnMainThread());
  // The first call took the pending change, so nothing is left for a second one.
  EXPECT_FALSE(graphics_.qvgsPresentOnMainThread());

  // The argument does not narrow the area: 7 here and 0 in later tests both bring the whole
  // screen.
  graphics_.qvgsInvalidateScreen(7);
  graphics_.qvgsFlip(false, true, true);
  EXPECT_EQ(drawnPixels(), 1024 * 768);
  EXPECT_FALSE(dirty().fullRepaint);
}

TEST_F(FrameTest, RectanglesReachingPastTheScreenArePresentedInsideIt) {
  struct Case {
    std::string name;
    PixelRect rect;
    int32_t first;
    int32_t count;
  };
  // From x = -10, 50 columns end before column 40, which leaves 0 to 39. From x = 1000, only the
  // 24 columns up to 1023 are left.
  const std::vector<Case> cases = {
      {"from x = -10, 50 wide", {-10, 5, 50, 1}, 0, 40},
      {"past the right edge", {1000, 5, 50, 1}, 1000, 24},
      {"past both edges", {-5, 5, 2000, 1}, 0, 1024},
      {"wholly outside", {1100, 5, 50, 1}, 0, 0},
      {"of no width", {10, 5, 0, 1}, 0, 0},
  };
  for (const Case& c : cases) {
    // A flip copies only the marked area, so columns shown by the case before would stay in the
    // front buffer and be counted again.
    std::fill(graphics_.qvgsGetPrimarySurface()->pixels.begin(), graphics_.qvgsGetPrimarySurface()->pixels.end(), 0);
    drawEverywhere();
    graphics_.qvgsInvalidateRect(c.rect.x, c.rect.y, c.rect.w, c.rect.h);
    graphics_.qvgsFlip(false, true, true);
    const std::vector<int32_t> columns = drawnColumns(5);
    EXPECT_EQ(static_cast<int32_t>(columns.size()), c.count) << c.name;
    if (!columns.empty()) {
      EXPECT_EQ(columns.front(), c.first) << c.name;
    }
    EXPECT_EQ(drawnPixels(), c.count) << c.name;
  }
  // Rows are cut the same way.
  graphics_.qvgsInvalidateRect(3, 760, 1, 50);
  graphics_.qvgsFlip(false, true, true);
  // Of rows 760 to 809 only those up to 767 exist; the last of them must still be copied.
  EXPECT_EQ(frontPixel(3, 767), kDrawn);
}

TEST_F(FrameTest, AFrameIsPresentedEveryFrameInterval) {
  framesSeen = 0;
  graphics_.qvgsSetFrameCallback([] { ++framesSeen; });
  drawEverywhere();
  graphics_.qvgsInvalidateRect(0, 0, 1, 1);
  // The start-up set the first frame 40 ms after it.
  tickAt(kStartTime + 39);
  EXPECT_EQ(drawnPixels(), 0);
  tickAt(kStartTime + 40);
  EXPECT_EQ(drawnPixels(), 1);
  EXPECT_EQ(framesSeen, 1);

  graphics_.qvgsInvalidateRect(1, 0, 1, 1);
  // The interval runs on from the frame at 40 ms, so the next is due at 80 ms and a tick at 79 ms
  // must do nothing.
  tickAt(kStartTime + 79);
  EXPECT_EQ(drawnPixels(), 1);
  tickAt(kStartTime + 80);
  EXPECT_EQ(drawnPixels(), 2);
  EXPECT_EQ(framesSeen, 2);
}

TEST_F(FrameTest, FramesKeepTheirPaceWhereTheClockPassesTwoToTheThirtyFirst) {
  drawEverywhere();
  constexpr int32_t kLate = 0x7FFFFFE0;
  tickAt(kLate);
  EXPECT_EQ(dirty().dirtyCount, 0);
  // The next frame is due 40 ms later, where the count turns negative.
  graphics_.qvgsInvalidateRect(0, 0, 1, 1);
  // 0x7FFFFFE0 + 16 is still positive and too early. Adding 40 gives 0x80000008, negative as
  // int32_t, so a plain comparison of the two times would take the due frame for one long past.
  tickAt(kLate + 16);
  EXPECT_EQ(drawnPixels(), 0);
  // Added as unsigned because signed overflow is undefined in C++.
  tickAt(static_cast<int32_t>(static_cast<uint32_t>(kLate) + 40));
  EXPECT_EQ(drawnPixels(), 1);
}

TEST_F(FrameTest, PicturesAgeEveryFiveSecondsOfFrames) {
  const auto age = [this] { return graphics_.getPictureSlot(test::kScenePicture)->age; };
  ASSERT_EQ(age(), 0);
  // Ageing goes by the time passed and not by the number of ticks: the second tick here already
  // brings the first step, and the next step waits for another 5000 ms.
  tickAt(kStartTime + 4960);
  EXPECT_EQ(age(), 0);
  tickAt(kStartTime + 5000);
  EXPECT_EQ(age(), 1);
  tickAt(kStartTime + 5040);
  EXPECT_EQ(age(), 1);
  tickAt(kStartTime + 10'000);
  EXPECT_EQ(age(), 2);
}

TEST_F(FrameTest, WhileMinimisedNoFrameIsPresentedAndTheDirtyListKeepsGrowing) {
  graphics_.qvgsSetDisplayMode(1, -1, -1, -1, -1);
  drawEverywhere();
  for (int32_t k = 0; k < 3; ++k) {
    graphics_.qvgsInvalidateRect(k * 10, 0, 1, 1);
    // Each of these ticks falls on a time when a frame would be due, so only the minimised state
    // holds it back.
    tickAt(kStartTime + 40 * (k + 1));
  }
  EXPECT_EQ(dirty().dirtyCount, 3);
  EXPECT_EQ(drawnPixels(), 0);
  graphics_.qvgsSetDisplayMode(0, -1, -1, -1, -1);
  tickAt(kStartTime + 200);
  // One frame after the restore shows the pixels marked at x = 0, 10 and 20 together; none of the
  // marks was lost.
  EXPECT_EQ(drawnPixels(), 3);
}

TEST_F(FrameTest, AResumePresentsTheWholeScreenAtOnce) {
  graphics_.qvgsPausePresentation(true);
  EXPECT_TRUE(graphics_.qvgsIsPresentationPaused());
  drawEverywhere();
  // Pauses do not nest: after this second one, a single resume is enough.
  graphics_.qvgsPausePresentation(true);
  EXPECT_EQ(drawnPixels(), 0);
  graphics_.qvgsPausePresentation(false);
  EXPECT_FALSE(graphics_.qvgsIsPresentationPaused());
  // Neither a mark, a flip nor a tick came before this; the resume itself copies the whole screen.
  EXPECT_EQ(drawnPixels(), 1024 * 768);
  EXPECT_TRUE(graphics_.qvgsPresentOnMainThread());
}

TEST_F(FrameTest, ACustomPresentTakesThePlaceOfTheCopy) {
  // Static, so that the lambda below can reach them without a capture.
  static PictureSurface* seenBack = nullptr;
  static PictureSurface* seenFront = nullptr;
  graphics_.qvgsSetCustomPresent([](PictureSurface& back, PictureSurface& front) {
    seenBack = &back;
    seenFront = &front;
  });
  drawEverywhere();
  graphics_.qvgsInvalidateScreen(0);
  graphics_.qvgsFlip(false, true, true);
  EXPECT_EQ(seenBack, graphics_.qvgsGetBackBufferSurface());
  EXPECT_EQ(seenFront, graphics_.qvgsGetPrimarySurface());
  // The custom function only notes its surfaces and copies nothing, so the front buffer stays
  // without drawn pixels although a flip took place.
  EXPECT_EQ(drawnPixels(), 0);

  graphics_.qvgsClearCustomPresent();
  graphics_.qvgsInvalidateScreen(0);
  graphics_.qvgsFlip(false, true, true);
  EXPECT_EQ(drawnPixels(), 1024 * 768);
}

TEST_F(FrameTest, ABlankScreenStopsFramesAndAFlipPaintsItBlack) {
  drawEverywhere();
  graphics_.qvgsInvalidateScreen(0);
  graphics_.qvgsFlip(false, true, true);
  graphics_.qvgsSetBlankScreen(true);
  fillBackBuffer(0, 0, 1024, 768, 0x4321);
  graphics_.qvgsInvalidateScreen(0);
  tickAt(kStartTime + 1000);
  // The tick is long overdue and a repaint is pending, yet the front buffer keeps its old picture:
  // blanking stops the ticks from presenting and does not itself paint.
  EXPECT_EQ(drawnPixels(), 1024 * 768);

  graphics_.qvgsFlip(true, true, true);
  EXPECT_EQ(drawnPixels(), 0);
  EXPECT_EQ(frontPixel(1023, 767), 0);
  // Only the front buffer was blackened. The back buffer keeps its content and the full repaint
  // stays pending, which is why the tick after the blanking ends shows 0x4321 without a new mark.
  EXPECT_EQ(backPixel(0, 0), 0x4321);
  EXPECT_EQ(graphics_.qvgsGetPictureSurface(kBackBufferPicture), graphics_.qvgsGetBackBufferSurface());
  EXPECT_TRUE(dirty().fullRepaint);

  graphics_.qvgsSetBlankScreen(false);
  tickAt(kStartTime + 2000);
  EXPECT_EQ(frontPixel(0, 0), 0x4321);
}

TEST_F(FrameTest, TheBackBufferTargetCanBeSwitchedToTheFrontBuffer) {
  graphics_.qvgsTargetBackBuffer(false);
  EXPECT_EQ(graphics_.qvgsGetPictureSurface(kBackBufferPicture), graphics_.qvgsGetPrimarySurface());
  EXPECT_FALSE(graphics_.getPresentationState().drawToBackBuffer);
  graphics_.qvgsTargetBackBuffer(true);
  EXPECT_EQ(graphics_.qvgsGetPictureSurface(kBackBufferPicture), graphics_.qvgsGetBackBufferSurface());
}

TEST_F(FrameTest, TheRenderThreadPresentsWhatTheGameThreadMarks) {
  platform::setMillisecondSource(nullptr);
  graphics_.qvgsStartRenderThread();
  // Held over both the drawing and the mark, since the render thread works on the same buffers and
  // dirty list.
  graphics_.qvgsLockDisplay(true);
  drawEverywhere();
  graphics_.qvgsInvalidateRect(500, 400, 20, 10);
  graphics_.qvgsLockDisplay(false);
  // Bounds the wait, so that a frame that never comes fails the test instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool shown = false;
  while (!shown && std::chrono::steady_clock::now() < deadline) {
    shown = graphics_.qvgsPresentOnMainThread();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Stopped before the pixels are counted, so that no other thread writes to the front buffer
  // meanwhile. The marked area is 20 * 10 = 200 pixels.
  graphics_.qvgsStopRenderThread();
  EXPECT_TRUE(shown);
  EXPECT_EQ(drawnPixels(), 200);
}

}  // namespace
