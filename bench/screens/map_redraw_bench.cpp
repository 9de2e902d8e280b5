#include <benchmark/benchmark.h>

#include <ctime>

#include "data/game_database.h"
#include "game/panels/redraw_requests.h"
#include "game/view/map_viewport.h"
#include "game/view/map_window_redraw.h"
#include "rules/map/display_switches.h"
#include "rules/map/selection/stack_selection.h"
#include "support/games/demo_view_fixture.h"

using namespace vostrel;

namespace {

// What the map view may spend of one presented frame.
constexpr double kFrameSeconds = 0.040;

double threadCpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The busy map a player looks at: the grid, the front line, the move and
// supply shadings, and the first unit on the map selected.
void showBusyMap() {
  setDisplayOption(SWITCH_HEX_GRID, 1);
  setDisplayOption(SWITCH_FRONT_LINE, 1);
  setDisplayOption(SWITCH_MOVE_SHADING, 1);
  setDisplayOption(SWITCH_SUPPLY_SHADING, 1);
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    if (units[index].onMap == 0) continue;
    selectStackAt(units[index].column, units[index].row, static_cast<int>(index));
    break;
  }
}

// Runs `step` once per iteration and reports its CPU time as a share of the
// frame (1.0 is the whole frame).
template <typename Step>
void reportFrameShare(benchmark::State& state, Step step) {
  double seconds = 0;
  for (auto _ : state) {
    const double start = threadCpuSeconds();
    step();
    seconds += threadCpuSeconds() - start;
  }
  state.counters["frameShare"] = benchmark::Counter(seconds / kFrameSeconds, benchmark::Counter::kAvgIterations);
}

void BM_FullMapRedraw(benchmark::State& state) {
  test::DemoView view(static_cast<int32_t>(state.range(0)));
  if (!view.ready()) {
    state.SkipWithError(view.failure().c_str());
    return;
  }
  showBusyMap();
  reportFrameShare(state, [] { redrawMapWindow(kRedrawAllHexes, 0); });
  resetDisplayOptions();
}
BENCHMARK(BM_FullMapRedraw)->Arg(kDisplayLayout1024x768)->Arg(kDisplayLayout1280x1024)->Unit(benchmark::kMillisecond);

// One hex step to the right and back, each shifting the surface and drawing
// only the exposed column.
void BM_ScrollStep(benchmark::State& state) {
  test::DemoView view;
  if (!view.ready()) {
    state.SkipWithError(view.failure().c_str());
    return;
  }
  showBusyMap();
  redrawMapWindow(kRedrawAllHexes, 0);
  bool right = true;
  reportFrameShare(state, [&] {
    scrollViewTo(right ? 1 : 0, 0, 0);
    right = !right;
  });
  resetDisplayOptions();
}
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMicrosecond);

// A tick with nothing to redraw.
void BM_IdleRefresh(benchmark::State& state) {
  test::DemoView view;
  if (!view.ready()) {
    state.SkipWithError(view.failure().c_str());
    return;
  }
  setGameScreenMode(kScreenModeOnMap);
  requestPanelRedraw(13, 2);
  view.tick();
  reportFrameShare(state, [&] { view.tick(); });
}
BENCHMARK(BM_IdleRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
