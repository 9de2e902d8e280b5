#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace vostrel::platform {

// The clock the tick thread runs on. The real one is the monotonic clock;
// tests put in one of their own to see where the ticks fall.
class TickClock {
public:
  virtual ~TickClock() = default;
  virtual std::chrono::nanoseconds now() = 0;
  // Returns at `deadline` or earlier once wake() was called.
  virtual void waitUntil(std::chrono::nanoseconds deadline) = 0;
  // Ends the current wait and every later one until rearm().
  virtual void wake() = 0;
  virtual void rearm() = 0;
};

std::unique_ptr<TickClock> makeMonotonicTickClock();

// A thread that marks a tick due every period on a fixed grid: tick n falls
// at start + n x period, so ticks do not drift. A tick that is late is taken
// once and the next falls on the grid again: missed ticks are not made up.
// The thread only sets a flag that the main loop takes, and wakes the main
// loop's wait for messages.
class TickTimer {
public:
  explicit TickTimer(std::unique_ptr<TickClock> clock = makeMonotonicTickClock());
  ~TickTimer();
  TickTimer(const TickTimer&) = delete;
  TickTimer& operator=(const TickTimer&) = delete;

  // False when already running.
  bool start(std::chrono::milliseconds period = std::chrono::milliseconds(25));
  void stop();
  bool isRunning() const { return thread_.joinable(); }

  // Whether a tick fell due since the last call; clears the flag.
  bool takeTickFlag() { return tickDue_.exchange(false); }

private:
  void run(std::chrono::nanoseconds period);

  std::unique_ptr<TickClock> clock_;
  std::atomic<bool> tickDue_{false};
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace vostrel::platform
