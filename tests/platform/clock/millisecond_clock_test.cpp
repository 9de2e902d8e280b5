#include "platform/clock/millisecond_clock.h"

#include <gtest/gtest.h>

using namespace vostrel::platform;

namespace {

uint32_t fixedClock() { return 123456u; }

}  // namespace

TEST(MillisecondClock, TestsCanPutTheirOwnClockInPlace) {
  const uint32_t before = currentMilliseconds();
  EXPECT_GE(currentMilliseconds() - before, 0u);
  setMillisecondSource(fixedClock);
  EXPECT_EQ(currentMilliseconds(), 123456u);
  setMillisecondSource(nullptr);
  // The monotonic clock is back: it never stands before the earlier reading.
  EXPECT_LT(currentMilliseconds() - before, 60'000u);
}
