#pragma once

#include <cstdint>

namespace vostrel {

// The time a video plays by. The program's runs on the millisecond clock and
// sleeps; tests install one that steps, so that a video plays in no time and
// the same way on every run.
class VideoClock {
public:
  virtual ~VideoClock() = default;
  virtual uint32_t now() = 0;
  // Returns at `deadline` (a now() value) or soon after.
  virtual void waitUntil(uint32_t deadline) = 0;
};

VideoClock& videoClock();
// Null puts the program's clock back.
void installVideoClock(VideoClock* clock);

}  // namespace vostrel
