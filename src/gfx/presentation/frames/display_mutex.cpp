#include "gfx/presentation/frames/display_mutex.h"

namespace vostrel {

void DisplayMutex::unlock() {
  mutex_.unlock();
  if (std::this_thread::get_id() != renderThread_.load()) wakeRenderThread();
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
  const auto woken = [this] { return wakePending_; };
  if (timeout.has_value()) {
    wakeSignal_.wait_for(lock, *timeout, woken);
  } else {
    wakeSignal_.wait(lock, woken);
  }
  wakePending_ = false;
}

}  // namespace vostrel
