// The pointer over a window whose picture is laid out anew: a click that
// opens a screen of the other size (the larger layout's 1024 x 768 screens
// stand centred where its 1280 x 1024 ones fill the window) leaves the
// pointer on the same window pixel, which now stands for another place in
// the picture. The drawn pointer must go to that place, not stay where the
// old layout put it until the pointer moves. Only a real X window has a
// pointer over it: the suite runs a second time under Xvfb.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/display/display_window.h"
#include "platform/display/video_subsystem.h"
#include "platform/messages/message_queue.h"
#include "platform/messages/window_message.h"

namespace vostrel::platform {
namespace {

class DisplayPointerTest : public ::testing::Test {
protected:
  // Started once for the suite: starting SDL's video again on the same X
  // server is not always granted at once.
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    video_.emplace();
  }
  static void TearDownTestSuite() { video_.reset(); }
  ~DisplayPointerTest() override { resetMessageQueue(); }

  // Pumps the desktop's events until the window samples the pointer over it,
  // within a limit a loaded machine keeps.
  static bool sampledAfterEvents(DisplayWindow& window) {
    for (int look = 0; look < 200; ++look) {
      WindowMessage message;
      while (peekMessage(message, PeekMode::remove)) {
      }
      if (window.samplePointer()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }

  static inline std::optional<VideoSubsystem> video_;
};

TEST_F(DisplayPointerTest, ThePointerIsTakenAgainWhenThePictureIsLaidOutAnew) {
  if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver != nullptr && std::string_view(driver) == "dummy") {
    GTEST_SKIP() << "SDL's dummy driver puts no pointer over a window";
  }
  ASSERT_TRUE(video_->isRunning());
  const struct {
    const char* what;
    std::pair<int32_t, int32_t> before;
    std::pair<int32_t, int32_t> after;
    ScreenPoint put;       // in the picture before
    ScreenPoint expected;  // in the picture after
  } cases[] = {
      {"centred 1024 x 768, then 1280 x 1024", {1024, 768}, {1280, 1024}, {500, 400}, {628, 528}},
      {"1280 x 1024, then centred 1024 x 768", {1280, 1024}, {1024, 768}, {628, 528}, {500, 400}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DisplayWindow window;
    ASSERT_TRUE(window.open("Vostrel", 1280, 1024, true));
    ASSERT_TRUE(window.createPresentation(c.before.first, c.before.second));
    window.expectPictureSize(1280, 1024);
    const ScreenPoint origin = window.clientOrigin();
    window.movePointerTo({origin.x + c.put.x, origin.y + c.put.y});
    ASSERT_TRUE(sampledAfterEvents(window));
    ScreenPoint pointer;
    ASSERT_TRUE(window.pointerPosition(pointer));
    ASSERT_EQ(pointer.x - origin.x, c.put.x);
    ASSERT_EQ(pointer.y - origin.y, c.put.y);

    ASSERT_TRUE(window.createPresentation(c.after.first, c.after.second));
    EXPECT_TRUE(sampledAfterEvents(window));
    ASSERT_TRUE(window.pointerPosition(pointer));
    EXPECT_EQ(pointer.x - origin.x, c.expected.x);
    EXPECT_EQ(pointer.y - origin.y, c.expected.y);
  }
}

}  // namespace
}  // namespace vostrel::platform
