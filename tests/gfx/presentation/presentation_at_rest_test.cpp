#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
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

  // Whether the render thread, sleeping until the time it asks for, would
  // wake before `time`.
  bool renderThreadWakesBefore(int32_t time) {
    const std::optional<int32_t> due = graphics_.renderWorkDueTime(now_);
    return due.has_value() && *due < time;
  }

  // The render thread's wake: the clock moves on to the time it asked for
  // (no time when that has passed), and it ticks. Then whether the main
  // thread found anything to show.
  bool wakeAtDueTime() {
    const std::optional<int32_t> due = graphics_.renderWorkDueTime(now_);
    if (!due.has_value()) return false;
    now_ = std::max(now_, *due);
    setTime(now_);
    graphics_.qvgsFrameTick();
    return graphics_.qvgsPresentOnMainThread();
  }

  int32_t now_ = kStartTime;
};

// The render thread wakes once a second at most at rest (the pictures age
// every five); anything to show brings it back by the next frame.
constexpr int32_t kRestfulSleep = 1000;
constexpr int32_t kFrameInterval = 40;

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

TEST_F(PresentationAtRestTest, TheRenderThreadSleepsAtRestAndWakesByTheNextFrameForWhatChanged) {
  struct Case {
    std::string name;
    std::function<void()> change;
    bool wakes;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, false},
      {"the pointer moved", [this] { movePointer(kRestingX + 30, kRestingY); }, true},
      {"the cursor was hidden", [this] { graphics_.qvgsHideCursor(); }, true},
      {"the pointer moved under the hidden cursor", [this] { movePointer(kRestingX, kRestingY); }, false},
      {"the cursor was shown", [this] { graphics_.qvgsShowCursor(); }, true},
      {"a drawing marked its area",
       [this] {
         fillBackBuffer(600, 300, 20, 10, kNewDrawing);
         graphics_.qvgsInvalidateRect(600, 300, 20, 10);
       },
       true},
      {"the whole screen was marked", [this] { graphics_.qvgsInvalidateScreen(0); }, true},
      {"an overlay was put up", [this] { createOverlay({}); }, true},
      {"a drawing marked nothing", [this] { fillBackBuffer(700, 500, 20, 10, kNewDrawing); }, false},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(renderThreadWakesBefore(now_ + kFrameInterval + 1), c.wakes) << c.name;
    EXPECT_EQ(renderThreadWakesBefore(now_ + kRestfulSleep), c.wakes) << c.name;
    if (c.wakes) {
      EXPECT_TRUE(wakeAtDueTime()) << c.name;
    }
    // Once shown, it rests again.
    EXPECT_FALSE(renderThreadWakesBefore(now_ + kRestfulSleep)) << c.name;
  }
}

TEST_F(PresentationAtRestTest, WokenOnlyAtItsDueTimesTheRenderThreadShowsEveryFrameOfAnAnimation) {
  struct Case {
    std::string name;
    std::function<void()> start;
    std::function<void()> stop;
  };
  OverlayAttributes animated;
  animated.kind = kOverlayAnimation;
  animated.p1 = test::kSceneAnimation;
  int32_t overlay = -1;
  const std::vector<Case> cases = {
      {"animated cursor", [this] { graphics_.qvgsSetCursor(test::kAnimatedCursor); },
       [this] { graphics_.qvgsSetCursor(test::kPlainCursor); }},
      {"animation overlay", [&] { overlay = createOverlay(animated); }, [&] { graphics_.qvgsDeleteOverlay(overlay); }},
  };
  // Both step through frames of 100, 50 and 150 ms from their start.
  const std::vector<int32_t> frameChanges = {100, 150, 300, 400};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t start = now_;
    c.start();
    ASSERT_TRUE(wakeAtDueTime());
    for (const int32_t change : frameChanges) {
      // Nothing new is shown before the frame changes, and the change is
      // shown by the first frame after it, however few the wakes.
      bool shown = false;
      for (int32_t wakes = 0; !shown && wakes < 10; ++wakes) {
        ASSERT_TRUE(renderThreadWakesBefore(start + change + kFrameInterval + 1)) << change;
        shown = wakeAtDueTime();
      }
      EXPECT_TRUE(shown) << change;
      EXPECT_GE(now_, start + change);
    }
    c.stop();
    for (int32_t wakes = 0; wakes < 10 && renderThreadWakesBefore(now_ + kRestfulSleep); ++wakes) wakeAtDueTime();
    EXPECT_FALSE(renderThreadWakesBefore(now_ + kRestfulSleep));
  }
}

TEST_F(PresentationAtRestTest, PausedOrMinimisedTheRenderThreadSleepsUntilWoken) {
  graphics_.qvgsInvalidateScreen(0);
  graphics_.qvgsPausePresentation(true);
  EXPECT_FALSE(graphics_.renderWorkDueTime(now_).has_value());
  graphics_.qvgsPausePresentation(false);
  graphics_.qvgsSetDisplayMode(1, -1, -1, -1, -1);
  graphics_.qvgsInvalidateScreen(0);
  EXPECT_FALSE(graphics_.renderWorkDueTime(now_).has_value());
}

// The thread itself, with the program's clock standing still: it sleeps
// while nothing is marked, and a mark wakes it to present it.
TEST_F(PresentationAtRestTest, TheRenderThreadSleepsUntilTheGameThreadMarksSomething) {
  const uint32_t wakesBefore = graphics_.getPresentationState().renderThreadWakes.load();
  graphics_.qvgsStartRenderThread();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // Its first look and at most a few spurious ends of its wait (a slow
  // sanitizer build meets them): a thread that looked every 10 ms would wake
  // some thirty times.
  EXPECT_LE(graphics_.getPresentationState().renderThreadWakes.load() - wakesBefore, 5U);

  setTime(now_ + kFrameInterval);
  graphics_.qvgsLockDisplay(true);
  fillBackBuffer(600, 300, 20, 10, kNewDrawing);
  graphics_.qvgsInvalidateRect(600, 300, 20, 10);
  graphics_.qvgsLockDisplay(false);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool shown = false;
  while (!shown && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    shown = graphics_.qvgsPresentOnMainThread();
  }
  graphics_.qvgsStopRenderThread();
  EXPECT_TRUE(shown);
  EXPECT_EQ(frontPixel(610, 305), kNewDrawing);
}

}  // namespace
