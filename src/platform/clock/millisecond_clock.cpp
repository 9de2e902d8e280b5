/*
 * Reads milliseconds through an atomic function pointer, so the source can be swapped while other
 * threads read the time.
 */
#include "platform/clock/millisecond_clock.h"

#include <atomic>
#include <chrono>

namespace vostrel::platform {

namespace {

uint32_t monotonicMilliseconds() {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  // The cast keeps the low 32 bits: a count of 4,294,967,297 becomes 1.
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

std::atomic<MillisecondSource> millisecondSource{monotonicMilliseconds};

}  // namespace

uint32_t currentMilliseconds() { return millisecondSource.load()(); }

void setMillisecondSource(MillisecondSource replacement) {
  millisecondSource.store(replacement != nullptr ? replacement : monotonicMilliseconds);
}

}  // namespace vostrel::platform
