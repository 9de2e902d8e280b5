/*
 * Gives queue tests a clock and a set of held keys that they can set, in place of the real
 * sources. The constructor resets both values and installs the sources, SetUp clears the queue,
 * and the destructor clears it again and passes null for both sources. In between, tests inject
 * events and read the result with drain().
 */
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "platform/messages/key_state.h"
#include "platform/messages/message_queue.h"
#include "platform/clock/millisecond_clock.h"
#include "platform/display/video_subsystem.h"
#include "platform/messages/window_message.h"

namespace vostrel::platform::testing {

// A clean message queue fed by SDL's queue, with the clock and the held keys
// in the test's hands.
class MessageQueueTest : public ::testing::Test {
protected:
  MessageQueueTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    now().store(1000);
    heldKeys().clear();
    // The lambdas capture nothing, so what they read must be static; it outlives each test, hence
    // the reset above.
    setMillisecondSource([] { return now().load(); });
    setKeyStateSource([](uint32_t virtualKey) { return heldKeys().contains(virtualKey); });
  }
  void SetUp() override {
    // Checked here since a fatal assertion cannot stand in a constructor; on failure the test body
    // does not run.
    ASSERT_TRUE(video_.isRunning());
    resetMessageQueue();
  }
  ~MessageQueueTest() override {
    resetMessageQueue();
    setMillisecondSource(nullptr);
    setKeyStateSource(nullptr);
  }

  static std::atomic<uint32_t>& now() {
    static std::atomic<uint32_t> milliseconds{0};
    return milliseconds;
  }
  static std::set<uint32_t>& heldKeys() {
    static std::set<uint32_t> keys;
    return keys;
  }

  // Every message waiting now, oldest first.
  static std::vector<WindowMessage> drain() {
    std::vector<WindowMessage> messages;
    WindowMessage message;
    while (peekMessage(message, PeekMode::remove)) messages.push_back(message);
    return messages;
  }
  static std::vector<uint32_t> numbersOf(const std::vector<WindowMessage>& messages) {
    std::vector<uint32_t> numbers;
    for (const WindowMessage& message : messages) numbers.push_back(message.message);
    return numbers;
  }

private:
  VideoSubsystem video_;
};

}  // namespace vostrel::platform::testing
