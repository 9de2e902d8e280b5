/*
 * Counts ticks by comparing clock readings with the next due time; nothing runs between calls.
 * Starting sets the grid, takeTickFlag consumes a due tick and moves the due time on, and
 * millisecondsToNextTick only reads it, so it keeps giving 0 until the tick is taken.
 */
#include "platform/clock/tick_timer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

namespace vostrel::platform {

namespace {

class MonotonicTickClock final : public TickClock {
public:
  std::chrono::nanoseconds now() override { return std::chrono::steady_clock::now().time_since_epoch(); }
};

}  // namespace

std::unique_ptr<TickClock> makeMonotonicTickClock() { return std::make_unique<MonotonicTickClock>(); }

TickTimer::TickTimer(std::unique_ptr<TickClock> clock) : clock_(std::move(clock)) {}

bool TickTimer::start(std::chrono::milliseconds period) {
  // A zero period would make takeTickFlag divide by zero.
  if (running_ || period.count() <= 0) return false;
  start_ = clock_->now();
  period_ = period;
  nextTick_ = start_ + period_;
  running_ = true;
  return true;
}

bool TickTimer::takeTickFlag() {
  if (!running_) return false;
  // With a 25 ms period, a call 60 ms after the start gives 60 / 25 = 2, so the next tick is due
  // at 75 ms.
  const std::chrono::nanoseconds now = clock_->now();
  if (now < nextTick_) return false;
  // The next tick is the first grid point after now, however late this one was.
  nextTick_ = start_ + ((now - start_) / period_ + 1) * period_;
  return true;
}

uint32_t TickTimer::millisecondsToNextTick(uint32_t limit) {
  if (!running_) return limit;
  const std::chrono::nanoseconds left = nextTick_ - clock_->now();
  if (left <= std::chrono::nanoseconds::zero()) return 0;
  const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  return static_cast<uint32_t>(std::min<int64_t>(milliseconds, limit));
}

}  // namespace vostrel::platform
