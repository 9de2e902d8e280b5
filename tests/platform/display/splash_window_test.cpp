/*
 * Runs the splash window on SDL's dummy driver and checks both the end it reports and how long it
 * stayed. Time comes from a stepping clock that replaces the millisecond source, so every reading
 * costs 50 ms, the test's own included, and the limits leave room for that. The bitmaps are
 * written to a temporary folder that each test has for itself.
 */
#include "platform/display/splash_window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "kit/picture_files.h"
#include "platform/messages/event_injection.h"
#include "platform/clock/millisecond_clock.h"
#include "platform/display/video_subsystem.h"
#include "support/files/temp_folder.h"

using namespace vostrel;
using namespace vostrel::platform;

namespace {

// A clock that moves 50 ms each time it is read, so the splash's waits pass
// in a few real steps and the time it took can be read off the clock.
std::atomic<uint32_t> steppingNow{1000};
// Returns the value before the step; the atomic add gives each reading its own value, whichever
// thread asks.
uint32_t steppingClock() { return steppingNow.fetch_add(50); }

class SplashWindowTest : public ::testing::Test {
protected:
  SplashWindowTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setMillisecondSource(steppingClock);
  }
  // The source is shared by the whole program, so the stepping clock must not stay in place for
  // later tests.
  ~SplashWindowTest() override { setMillisecondSource(nullptr); }

  test::TempFolder folder;
};

TEST_F(SplashWindowTest, StaysForTheBlendAndThenTheShownTime) {
  const std::string bitmap = folder.writeFile("Splash.bmp", kit::encodeBmp(kit::patternedBmp(7, 5, 24))).string();
  struct Durations {
    int32_t blendMs;
    int32_t shownMs;
  };
  for (const Durations d : {Durations{200, 300}, Durations{0, 150}, Durations{150, 0}, Durations{-5, -5}}) {
    SCOPED_TRACE(testing::Message() << d.blendMs << " + " << d.shownMs);
    // A negative duration counts as zero, so -5 + -5 expects no wait at all.
    const uint32_t expected = static_cast<uint32_t>(std::max(d.blendMs, 0) + std::max(d.shownMs, 0));
    const uint32_t before = currentMilliseconds();
    EXPECT_EQ(runSplashWindow(bitmap, d.blendMs, d.shownMs), SplashEnd::shown);
    const uint32_t took = currentMilliseconds() - before;
    EXPECT_GE(took, expected);
    // With k clock readings in between, the time taken is 50 x (k + 1); the 200 ms allow for a few
    // readings beyond the wait.
    EXPECT_LE(took, expected + 200);
  }
}

TEST_F(SplashWindowTest, AMissingOrDamagedBitmapShowsNothing) {
  const std::string truncated = kit::encodeBmp(kit::patternedBmp(7, 5, 24)).substr(0, 40);
  for (const std::string& bitmap : {(folder.path() / "Splash.bmp").string(),
                                    folder.writeFile("Short.bmp", truncated).string(),
                                    folder.writeFile("Text.bmp", "not a picture").string()}) {
    SCOPED_TRACE(bitmap);
    const uint32_t before = currentMilliseconds();
    EXPECT_EQ(runSplashWindow(bitmap, 1500, 3000), SplashEnd::notShown);
    // The reading before the call already moves the clock by 50, so the call may not read it even
    // once.
    EXPECT_LE(currentMilliseconds() - before, 50u);
  }
}

TEST_F(SplashWindowTest, ARequestToQuitEndsTheWaitAtOnce) {
  const std::string bitmap = folder.writeFile("Splash.bmp", kit::encodeBmp(kit::patternedBmp(7, 5, 24))).string();
  // Video must be running before the close is injected, so that the request is already waiting
  // when the splash starts.
  const VideoSubsystem video;
  ASSERT_TRUE(video.isRunning());
  ASSERT_TRUE(injectWindowChange(WindowChange::closed));
  const uint32_t before = currentMilliseconds();
  EXPECT_EQ(runSplashWindow(bitmap, 1500, 3000), SplashEnd::quitAsked) << "the program ends, not only the wait";
  EXPECT_LT(currentMilliseconds() - before, 1500u);
}

}  // namespace
