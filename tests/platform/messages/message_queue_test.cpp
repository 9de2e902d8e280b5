#include "platform/messages/message_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/messages/event_injection.h"
#include "platform/messages/message_queue_fixture.h"

using namespace vostrel::platform;
using vostrel::platform::testing::MessageQueueTest;

namespace {

using QueueTest = MessageQueueTest;

TEST_F(QueueTest, TenThousandKeysArriveInOrder) {
  constexpr int kKeys = 10'000;
  for (int i = 0; i < kKeys; ++i) {
    ASSERT_TRUE(injectKey(std::string(1, static_cast<char>('A' + i % 26)), true));
  }
  const std::vector<WindowMessage> messages = drain();
  ASSERT_EQ(messages.size(), static_cast<size_t>(kKeys));
  for (int i = 0; i < kKeys; ++i) {
    ASSERT_EQ(messages[i].message, 0x100u) << i;
    ASSERT_EQ(messages[i].wParam, static_cast<uint64_t>('A' + i % 26)) << i;
  }
}

TEST_F(QueueTest, TenThousandMovesWithNothingBetweenArriveAsTheLast) {
  for (int i = 0; i < 10'000; ++i) ASSERT_TRUE(injectPointerMove(i % 1024, i % 768, 0));
  const std::vector<WindowMessage> messages = drain();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].message, 0x200u);
  EXPECT_EQ(messages[0].lParam, (9999 % 768) << 16 | 9999 % 1024);
}

TEST_F(QueueTest, MovesAreKeptWhenSomethingLiesBetweenThem) {
  ASSERT_TRUE(injectPointerMove(5, 5, 0));
  ASSERT_TRUE(injectButton(PointerButton::left, true, 1, 10, 10));
  ASSERT_TRUE(injectPointerMove(11, 10, 1));
  ASSERT_TRUE(injectPointerMove(12, 10, 1));
  ASSERT_TRUE(injectButton(PointerButton::left, false, 1, 12, 10));
  ASSERT_TRUE(injectPointerMove(20, 30, 0));
  const std::vector<WindowMessage> messages = drain();
  EXPECT_EQ(numbersOf(messages), (std::vector<uint32_t>{0x200, 0x201, 0x200, 0x202, 0x200}));
  ASSERT_EQ(messages.size(), 5u);
  EXPECT_EQ(messages[2].lParam, 10 << 16 | 12);
}

TEST_F(QueueTest, AMoveAlreadyHandedOutIsNotReplaced) {
  ASSERT_TRUE(injectPointerMove(1, 2, 0));
  WindowMessage first;
  ASSERT_TRUE(peekMessage(first, PeekMode::remove));
  ASSERT_TRUE(injectPointerMove(3, 4, 0));
  const std::vector<WindowMessage> messages = drain();
  EXPECT_EQ(first.lParam, 2 << 16 | 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].lParam, 4 << 16 | 3);
}

TEST_F(QueueTest, PeekingWithoutRemovingLeavesTheMessage) {
  ASSERT_TRUE(injectKey("B", true));
  WindowMessage peeked;
  ASSERT_TRUE(peekMessage(peeked, PeekMode::keep));
  WindowMessage taken;
  EXPECT_EQ(getMessage(taken), 1);
  EXPECT_EQ(taken.wParam, peeked.wParam);
  EXPECT_FALSE(peekMessage(taken, PeekMode::keep));
}

// The loop peeks, then takes what it peeked: a move that came in between
// follows it instead of changing it.
TEST_F(QueueTest, TheMessageTakenIsTheOnePeekedThoughAMoveCameSince) {
  ASSERT_TRUE(injectPointerMove(1, 2, 0));
  WindowMessage peeked;
  ASSERT_TRUE(peekMessage(peeked, PeekMode::keep));
  ASSERT_TRUE(injectPointerMove(3, 4, 0));
  WindowMessage taken;
  EXPECT_EQ(getMessage(taken), 1);
  EXPECT_EQ(taken.lParam, peeked.lParam);
  EXPECT_EQ(taken.lParam, 2 << 16 | 1);
  const std::vector<WindowMessage> messages = drain();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].lParam, 4 << 16 | 3);
}

