/*
 * Carries signals to a worker thread and lets other threads see whether it runs or waits. One
 * mutex guards the three flags, and one condition variable serves all the waits, so changes that
 * may end a wait notify everyone and each waiter tests its own condition.
 */
#include "audio/music/fill_event.h"

namespace vostrel {

void FillEvent::signal() {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    signalled_ = true;
  }
  changed_.notify_all();
}

void FillEvent::reset() {
  std::lock_guard<std::mutex> hold(mutex_);
  signalled_ = false;
}

void FillEvent::wait() {
  std::unique_lock<std::mutex> hold(mutex_);
  workerWaiting_ = true;
  // Wakes a thread in waitUntilWorkerSettled, which depends on workerWaiting_.
  changed_.notify_all();
  // A signal sent before this call is not lost, since the flag is tested before sleeping.
  changed_.wait(hold, [this] { return signalled_; });
  workerWaiting_ = false;
}

// Call before the thread is created, or a wait for its end could return before it has begun.
void FillEvent::workerStarted() {
  std::lock_guard<std::mutex> hold(mutex_);
  workerRunning_ = true;
}

void FillEvent::workerEnded() {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    workerRunning_ = false;
  }
  changed_.notify_all();
}

bool FillEvent::waitForWorkerEnd(std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> hold(mutex_);
  return changed_.wait_for(hold, limit, [this] { return !workerRunning_; });
}

void FillEvent::waitUntilWorkerSettled() {
  std::unique_lock<std::mutex> hold(mutex_);
  // After a signal workerWaiting_ stays true until the worker wakes, so the flag alone would
  // report it settled too early.
  changed_.wait(hold, [this] { return !workerRunning_ || (workerWaiting_ && !signalled_); });
}

}  // namespace vostrel
