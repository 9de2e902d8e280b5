#include "platform/clock/performance_counter.h"

#include <atomic>
#include <chrono>

namespace vostrel::platform {

namespace {

// Ticks of 100 ns: fine enough for frame timing, and the low 32 bits that
// the frame-rate figure reads last several minutes before they wrap.
constexpr uint64_t kMonotonicFrequency = 10'000'000;

uint64_t monotonicCounter() {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceStart).count() / 100);
}

std::atomic<PerformanceCounterSource> counterSource{monotonicCounter};
std::atomic<uint64_t> frequency{kMonotonicFrequency};

}  // namespace

uint64_t performanceCounter() { return counterSource.load()(); }

uint64_t performanceFrequency() { return frequency.load(); }

void setPerformanceCounterSource(PerformanceCounterSource read, uint64_t ticksPerSecond) {
  const bool own = read != nullptr && ticksPerSecond != 0;
  // The frequency first: a reader that sees the new counter sees its frequency.
  frequency.store(own ? ticksPerSecond : kMonotonicFrequency);
  counterSource.store(own ? read : monotonicCounter);
}

}  // namespace vostrel::platform
