/*
 * Drives a TickTimer with a clock the test sets by hand, so that due ticks and waiting times can
 * be checked without sleeping. A tick falls due at each whole period after the start. takeTickFlag
 * reports and clears it, and ticks missed in between count as one.
 */
#include "platform/clock/tick_timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>

using namespace vostrel::platform;
using namespace std::chrono_literals;

namespace {

// A clock that stands where the test puts it.
class SetClock final : public TickClock {
public:
  explicit SetClock(std::chrono::nanoseconds& time) : time_(time) {}
  std::chrono::nanoseconds now() override { return time_; }

private:
  // Refers to the test's own variable, which must outlive the timer; a change there is the next
  // reading.
  std::chrono::nanoseconds& time_;
};

TEST(TickTimer, TicksFallOnAFixedGridAndALateTickIsNotMadeUp) {
  std::chrono::nanoseconds time = 1s;
  TickTimer timer(std::make_unique<SetClock>(time));
  ASSERT_TRUE(timer.start(25ms));
  EXPECT_FALSE(timer.start(25ms)) << "already running";
  // Waits are rounded up: at 24.2 ms the tick is 0.8 ms away and the answer is 1. The late look at
  // 53 ms leaves the grid alone, so the next tick is due at 75, 22 ms on.
  const struct {
    const char* name;
    std::chrono::nanoseconds at;  // after the start
    bool tickDue;
    uint32_t millisecondsToNext;  // asked after the look for a tick
  } cases[] = {
      {"the first tick is a period away", 0ms, false, 25},
      {"a wait ends with the tick due, never before it", 24ms + 200us, false, 1},
      {"the first tick", 25ms + 300us, true, 25},
      {"taken once", 26ms, false, 24},
      {"the second, late", 53ms, true, 22},
      {"ticks due at 100, 125 and 150 ms merge into one", 155ms, true, 20},
      {"and the next falls on the grid", 174ms, false, 1},
      {"at 175 ms", 175ms, true, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    time = 1s + c.at;
    EXPECT_EQ(timer.takeTickFlag(), c.tickDue);
    EXPECT_EQ(timer.millisecondsToNextTick(100), c.millisecondsToNext);
  }
}

TEST(TickTimer, TheWaitToTheNextTickIsBoundedAndAStoppedTimerHasNone) {
  std::chrono::nanoseconds time = 1s;
  TickTimer timer(std::make_unique<SetClock>(time));
  EXPECT_EQ(timer.millisecondsToNextTick(100), 100u) << "not started";
  ASSERT_TRUE(timer.start(25ms));
  EXPECT_EQ(timer.millisecondsToNextTick(10), 10u) << "the limit";
  time += 30ms;
  EXPECT_EQ(timer.millisecondsToNextTick(100), 0u) << "a tick is due";
  timer.stop();
  EXPECT_FALSE(timer.isRunning());
  EXPECT_FALSE(timer.takeTickFlag()) << "a stopped timer has no tick due";
  EXPECT_EQ(timer.millisecondsToNextTick(100), 100u);
  // Started again, the grid starts again from then.
  ASSERT_TRUE(timer.start(25ms));
  // The 30 ms that passed before the stop do not count for the new start.
  EXPECT_FALSE(timer.takeTickFlag());
  time += 25ms;
  EXPECT_TRUE(timer.takeTickFlag());
}

}  // namespace
