/*
 * Measures the CPU time of one terrain stroke in the map editor, as a share of the 40 ms frame,
 * for two display layouts and three stroke lengths. The demo view, the editor's services, the
 * shown layers and one full map draw are all set up before the timed loop. The tools work on
 * global state, which is put back after the loop.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "editor/editor_screen_services.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "game/panels/redraw_requests.h"
#include "game/view/map_window_redraw.h"
#include "screen_frame_share.h"
#include "support/games/demo_view_fixture.h"
#include "ui/screen/screen_state.h"
#include "ui/services/editor_screen_services.h"

using namespace vostrel;

namespace {

constexpr int16_t kStrokeRow = 5;
constexpr int16_t kClear = 1;
constexpr int16_t kWoods = 2;

// Every map layer the editor has, shown at once.
void showEveryEditorLayer() {
  EditorDisplayWords& words = editorDisplayWords();
  for (int16_t EditorDisplayWords::*word :
       {&EditorDisplayWords::editorMapShown, &EditorDisplayWords::terrainSwatches, &EditorDisplayWords::flagOverlay,
        &EditorDisplayWords::controlFlags, &EditorDisplayWords::roadLayerA, &EditorDisplayWords::roadLayerB,
        &EditorDisplayWords::roadLayerC, &EditorDisplayWords::roadLayerD, &EditorDisplayWords::cliffs,
        &EditorDisplayWords::rivers, &EditorDisplayWords::heightShading, &EditorDisplayWords::heightNumbers,
        &EditorDisplayWords::operationAreaMarker}) {
    words.*word = 1;
  }
}

// A sweep of the terrain tool along a row, one hex a pointer step, then the
// tick that serves the map window's redraw the tool asked for. Each stroke
// paints the other terrain, so that every hex changes.
void BM_TerrainStroke(benchmark::State& state) {
  test::DemoView view(static_cast<int32_t>(state.range(0)));
  if (!view.ready()) {
    state.SkipWithError(view.failure().c_str());
    return;
  }
  EditorScreens editor;
  installEditorScreens(&editor);
  showEveryEditorLayer();
  setGameScreenMode(kScreenModeOnMap);
  // The whole map is drawn once here, outside the timing, so that the first stroke does not start
  // from an undrawn window.
  redrawMapWindow(kRedrawAllHexes, 0);
  const auto strokeHexes = static_cast<int16_t>(state.range(1));
  mapToolChoice().armedTool = kPaintTerrain;
  bool woods = true;
  double seconds = 0;
  for (auto _ : state) {
    const double start = bench::threadCpuSeconds();
    mapToolChoice().selectedEntry = woods ? kWoods : kClear;
    for (int16_t column = 1; column <= strokeHexes; ++column) {
      // The tool takes no arguments, so the pointer's hex must be set before each call; a stroke
      // of 8 covers columns 1 to 8 of row 5.
      setPointerHex(column, kStrokeRow);
      applyMapTool();
    }
    view.tick();
    seconds += bench::threadCpuSeconds() - start;
    woods = !woods;
  }
  // The sum over all strokes goes in and the counter averages it: 100 strokes taking 0.4 s give
  // 0.4 / 0.040 / 100 = 0.1 of a frame.
  bench::reportFrameShare(state, seconds);
  setGameScreenMode(kScreenModeIdle);
  resetMapPaintingTools();
  resetEditorDisplayWords();
  // The installed pointer refers to a local object, so it is cleared before that object goes out
  // of scope.
  installEditorScreens(nullptr);
}
BENCHMARK(BM_TerrainStroke)
    ->ArgsProduct({{kDisplayLayout1024x768, kDisplayLayout1280x1024}, {1, 8, 32}})
    ->ArgNames({"layout", "hexes"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
