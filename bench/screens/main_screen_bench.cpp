#include <benchmark/benchmark.h>

#include <optional>

#include "data/game_database.h"
#include "game/panels/redraw_requests.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_state.h"
#include "game/view/map_window_redraw.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/movement/move_animation.h"
#include "support/games/demo_view_fixture.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/screen_state.h"

using namespace vostrel;

namespace {

// What the main screen may spend of one presented frame.
constexpr double kFrameSeconds = 0.040;

// An iteration's CPU time as a share of the frame (1.0 is the whole frame).
void reportFrameShare(benchmark::State& state) {
  state.counters["frameShare"] = benchmark::Counter(
      kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A unit of the demo battle on the map with a hex of map north of it.
std::optional<int16_t> unitWithRoomNorth() {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (unit.onMap != 0 && hexAt(gameDatabase().hexMap, unit.column, unit.row - 1) != nullptr) {
      return static_cast<int16_t>(index);
    }
  }
  return std::nullopt;
}

// The unit walks north and south by turns along the longest route an order
// holds, so that a step of it is a picture step far more often than the
// entry into a hex.
void startLongWalk(int16_t unitIndex) {
  const UnitRecord& unit = gameDatabase().units[static_cast<size_t>(unitIndex)];
  StackMoveRecord record;
  record.units = {unitIndex, -1, -1, -1};
  record.movingUnits = {unitIndex, -1, -1, -1};
  record.startCol = unit.column;
  record.startRow = unit.row;
  record.country = unit.country;
  for (size_t step = 0; step < record.route.size(); ++step) record.route[step] = step % 2 == 0 ? 1 : 4;
  record.routeStepsUsable = static_cast<uint8_t>(record.route.size());
  startMoveAnimation(record, kAnimShown);
}

// One tick of a shown move: the picture step, and the redraw it asks for of
// the hexes it passes with the counter over them.
void BM_MoveAnimationStep(benchmark::State& state) {
  test::DemoView view;
  const std::optional<int16_t> unit = view.ready() ? unitWithRoomNorth() : std::nullopt;
  if (!unit) {
    state.SkipWithError(view.ready() ? "no unit can walk" : view.failure().c_str());
    return;
  }
  setGameScreenMode(kScreenModeOnMap);
  redrawMapWindow(kRedrawAllHexes, 0);
  startLongWalk(*unit);
  for (auto _ : state) {
    if (stepMoveAnimation() == kAnimIdle) {
      state.PauseTiming();
      startLongWalk(*unit);
      state.ResumeTiming();
      continue;
    }
    view.tick();
  }
  reportFrameShare(state);
  moveAnimation() = MoveAnimation{};
  setGameScreenMode(kScreenModeIdle);
}
BENCHMARK(BM_MoveAnimationStep)->Unit(benchmark::kMicrosecond);

// Everything the main screen shows, drawn afresh: its panels with the
// overview map, every button, and the whole map window.
void BM_MainScreenFullFrame(benchmark::State& state) {
  test::DemoView view;
  if (!view.ready()) {
    state.SkipWithError(view.failure().c_str());
    return;
  }
  openMainScreen();
  if (!isMainScreenCurrent()) {
    state.SkipWithError("the main screen did not open");
    return;
  }
  for (auto _ : state) {
    mainScreenState().mainScreenDrawn = 0;
    drawMainScreen();
    redrawScreenControls(true);
    redrawMapWindow(kRedrawAllHexes, 0);
  }
  reportFrameShare(state);
  closeScreen();
  resetMainScreenState();
}
BENCHMARK(BM_MainScreenFullFrame)->Unit(benchmark::kMillisecond);

}  // namespace
