/*
 * Measures in thread CPU time what two operation area jobs cost: redrawing the whole map window
 * with its marks, and one large fill. Both start from a demo view that must be ready, set up
 * global editor state, time nothing but the call under test, and pass the summed seconds to
 * reportFrameShare. That state outlives the function, so each resets the operation area and the
 * display options when its loop is done.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "data/movement_cost_grid.h"
#include "data/records/map/hex_cell.h"
#include "editor/plans/ai_operations/operation_area/operation_area_hexes.h"
#include "editor/plans/ai_operations/operation_area/operation_area_page.h"
#include "editor/plans/ai_operations/operation_area/operation_area_state.h"
#include "editor/editor_screen_services.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "game/panels/redraw_requests.h"
#include "game/view/map_window_redraw.h"
#include "rules/map/display_switches.h"
#include "rules/map/movement/move_cost_grid.h"
#include "screen_frame_share.h"
#include "ui/screen/screen_state.h"
#include "ui/services/editor_screen_services.h"

using namespace vostrel;

namespace {

constexpr int kMostListedHexes = 32767;
constexpr int kWholeMapSide = 255;
constexpr int16_t kFillKey = 34;

// The most hexes an operation holds, every one with a class and every flag,
// so that "Show All Flags" draws all it can on each.
std::vector<AiAreaHex> everyFlagOnTheMostHexes() {
  std::vector<AiAreaHex> hexes;
  // The last index, 32766, gives 255 and 126, so both values fit in a byte and no two entries
  // share a pair.
  for (int index = 0; index < kMostListedHexes; ++index) {
    hexes.push_back({0x7FFD, static_cast<uint8_t>(index / 128), static_cast<uint8_t>(index % 128)});
  }
  return hexes;
}

// A full redraw of the map window on the operation area page, every hex
// drawn with its marks.
void BM_OperationAreaMarkerPass(benchmark::State& state) {
  test::DemoView view(static_cast<int32_t>(state.range(0)));
  if (!view.ready()) {
    state.SkipWithError(view.failure().c_str());
    return;
  }
  EditorScreens editor;
  installEditorScreens(&editor);
  std::vector<AiAreaHex> hexes = everyFlagOnTheMostHexes();
  setOperationAreaSource(&hexes, kOperationAreaNoFormation, 0, 0);
  openOperationAreaPage(kOperationAreaScreen);
  // Without this check a page that failed to open would still give a time, but for a redraw
  // without the marks.
  if (!isOperationAreaPageCurrent()) {
    state.SkipWithError("the operation area page did not open");
    // editor is a local, so it has to be uninstalled on this early return as well as at the end.
    installEditorScreens(nullptr);
    return;
  }
  operationAreaState().showAll = 1;
  editorDisplayWords().editorMapShown = 1;
  setGameScreenMode(kScreenModeOnMap);
  double seconds = 0;
  for (auto _ : state) {
    const double start = bench::threadCpuSeconds();
    redrawMapWindow(kRedrawAllHexes, 0);
    seconds += bench::threadCpuSeconds() - start;
  }
  bench::reportFrameShare(state, seconds);
  setGameScreenMode(kScreenModeIdle);
  closeScreen();
  resetOperationAreaState();
  resetEditorDisplayWords();
  resetDisplayOptions();
  installEditorScreens(nullptr);
}
BENCHMARK(BM_OperationAreaMarkerPass)
    ->Arg(kDisplayLayout1024x768)
    ->Arg(kDisplayLayout1280x1024)
    ->Unit(benchmark::kMillisecond);

// One fill with the whole allowance over a 255 x 255 map held by one side,
// into an empty list: it stops at the most hexes a list holds.
void BM_OperationAreaWholeMapFill(benchmark::State& state) {
  test::DemoView view;
  if (!view.ready()) {
    state.SkipWithError(view.failure().c_str());
    return;
  }
  HexMap& map = gameDatabase().hexMap;
  // 255 x 255 is 65025 cells, nearly twice the 32767 a list holds, so the map does not run out
  // before the list is full.
  map = HexMap(kWholeMapSide, std::vector<HexCell>(kWholeMapSide));
  for (std::vector<HexCell>& column : map) {
    for (HexCell& cell : column) {
      setHexField(cell, kTerrain, 1);
      setHexField(cell, kControl, kControlSide1);
    }
  }
  ScenarioInfo& scenario = activeScenario();
  scenario.playFirstColumn = 0;
  scenario.playFirstRow = 0;
  scenario.playEndColumn = kWholeMapSide;
  scenario.playEndRow = kWholeMapSide;
  scenario.mapColumns = kWholeMapSide;
  scenario.mapRows = kWholeMapSide;
  // The grid takes the new map's size before the costs are built, and both come after terrain,
  // control and play area are set, since buildMoveCostGrid is handed none of them.
  resizeMoveGrid(kWholeMapSide, kWholeMapSide);
  buildMoveCostGrid();
  std::vector<AiAreaHex> none;
  setOperationAreaSource(&none, kOperationAreaNoFormation, 0, 0);
  startOperationAreaEditing();
  operationAreaState().fillAllowance = 255;
  double seconds = 0;
  for (auto _ : state) {
    // Each pass needs an empty list, or later fills would start from the hexes of the first. The
    // reindexing follows the clearing so that the index matches the emptied list, and both stay
    // outside the timed span.
    operationAreaState().hexes.clear();
    reindexOperationAreaHexes();
    const double start = bench::threadCpuSeconds();
    applyOperationAreaKey(kFillKey, kWholeMapSide / 2, kWholeMapSide / 2);
    seconds += bench::threadCpuSeconds() - start;
  }
  // This is the size after the last pass; it shows beside the time whether the fill really reached
  // the limit.
  state.counters["hexes"] = static_cast<double>(operationAreaState().hexes.size());
  bench::reportFrameShare(state, seconds);
  resetOperationAreaState();
  resetDisplayOptions();
}
BENCHMARK(BM_OperationAreaWholeMapFill)->Unit(benchmark::kMillisecond);

}  // namespace
