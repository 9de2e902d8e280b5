/*
 * Checks the stopwatch against a counter that moves only when a test adds to it, so elapsed values
 * are exact. The fixture must install that source before a stopwatch is built, because
 * construction reads the frequency.
 */
#include "shell/stopwatch.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/clock/performance_counter.h"

namespace vostrel {
namespace {

uint64_t fakeCount = 0;
uint64_t readFakeCount() { return fakeCount; }

// A counter of 1000 counts per second that the test moves by hand.
class StopwatchTest : public ::testing::Test {
protected:
  StopwatchTest() {
    fakeCount = 5'000'000'000;  // above 32 bits, so the tick count must wrap
    platform::setPerformanceCounterSource(readFakeCount, 1000);
  }
  // The source is process-wide, so the fake one is taken out again after each test.
  ~StopwatchTest() override { platform::setPerformanceCounterSource(nullptr, 0); }
};

TEST_F(StopwatchTest, ConstructionTakesTheCounterFrequencyAndDoesNotRun) {
  const Stopwatch watch;
  EXPECT_EQ(watch.frequency, 1000);
  EXPECT_EQ(watch.running, 0);
  EXPECT_EQ(watch.startCount, 0);
  EXPECT_EQ(watch.elapsedCount, 0);
}

TEST_F(StopwatchTest, MeasuresFromTheLastStartOrRestart) {
  Stopwatch watch;
  watch.timerStart();
  EXPECT_EQ(watch.running, 1);
  fakeCount += 1500;
  // 1500 counts at 1000 per second make 1.5 seconds.
  EXPECT_DOUBLE_EQ(static_cast<double>(watch.timerElapsedSeconds()), 1.5);
  EXPECT_EQ(watch.elapsedCount, 1500);

  watch.timerRestart();
  EXPECT_EQ(watch.elapsedCount, 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(watch.timerElapsedSeconds()), 0.0);
  fakeCount += 1000;
  EXPECT_EQ(watch.timerElapsedTicks(), 1000u);  // one second is the frequency
}

TEST_F(StopwatchTest, TicksAreTheLow32BitsOfTheDifference) {
  Stopwatch watch;
  watch.timerStart();
  // The difference is 2^32 + 7: the tick count keeps only the 7, while elapsedCount holds the full
  // value.
  fakeCount += (uint64_t{1} << 32) + 7;
  EXPECT_EQ(watch.timerElapsedTicks(), 7u);
  EXPECT_EQ(watch.elapsedCount, (int64_t{1} << 32) + 7);
}

}  // namespace
}  // namespace vostrel
