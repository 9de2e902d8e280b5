#include <benchmark/benchmark.h>

#include <ctime>

#include "screens/game_start/game_start_screen.h"
#include "screens/options/options_screen.h"
#include "screens/title/title_screen.h"
#include "screens/turn_start/turn_start_screen.h"
#include "support/demo_view_fixture.h"
#include "ui/screen/screen_state.h"

using namespace vostrel;

namespace {

// What one step of a front-end screen may spend of one presented frame.
constexpr double kFrameSeconds = 0.040;

double threadCpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void reportFrameShare(benchmark::State& state, double seconds) {
  // The CPU time as a share of the frame (1.0 is the whole frame).
  state.counters["frameShare"] = benchmark::Counter(seconds / kFrameSeconds, benchmark::Counter::kAvgIterations);
}

// Opening a screen draws it whole for the first time: its background is
// already loaded, as the screen switch leaves it.
template <typename Open>
void measureFirstDraw(benchmark::State& state, Open open) {
  test::DemoView view;
  if (!view.ready()) {
    state.SkipWithError(view.failure().c_str());
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    closeScreen();
    const double start = threadCpuSeconds();
    open();
    seconds += threadCpuSeconds() - start;
  }
  closeScreen();
  reportFrameShare(state, seconds);
}

void BM_TitleFirstDraw(benchmark::State& state) {
  measureFirstDraw(state, [] { openStartScreen(0); });
  resetStartScreenState();
}
BENCHMARK(BM_TitleFirstDraw)->Unit(benchmark::kMillisecond);

void BM_GameStartFirstDraw(benchmark::State& state) {
  measureFirstDraw(state, [] { openGameStartScreen(kGameStartScreenId); });
}
BENCHMARK(BM_GameStartFirstDraw)->Unit(benchmark::kMillisecond);

void BM_OptionsFirstDraw(benchmark::State& state) {
  measureFirstDraw(state, [] { openOptionsScreen(kOptionsPage); });
  resetOptionsScreenState();
}
BENCHMARK(BM_OptionsFirstDraw)->Unit(benchmark::kMillisecond);

void BM_TurnStartFirstDraw(benchmark::State& state) {
  measureFirstDraw(state, [] { openButMainGame(); });
  resetTurnStartScreen();
}
BENCHMARK(BM_TurnStartFirstDraw)->Unit(benchmark::kMillisecond);

// One tick of the credits roll: the file read again and the rows drawn.
void BM_CreditsStep(benchmark::State& state) {
  test::DemoView view;
  if (!view.ready()) {
    state.SkipWithError(view.failure().c_str());
    return;
  }
  openOptionsScreen(kCreditsPage);
  double seconds = 0;
  for (auto _ : state) {
    const double start = threadCpuSeconds();
    stepCreditsRoll();
    seconds += threadCpuSeconds() - start;
  }
  closeScreen();
  resetOptionsScreenState();
  reportFrameShare(state, seconds);
}
BENCHMARK(BM_CreditsStep)->Unit(benchmark::kMillisecond);

}  // namespace
