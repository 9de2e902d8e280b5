/*
 * Calls the default window procedure directly with one message at a time and checks both its
 * return value and what it leaves in the queue.
 */
#include "platform/messages/default_window_procedure.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/messages/message_queue_fixture.h"

using namespace vostrel::platform;
using vostrel::platform::testing::MessageQueueTest;

namespace {

using DefaultWindowProcedureTest = MessageQueueTest;

TEST_F(DefaultWindowProcedureTest, CloseDestroysTheWindowAndOtherMessagesAreAnsweredWithZero) {
  struct ProcedureCase {
    uint32_t message;
    std::vector<uint32_t> posted;
  };
  for (const ProcedureCase& c : {
           // Only 0x10 posts something, namely 0x02; the 0x02 row expects an empty queue, so
           // handling the posted message doesn't set off another.
           ProcedureCase{0x10, {0x02}},
           ProcedureCase{0x02, {}},
           ProcedureCase{0x0F, {}},
           ProcedureCase{0x1C, {}},
           ProcedureCase{0x100, {}},
           ProcedureCase{0x113, {}},
           ProcedureCase{0x201, {}},
       }) {
    SCOPED_TRACE(c.message);
    resetMessageQueue();
    EXPECT_EQ(defaultWindowProcedure({.message = c.message, .wParam = 1, .lParam = 0, .time = 0}), 0);
    EXPECT_EQ(numbersOf(drain()), c.posted);
  }
}

}  // namespace