TEST_F(QueueTest, TheWindowTimerComesOnlyWhenTheQueueIsEmpty) {
  setWindowTimer(1, 50);
  WindowMessage message;
  now() += 49;
  EXPECT_FALSE(peekMessage(message, PeekMode::remove)) << "not due before its period";

  // Due, but a key waits: the key goes first, the timer after it.
  now() += 1;
  ASSERT_TRUE(injectKey("C", true));
  ASSERT_TRUE(peekMessage(message, PeekMode::remove));
  EXPECT_EQ(message.message, 0x100u);
  ASSERT_TRUE(peekMessage(message, PeekMode::remove));
  EXPECT_EQ(message.message, 0x113u);
  EXPECT_EQ(message.wParam, 1u);

  // Four periods overdue still make a single timer message.
  now() += 200;
  EXPECT_EQ(numbersOf(drain()), std::vector<uint32_t>{0x113});
  now() += 49;
  EXPECT_FALSE(peekMessage(message, PeekMode::remove));

  killWindowTimer(1);
  now() += 500;
  EXPECT_FALSE(peekMessage(message, PeekMode::remove));
}

// The loop looks for messages only when a tick or input wakes it, so a timer
// is often served late; its next message still falls on the grid of periods
// from when it was set, and it never shortens the loop's sleep.
TEST_F(QueueTest, ATimerServedLateKeepsToItsGridAndWakesNothing) {
  setWindowTimer(1, 50);
  EXPECT_EQ(millisecondsToNextMessage(25), 25u) << "a timer due in 50 ms";
  now() += 40;
  EXPECT_EQ(millisecondsToNextMessage(25), 25u) << "a timer due in 10 ms";
  WindowMessage message;
  // Served at 70 ms, the tick after 50 ms; the next falls due at 100 ms, not 120.
  now() += 30;
  EXPECT_EQ(numbersOf(drain()), std::vector<uint32_t>{0x113});
  now() += 29;
  EXPECT_FALSE(peekMessage(message, PeekMode::remove)) << "99 ms";
  now() += 1;
  EXPECT_EQ(numbersOf(drain()), std::vector<uint32_t>{0x113}) << "100 ms";
  // Late by more than a period: one message, and the grid stays (next at 250 ms).
  now() += 140;
  EXPECT_EQ(numbersOf(drain()), std::vector<uint32_t>{0x113}) << "240 ms";
  now() += 9;
  EXPECT_FALSE(peekMessage(message, PeekMode::remove)) << "249 ms";
  now() += 1;
  EXPECT_EQ(numbersOf(drain()), std::vector<uint32_t>{0x113}) << "250 ms";
}

TEST_F(QueueTest, QuitComesAfterTheWaitingMessagesAndEndsGetMessage) {
  ASSERT_TRUE(injectKey("D", true));
  postQuitMessage(3);
  WindowMessage message;
  EXPECT_EQ(getMessage(message), 1);
  EXPECT_EQ(message.message, 0x100u);
  EXPECT_EQ(getMessage(message), 0);
  EXPECT_EQ(message.message, 0x12u);
  EXPECT_EQ(message.wParam, 3u);
  EXPECT_FALSE(peekMessage(message, PeekMode::remove)) << "quit comes once";
}

TEST_F(QueueTest, PostedMessagesJoinTheQueueInOrder) {
  ASSERT_TRUE(injectKey("E", true));
  postMessage({.message = 0x10, .wParam = 0, .lParam = 0, .time = 0});
  EXPECT_EQ(numbersOf(drain()), (std::vector<uint32_t>{0x100, 0x10}));
}

}  // namespace
