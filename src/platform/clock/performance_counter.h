#pragma once

#include <cstdint>

namespace vostrel::platform {

// A high-resolution counter that never goes back, and its ticks per second.
uint64_t performanceCounter();
uint64_t performanceFrequency();

// Tests put a counter of their own in place, with its frequency; nullptr
// brings the monotonic clock back.
using PerformanceCounterSource = uint64_t (*)();
void setPerformanceCounterSource(PerformanceCounterSource source, uint64_t ticksPerSecond);

}  // namespace vostrel::platform
