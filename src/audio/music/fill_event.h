#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace vostrel {

// The music worker's wake-up: a manual-reset event that the stream signals
// at its notification positions and a stop signals, and whether the worker
// runs, so that a start can wait for the previous worker to end.
class FillEvent {
public:
  void signal();
  void reset();
  // Blocks until the event is signalled; it stays signalled until reset.
  void wait();

  void workerStarted();
  void workerEnded();
  // False when the worker still runs after `limit`.
  bool waitForWorkerEnd(std::chrono::milliseconds limit);
  // Until the worker waits on an event that is not signalled, or has ended:
  // everything the last notification asked for is done.
  void waitUntilWorkerSettled();

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool signalled_ = false;
  bool workerWaiting_ = false;
  bool workerRunning_ = false;
};

}  // namespace vostrel
