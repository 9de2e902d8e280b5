/*
 * Guards the display with a recursive mutex and wakes the render thread through a separate mutex,
 * flag and condition variable.
 */
#include "gfx/presentation/frames/display_mutex.h"

#include <utility>

namespace vostrel {

void DisplayMutex::lock() {
  mutex_.lock();
  ++depth_;
}

bool DisplayMutex::try_lock() {
  if (!mutex_.try_lock()) return false;
  ++depth_;
  return true;
}

void DisplayMutex::setRenderThread(std::thread::id id, std::function<bool()> workComesSooner) {
  workComesSooner_ = std::move(workComesSooner);
  renderThread_.store(id);
}

void DisplayMutex::unlock() {
  --depth_;
  // Asked before the mutex is released, because the callback reads state that the lock guards;
  // inner unlocks, with depth_ still above 0, skip it.
  const bool wake = depth_ == 0 && std::this_thread::get_id() != renderThread_.load() && workComesSooner_ &&
                    workComesSooner_();
  mutex_.unlock();
  if (wake) wakeRenderThread();
}

void DisplayMutex::wakeRenderThread() {
  {
    const std::lock_guard lock(wakeMutex_);
    wakePending_ = true;
  }
  wakeSignal_.notify_one();
}

void DisplayMutex::waitForWork(std::optional<std::chrono::milliseconds> timeout) {
  std::unique_lock lock(wakeMutex_);
  // Testing the flag keeps a spurious wakeup from ending the wait.
  const auto woken = [this] { return wakePending_; };
  if (timeout.has_value()) {
    wakeSignal_.wait_for(lock, *timeout, woken);
  } else {
    wakeSignal_.wait(lock, woken);
  }
  wakePending_ = false;
}

}  // namespace vostrel
