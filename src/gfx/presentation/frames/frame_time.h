#pragma once

#include <cstdint>

#include "platform/clock/millisecond_clock.h"

namespace vostrel {

// Whether millisecond time `a` comes before `b`. Times are 32-bit counts that
// wrap around, so they are compared by their difference: two times less than
// about 24 days apart keep their order across the wrap.
inline bool timeBefore(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)) < 0;
}

// Millisecond time `time` moved on by `milliseconds`, wrapping as the clock does.
inline int32_t timeAfter(int32_t time, int32_t milliseconds) {
  return static_cast<int32_t>(static_cast<uint32_t>(time) + static_cast<uint32_t>(milliseconds));
}

// The millisecond clock as the frame code counts it.
inline int32_t frameClockNow() { return static_cast<int32_t>(platform::currentMilliseconds()); }

}  // namespace vostrel
