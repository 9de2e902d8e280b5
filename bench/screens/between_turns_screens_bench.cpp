#include <benchmark/benchmark.h>

#include "data/game_database.h"
#include "screen_frame_share.h"
#include "screens/data_pages/data_pages_screen.h"
#include "screens/game_flow/game_flow_screen.h"
#include "screens/game_flow/game_flow_state.h"
#include "screens/reinforcements/reinforcement_screen.h"
#include "screens/scenario_check/best_fit_report.h"
#include "screens/scenario_check/scenario_check_screen.h"
#include "screens/turn_status/turn_status_screen.h"
#include "screens/victory/victory_conditions_screen.h"
#include "ui/control_table/control_record.h"

using namespace vostrel;

namespace {

using bench::measureFirstDraw;
using bench::measureOnDemoBattle;

// The demo battle's first turn, the Axis to move.
void startTheFirstTurn() {
  gameState().turn = 1;
  gameState().sideToMove = kSideAxis;
}

// The hand-over, the load and save dialog, the display options and the end
// of the game with its results.
void BM_GameFlowFirstDraw(benchmark::State& state) {
  const auto kind = static_cast<int16_t>(state.range(0));
  measureFirstDraw(state, [kind] {
    startTheFirstTurn();
    openGameFlowScreen(kind, 0);
  });
  resetGameFlowState();
}
BENCHMARK(BM_GameFlowFirstDraw)
    ->Arg(kGameFlowHandover)
    ->Arg(kGameFlowSaveDialog)
    ->Arg(kGameFlowEmailTurnEnd)
    ->Arg(kGameFlowDisplayOptions)
    ->Arg(kGameFlowEndOfGame)
    ->ArgName("kind")
    ->Unit(benchmark::kMillisecond);

void BM_VictoryConditionsFirstDraw(benchmark::State& state) {
  measureFirstDraw(state, [] {
    startTheFirstTurn();
    openVictoryConditionsScreen();
  });
}
BENCHMARK(BM_VictoryConditionsFirstDraw)->Unit(benchmark::kMillisecond);

// The report of the folder the search found, drawn file by file.
void BM_ScenarioCheckReport(benchmark::State& state) {
  measureOnDemoBattle(
      state,
      [] {
        openScenarioCheckScreen();
        findBestFitDataFolder();
      },
      [] { drawBestFitFolderReport(); });
  resetScenarioCheckState();
}
BENCHMARK(BM_ScenarioCheckReport)->Unit(benchmark::kMillisecond);

// Both render the whole map into their reduced map.
void BM_ReinforcementsFirstDraw(benchmark::State& state) {
  measureFirstDraw(state, [] {
    startTheFirstTurn();
    openReinforcementsScreenNumber(138);
  });
}
BENCHMARK(BM_ReinforcementsFirstDraw)->Unit(benchmark::kMillisecond);

void BM_TurnStatusFirstDraw(benchmark::State& state) {
  measureFirstDraw(state, [] {
    startTheFirstTurn();
    openTurnStatusScreenNumber(132);
  });
}
BENCHMARK(BM_TurnStatusFirstDraw)->Unit(benchmark::kMillisecond);

// Each page of the data pages drawn from its button.
void BM_DataPage(benchmark::State& state) {
  const auto button = static_cast<int16_t>(state.range(0));
  measureOnDemoBattle(
      state,
      [] {
        startTheFirstTurn();
        openDataPagesScreen(0);
      },
      [button] { showDataPage(button); });
}
BENCHMARK(BM_DataPage)
    ->DenseRange(kDataTerrainButton, kDataIncidentalButton)
    ->ArgName("button")
    ->Unit(benchmark::kMillisecond);

// The pointer over the terrain page's first row.
void BM_DataPageHover(benchmark::State& state) {
  int32_t x = 0;
  int32_t y = 0;
  measureOnDemoBattle(
      state,
      [&x, &y] {
        startTheFirstTurn();
        openDataPagesScreen(0);
        showDataPage(kDataTerrainButton);
        for (ControlRecord* control = dataPagesControls(); control->kind != kControlTableEnd; ++control) {
          if (control->id != kDataRowsArea) continue;
          x = control->x + 10;
          y = control->y + 10;
        }
      },
      [&x, &y] { hoverDataPageItem(x, y, kDataRowsArea); });
}
BENCHMARK(BM_DataPageHover)->Unit(benchmark::kMillisecond);

}  // namespace
