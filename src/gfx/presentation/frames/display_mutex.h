#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace vostrel {

// The display lock, recursive for its owner. Every change that the render
// thread presents is made under it, so when another thread lets it go at
// last, the render thread is woken if that change gave it work sooner than
// it meant to wake; it sleeps otherwise, instead of looking again and again.
class DisplayMutex {
public:
  void lock();
  bool try_lock();
  void unlock();

  // The thread that presents, and whether a change left it work sooner than
  // it meant to wake (asked with the lock held). Set before that thread starts.
  void setRenderThread(std::thread::id id, std::function<bool()> workComesSooner);
  // Any thread: ends the render thread's current or next wait. Wakes between
  // two waits merge into one.
  void wakeRenderThread();
  // Render thread, without the lock: returns once woken, or after `timeout`
  // when one is given.
  void waitForWork(std::optional<std::chrono::milliseconds> timeout);

private:
  std::recursive_mutex mutex_;
  int32_t depth_ = 0;  // the owner's brackets; touched only by the owner
  std::atomic<std::thread::id> renderThread_{};
  std::function<bool()> workComesSooner_;
  std::mutex wakeMutex_;
  std::condition_variable wakeSignal_;
  bool wakePending_ = false;
};

}  // namespace vostrel
