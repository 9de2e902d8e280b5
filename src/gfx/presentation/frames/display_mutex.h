#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace vostrel {

// The display lock, recursive for its owner. Every change that the render
// thread presents is made under it, so whenever another thread lets it go
// the render thread is woken to look for work; it sleeps otherwise, instead
// of looking again and again.
class DisplayMutex {
public:
  void lock() { mutex_.lock(); }
  bool try_lock() { return mutex_.try_lock(); }
  void unlock();

  // The thread that presents: its own releases wake nobody.
  void setRenderThread(std::thread::id id) { renderThread_.store(id); }
  // Any thread: ends the render thread's current or next wait. Wakes between
  // two waits merge into one.
  void wakeRenderThread();
  // Render thread, without the lock: returns once woken, or after `timeout`
  // when one is given.
  void waitForWork(std::optional<std::chrono::milliseconds> timeout);

private:
  std::recursive_mutex mutex_;
  std::atomic<std::thread::id> renderThread_{};
  std::mutex wakeMutex_;
  std::condition_variable wakeSignal_;
  bool wakePending_ = false;
};

}  // namespace vostrel
