#include "platform/clock/tick_timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace vostrel::platform;
using namespace std::chrono_literals;

namespace {

// A clock whose waits end at once, each at its deadline plus a scripted
// lateness, and which records the deadlines it was given. Once the script is
// spent it waits for wake().
class ScriptedClock final : public TickClock {
public:
  explicit ScriptedClock(std::vector<std::chrono::nanoseconds> lateness) : lateness_(std::move(lateness)) {}

  std::chrono::nanoseconds now() override {
    std::lock_guard lock(mutex_);
    return now_;
  }
  void waitUntil(std::chrono::nanoseconds deadline) override {
    std::unique_lock lock(mutex_);
    if (deadlines_.size() < lateness_.size()) {
      now_ = deadline + lateness_[deadlines_.size()];
      deadlines_.push_back(deadline);
      changed_.notify_all();
      return;
    }
    changed_.wait(lock, [this] { return woken_; });
  }
  void wake() override {
    std::lock_guard lock(mutex_);
    woken_ = true;
    changed_.notify_all();
  }
  void rearm() override {
    std::lock_guard lock(mutex_);
    woken_ = false;
  }

  std::vector<std::chrono::nanoseconds> awaitDeadlines() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return deadlines_.size() == lateness_.size(); });
    return deadlines_;
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::chrono::nanoseconds now_{1'000'000'000};
  std::vector<std::chrono::nanoseconds> lateness_;
  std::vector<std::chrono::nanoseconds> deadlines_;
  bool woken_ = false;
};

TEST(TickTimer, TicksFallOnAFixedGridAndALateTickIsNotMadeUp) {
  // The third tick wakes 80 ms late, at 155 ms: the ticks due at 100, 125
  // and 150 ms are not made up and the next falls on the grid, at 175 ms.
  auto clock = std::make_unique<ScriptedClock>(std::vector<std::chrono::nanoseconds>{3ms, 0ms, 80ms, 1ms});
  ScriptedClock& script = *clock;
  TickTimer timer(std::move(clock));
  ASSERT_TRUE(timer.start(25ms));
  const std::vector<std::chrono::nanoseconds> deadlines = script.awaitDeadlines();
  timer.stop();
  const std::chrono::nanoseconds start = 1s;
  EXPECT_EQ(deadlines, (std::vector<std::chrono::nanoseconds>{start + 25ms, start + 50ms, start + 75ms, start + 175ms}));
  EXPECT_TRUE(timer.takeTickFlag());
  EXPECT_FALSE(timer.takeTickFlag()) << "ticks merge into one flag";
}

TEST(TickTimer, TicksAndStopsCleanlyOverAndOver) {
  TickTimer timer;
  for (int round = 0; round < 50; ++round) {
    ASSERT_TRUE(timer.start(1ms));
    EXPECT_FALSE(timer.start(1ms)) << "already running";
    timer.stop();
    EXPECT_FALSE(timer.isRunning());
  }
  timer.takeTickFlag();
  ASSERT_TRUE(timer.start(1ms));
  const auto giveUp = std::chrono::steady_clock::now() + 2s;
  while (!timer.takeTickFlag() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
  timer.stop();
  EXPECT_LT(std::chrono::steady_clock::now(), giveUp) << "no tick within 2 s";
  timer.takeTickFlag();
  std::this_thread::sleep_for(5ms);
  EXPECT_FALSE(timer.takeTickFlag()) << "a stopped timer sets no flag";
}

}  // namespace
