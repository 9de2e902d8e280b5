#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <vector>

#include "platform/display/frame_staging.h"
#include "support/graphics/presentation_fixture.h"

using namespace vostrel;
using test::PresentationTest;

namespace {

constexpr uint16_t kBefore = 0x1111;
constexpr uint16_t kAfter = 0x2222;
// Only a lock that is never given back takes this long.
constexpr std::chrono::seconds kLockWaitLimit{20};

// Stands in for the renderer: while it "shows", another thread does what the
// game thread does (draws under the display lock) and must get through.
class DrawingWhileShown : public platform::FrameSink {
public:
  explicit DrawingWhileShown(GraphicsSystem& graphics) : graphics_(graphics) {}

  bool show(const platform::StagedFrame& staged) override {
    ++shows;
    drawing_ = std::async(std::launch::async, [this] {
      graphics_.qvgsLockDisplay(true);
      PixelBuffer& front = graphics_.qvgsGetPrimarySurface()->pixels;
      std::fill(front.begin(), front.end(), kAfter);
      graphics_.qvgsLockDisplay(false);
    });
    lockWasFree = drawing_.wait_for(kLockWaitLimit) == std::future_status::ready;
    area = staged.area;
    pixels = staged.pixels;
    return true;
  }

  int32_t shows = 0;
  bool lockWasFree = false;
  platform::FrameRect area;
  std::vector<uint16_t> pixels;

private:
  GraphicsSystem& graphics_;
  // Kept past the present, so that a drawing stuck behind a held lock ends
  // once the present lets it go instead of hanging the test.
  std::future<void> drawing_;
};

class MainThreadPresentTest : public PresentationTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(startPresentation());
    graphics_.qvgsFlip(false, false, true);
    graphics_.qvgsPresentOnMainThread();
  }
};

TEST_F(MainThreadPresentTest, TheDisplayLockIsFreeWhileTheChangeIsShown) {
  fillBackBuffer(0, 0, 1024, 768, kBefore);
  graphics_.qvgsInvalidateRect(100, 50, 32, 32);
  graphics_.qvgsFlip(false, false, true);
  DrawingWhileShown sink(graphics_);
  ASSERT_TRUE(graphics_.presentTo(sink));
  EXPECT_EQ(sink.shows, 1);
  EXPECT_TRUE(sink.lockWasFree);
  // The change was copied out before the lock was let go: drawing into the
  // front buffer meanwhile does not reach what is shown.
  EXPECT_EQ(sink.area.x, 100);
  EXPECT_EQ(sink.area.y, 50);
  EXPECT_EQ(sink.area.w, 32);
  EXPECT_EQ(sink.area.h, 32);
  EXPECT_EQ(sink.pixels, std::vector<uint16_t>(32 * 32, kBefore));
}

TEST_F(MainThreadPresentTest, NothingChangedShowsNothing) {
  DrawingWhileShown sink(graphics_);
  EXPECT_FALSE(graphics_.presentTo(sink));
  EXPECT_EQ(sink.shows, 0);
}

TEST_F(MainThreadPresentTest, ChangesOfSeveralFramesAreShownTogetherOnce) {
  fillBackBuffer(0, 0, 1024, 768, kBefore);
  graphics_.qvgsInvalidateRect(10, 20, 4, 4);
  graphics_.qvgsFlip(false, false, true);
  graphics_.qvgsInvalidateRect(30, 40, 2, 2);
  graphics_.qvgsFlip(false, false, true);
  DrawingWhileShown sink(graphics_);
  ASSERT_TRUE(graphics_.presentTo(sink));
  EXPECT_EQ(sink.area.x, 10);
  EXPECT_EQ(sink.area.y, 20);
  EXPECT_EQ(sink.area.w, 22);
  EXPECT_EQ(sink.area.h, 22);
  EXPECT_FALSE(graphics_.presentTo(sink));
  EXPECT_EQ(sink.shows, 1);
}

}  // namespace
