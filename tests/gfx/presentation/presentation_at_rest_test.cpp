#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/graphics/presentation_fixture.h"

using namespace vostrel;
using test::kStartTime;
using test::PresentationTest;

namespace {

constexpr uint16_t kRestingScreen = 0x3186;
constexpr uint16_t kNewDrawing = 0x7BEF;
constexpr int32_t kRestingX = 200;
constexpr int32_t kRestingY = 150;

// A screen with the cursor standing on it, shown once: from here on the main
// thread shows a frame only when something in it changed.
class PresentationAtRestTest : public PresentationTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(startPresentation());
    fillBackBuffer(0, 0, 1024, 768, kRestingScreen);
    graphics_.qvgsInvalidateScreen(0);
    graphics_.qvgsSetCursor(test::kPlainCursor);
    movePointer(kRestingX, kRestingY);
    ASSERT_TRUE(nextFrameShown());
  }

  // The render thread's next frame, 40 ms on; then whether the main thread
  // found anything of it to show.
  bool nextFrameShown() {
    now_ += 40;
    setTime(now_);
    graphics_.qvgsFrameTick();
    return graphics_.qvgsPresentOnMainThread();
  }

  // The frames shown of the next `count`, in order.
  std::vector<bool> framesShown(size_t count) {
    std::vector<bool> shown;
    for (size_t k = 0; k < count; ++k) shown.push_back(nextFrameShown());
    return shown;
  }

  int32_t createOverlay(const OverlayAttributes& attributes) {
    return graphics_.qvgsCreateOverlay(500, 400, test::kAnimationSide, test::kAnimationSide, false, 0, true, attributes,
                                       0, 0, 0, 0);
  }

  int32_t now_ = kStartTime;
};

TEST_F(PresentationAtRestTest, AFrameIsShownOnlyWhenSomethingInItChanged) {
  struct Case {
    std::string name;
    std::function<void()> change;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, false},
      {"the pointer moved", [this] { movePointer(kRestingX + 30, kRestingY); }, true},
      {"the cursor was hidden", [this] { graphics_.qvgsHideCursor(); }, true},
      {"a drawing marked its area",
       [this] {
         fillBackBuffer(600, 300, 20, 10, kNewDrawing);
         graphics_.qvgsInvalidateRect(600, 300, 20, 10);
       },
       true},
      {"an area was marked again as it stands", [this] { graphics_.qvgsInvalidateRect(600, 300, 20, 10); }, false},
      // As when the window must be painted again.
      {"the whole screen was marked", [this] { graphics_.qvgsInvalidateScreen(0); }, true},
      {"an overlay was put up", [this] { createOverlay({}); }, true},
      // What is not marked waits for the next mark over it.
      {"a drawing marked nothing", [this] { fillBackBuffer(700, 500, 20, 10, kNewDrawing); }, false},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(nextFrameShown(), c.shown) << c.name;
    // Once shown, the screen is at rest again.
    EXPECT_EQ(framesShown(3), std::vector<bool>(3, false)) << c.name;
  }
}

TEST_F(PresentationAtRestTest, ACursorMovedBetweenFramesIsShownAndItsPlaceTakenFromTheBackBufferOnce) {
  const int32_t x = kRestingX + 50;
  const int32_t y = kRestingY + 20;
  movePointer(x, y);
  setTime(now_ + 10);
  graphics_.qvgsFrameTick();
  EXPECT_TRUE(graphics_.qvgsPresentOnMainThread());
  // Drawn unmarked under the cursor's key, at its new place: the next frame
  // takes that place from the back buffer, and then the screen rests.
  const int32_t corner = test::kCursorHotSpot;
  fillBackBuffer(x - corner, y - corner, 1, 1, kNewDrawing);
  EXPECT_EQ(framesShown(3), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(frontPixel(x - corner, y - corner), kNewDrawing);
}

TEST_F(PresentationAtRestTest, AnAnimatedCursorIsShownAtEachOfItsFrames) {
  graphics_.qvgsSetCursor(test::kAnimatedCursor);
  // Frames of 100, 50 and 150 ms from the shape's start, seen every 40 ms; its
  // first frame looks as the plain shape does.
  EXPECT_EQ(framesShown(7), (std::vector<bool>{false, false, false, true, false, true, false}));
}

TEST_F(PresentationAtRestTest, AnAnimationOverlayIsShownAtEachOfItsFrames) {
  OverlayAttributes animated;
  animated.kind = kOverlayAnimation;
  animated.p1 = test::kSceneAnimation;
  ASSERT_GE(createOverlay(animated), 0);
  ASSERT_TRUE(nextFrameShown());
  // Frames of 100, 50 and 150 ms from the overlay's creation, seen every 40 ms.
  EXPECT_EQ(framesShown(7), (std::vector<bool>{false, true, true, false, false, false, true}));
}

}  // namespace
