#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace vostrel::platform {

// The clock the ticks are counted on. The real one is the monotonic clock;
// tests put in one of their own to see where the ticks fall.
class TickClock {
public:
  virtual ~TickClock() = default;
  virtual std::chrono::nanoseconds now() = 0;
};

std::unique_ptr<TickClock> makeMonotonicTickClock();

// The tick that falls due every period on a fixed grid: tick n falls at
// start + n x period, so ticks do not drift. A tick that is late is taken
// once and the next falls on the grid again: missed ticks are not made up.
// The main loop looks for a due tick and sleeps no longer than until the
// next one. No thread of its own marks the ticks: at rest such a thread
// would wake forty times a second only to raise a flag, and would have to
// wake the main loop's wait as well, through the display server.
class TickTimer {
public:
  explicit TickTimer(std::unique_ptr<TickClock> clock = makeMonotonicTickClock());

  // False when already running.
  bool start(std::chrono::milliseconds period = std::chrono::milliseconds(25));
  void stop() { running_ = false; }
  bool isRunning() const { return running_; }

  // Whether a tick fell due since the last call; ticks that fell due
  // meanwhile merge into this one, and the next is the first grid point
  // after now.
  bool takeTickFlag();
  // Milliseconds until the next tick falls due, rounded up so that a wait
  // of that long ends with the tick due; 0 when one is due, `limit` at most
  // and while the timer is stopped.
  uint32_t millisecondsToNextTick(uint32_t limit);

private:
  std::unique_ptr<TickClock> clock_;
  bool running_ = false;
  std::chrono::nanoseconds start_{0};
  std::chrono::nanoseconds period_{0};
  std::chrono::nanoseconds nextTick_{0};
};

}  // namespace vostrel::platform
