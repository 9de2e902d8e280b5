#include "platform/clock/tick_timer.h"

#include <condition_variable>
#include <mutex>

#include "platform/messages/message_wait.h"

namespace vostrel::platform {

namespace {

class MonotonicTickClock final : public TickClock {
public:
  std::chrono::nanoseconds now() override { return std::chrono::steady_clock::now().time_since_epoch(); }

  void waitUntil(std::chrono::nanoseconds deadline) override {
    std::unique_lock lock(mutex_);
    wakeUp_.wait_until(lock, std::chrono::steady_clock::time_point(deadline), [this] { return woken_; });
  }

  void wake() override {
    {
      std::lock_guard lock(mutex_);
      woken_ = true;
    }
    wakeUp_.notify_all();
  }

  void rearm() override {
    std::lock_guard lock(mutex_);
    woken_ = false;
  }

private:
  std::mutex mutex_;
  std::condition_variable wakeUp_;
  bool woken_ = false;
};

}  // namespace

std::unique_ptr<TickClock> makeMonotonicTickClock() { return std::make_unique<MonotonicTickClock>(); }

TickTimer::TickTimer(std::unique_ptr<TickClock> clock) : clock_(std::move(clock)) {}

TickTimer::~TickTimer() { stop(); }

bool TickTimer::start(std::chrono::milliseconds period) {
  if (thread_.joinable() || period.count() <= 0) return false;
  stopping_.store(false);
  clock_->rearm();
  thread_ = std::thread([this, period] { run(period); });
  return true;
}

void TickTimer::stop() {
  if (!thread_.joinable()) return;
  stopping_.store(true);
  clock_->wake();
  thread_.join();
}

void TickTimer::run(std::chrono::nanoseconds period) {
  const std::chrono::nanoseconds start = clock_->now();
  int64_t tick = 1;
  while (!stopping_.load()) {
    const std::chrono::nanoseconds deadline = start + tick * period;
    clock_->waitUntil(deadline);
    if (stopping_.load()) return;
    const std::chrono::nanoseconds now = clock_->now();
    if (now < deadline) continue;
    tickDue_.store(true);
    wakeMessageWait();
    // The next tick is the first grid point after now, however late this one was.
    tick = (now - start) / period + 1;
  }
}

}  // namespace vostrel::platform
