/*
 * Holds the clock that videos play by: the program's own unless another is installed.
 */
#include "audio/video/video_clock.h"

#include <chrono>
#include <thread>

#include "platform/clock/millisecond_clock.h"

namespace vostrel {

namespace {

class ProgramVideoClock final : public VideoClock {
public:
  uint32_t now() override { return platform::currentMilliseconds(); }
  void waitUntil(uint32_t deadline) override {
    // The difference as signed: the count wraps around.
    const auto left = static_cast<int32_t>(deadline - now());
    // With now at 0xFFFFFFFB and a deadline of 5, left is 10; a deadline already passed gives a
    // negative value and no sleep.
    if (left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(left));
  }
};

ProgramVideoClock programClock;
VideoClock* installed = &programClock;

}  // namespace

VideoClock& videoClock() { return *installed; }

// Only the pointer is kept, so an installed clock must outlive its use.
void installVideoClock(VideoClock* clock) { installed = clock != nullptr ? clock : &programClock; }

}  // namespace vostrel
