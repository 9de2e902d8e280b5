#pragma once

// What the screens' benchmarks share: the CPU time of a step as a share of
// the 40 ms frame, and a screen's first draw measured on the demo battle.

#include <benchmark/benchmark.h>

#include <ctime>

#include "support/games/demo_view_fixture.h"
#include "ui/screen/screen_state.h"

namespace vostrel::bench {

inline constexpr double kFrameSeconds = 0.040;

inline double threadCpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The CPU time as a share of the frame (1.0 is the whole frame).
inline void reportFrameShare(benchmark::State& state, double seconds) {
  state.counters["frameShare"] = benchmark::Counter(seconds / kFrameSeconds, benchmark::Counter::kAvgIterations);
}

// Runs `prepare` once on the demo battle, then times `step` on each
// iteration.
template <typename Prepare, typename Step>
void measureOnDemoBattle(benchmark::State& state, Prepare prepare, Step step) {
  test::DemoView view;
  if (!view.ready()) {
    state.SkipWithError(view.failure().c_str());
    return;
  }
  prepare();
  double seconds = 0;
  for (auto _ : state) {
    const double start = threadCpuSeconds();
    step();
    seconds += threadCpuSeconds() - start;
  }
  closeScreen();
  reportFrameShare(state, seconds);
}

// Opening a screen draws it whole for the first time: its background is
// already loaded, as the screen switch leaves it.
template <typename Open>
void measureFirstDraw(benchmark::State& state, Open open) {
  measureOnDemoBattle(
      state, [] {},
      [&open] {
        closeScreen();
        open();
      });
}

}  // namespace vostrel::bench
