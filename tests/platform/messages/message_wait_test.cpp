// The main thread's sleep between messages: desktop input and the wakes of
// other threads (a tick due, a frame composed) end it; with nothing of these
// it lasts its time. Runs on SDL's dummy driver and, registered a second
// time, in a real X window, where SDL truly sleeps.
//
// The sleeps here are far longer than the test's limit allows: a sleep that
// ends at all was ended by what came, however late a busy machine lets the
// sleeper run again. How soon the loop then acts is counted in ticks of the
// program's own clock by the loop's tests.

#include "platform/messages/message_wait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>

#include "platform/clock/millisecond_clock.h"
#include "platform/display/display_window.h"
#include "platform/display/video_subsystem.h"
#include "platform/messages/event_injection.h"
#include "platform/messages/message_queue.h"
#include "platform/messages/window_message.h"

namespace vostrel::platform {
namespace {

constexpr uint32_t kTickMs = 25;
// Longer than the test's own time limit: a sleep this long that ends before
// the test is stopped was ended by what came.
constexpr uint32_t kLongerThanTheTestMs = 1'000'000;

class MessageWaitTest : public ::testing::Test {
protected:
  // The program starts SDL's video once a run; so does the suite, as starting
  // it again on the same X server is not always granted at once.
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    video_.emplace();
  }
  static void TearDownTestSuite() { video_.reset(); }
  void SetUp() override {
    ASSERT_TRUE(video_->isRunning());
    // SDL sleeps only while it has a window to be woken through.
    ASSERT_TRUE(window_.open("Vostrel", 320, 200, true));
    // What the desktop says of the new window (shown, exposed, focused) comes first.
    for (int look = 0; look < 4; ++look) {
      std::this_thread::sleep_for(std::chrono::milliseconds(kTickMs));
      takeEverything();
    }
    resetMessageQueue();
  }
  ~MessageWaitTest() override { resetMessageQueue(); }

  // Empties the queue, as the main loop does before it sleeps.
  static void takeEverything() {
    WindowMessage message;
    while (peekMessage(message, PeekMode::remove)) {
    }
  }

  static inline std::optional<VideoSubsystem> video_;
  DisplayWindow window_;
};

TEST_F(MessageWaitTest, InputOrAWakeAtRestEndsTheWait) {
  const struct {
    const char* name;
    std::function<void()> arrive;
    uint32_t message;  // what the queue then holds; 0: nothing
  } cases[] = {
      {"a key press", [] { EXPECT_TRUE(injectKey("A", true)); }, kKeyDownMessage},
      {"a click", [] { EXPECT_TRUE(injectButton(PointerButton::left, true, 1, 20, 30)); }, kLeftButtonDownMessage},
      {"a tick or a frame from another thread", wakeMessageWait, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    takeEverything();
    armMessageWait();
    // At rest for a while first, as a person's input comes.
    std::thread other([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(3 * kTickMs));
      c.arrive();
    });
    waitForMessage(kLongerThanTheTestMs);
    other.join();
    WindowMessage message;
    if (c.message != 0) {
      ASSERT_TRUE(peekMessage(message, PeekMode::remove));
      EXPECT_EQ(message.message, c.message);
    } else {
      EXPECT_FALSE(peekMessage(message, PeekMode::remove)) << "a wake is no message";
    }
  }
}

TEST_F(MessageWaitTest, AWakeBeforeTheWaitEndsItAtOnceAndNothingEndsItEarly) {
  takeEverything();
  armMessageWait();
  // A tick that fell due between the loop's look and its sleep is not slept through.
  wakeMessageWait();
  waitForMessage(kLongerThanTheTestMs);

  takeEverything();
  armMessageWait();
  const uint32_t before = currentMilliseconds();
  waitForMessage(4 * kTickMs);
  EXPECT_GE(currentMilliseconds() - before, 4 * kTickMs - 1) << "nothing came: the wait lasts its time";
}

}  // namespace
}  // namespace vostrel::platform
