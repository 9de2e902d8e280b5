#pragma once

// Waiting on the state a test needs, never on a guess of how fast the machine
// is: a loaded machine (the suites run side by side, under the sanitizers)
// may take many times what the same work takes alone, so a wait polls its
// condition and returns as soon as it holds, and only a bound far above any
// real need stands between a hung test and the suite's end.

#include <chrono>
#include <thread>

namespace vostrel::test {

// The bound of a wait on the program, another thread or another process.
inline constexpr std::chrono::seconds kPatientWait{60};

// When a wait began, and whether its bound has passed since.
class WaitClock {
public:
  WaitClock() = default;
  void restart() { start_ = std::chrono::steady_clock::now(); }
  bool within(std::chrono::steady_clock::duration bound) const {
    return std::chrono::steady_clock::now() - start_ < bound;
  }

private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Polls `holds` until it answers true (then true at once) or `bound` has
// passed without it (then false, after one last look).
template <typename Holds>
bool waitUntil(Holds&& holds, std::chrono::steady_clock::duration bound = kPatientWait) {
  const WaitClock clock;
  while (!holds()) {
    if (!clock.within(bound)) return holds();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace vostrel::test
