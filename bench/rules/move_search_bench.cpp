#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/movement/move_search.h"
#include "support/games/small_map_builder.h"

using namespace vostrel;

namespace {

constexpr int kBigMapSize = 255;
constexpr int kBigMapCentre = 127;

// Hexes of the play area that the last search reached.
int reachedHexCount() {
  const ScenarioRect rect = moveSearchRect();
  int count = 0;
  for (int col = rect.firstColumn; col < rect.endColumn; ++col) {
    for (int row = rect.firstRow; row < rect.endRow; ++row) count += pathCostAt(col, row) != 0 ? 1 : 0;
  }
  return count;
}

// An iteration's CPU time as a share of the 25 ms tick (1.0 is the whole
// tick), as the counter "tickShare".
void reportTickShare(benchmark::State& state) {
  constexpr double kTickSeconds = 0.025;
  state.counters["tickShare"] =
      benchmark::Counter(kTickSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void reportRates(benchmark::State& state, int64_t searchesPerIteration, int64_t hexesPerIteration) {
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["searches/s"] =
      benchmark::Counter(iterations * static_cast<double>(searchesPerIteration), benchmark::Counter::kIsRate);
  state.counters["hexes reached/s"] =
      benchmark::Counter(iterations * static_cast<double>(hexesPerIteration), benchmark::Counter::kIsRate);
}

// The demo battle on good ground, every unit with its full operation points.
std::vector<int> prepareDemoBattle() {
  kit::buildDemoBattle();
  resizeMoveGrid(kit::kDemoMapColumns, kit::kDemoMapRows);
  setMoveGridStale();
  setGroundCondition(gameState(), kConditionGood);
  std::vector<int> onMap;
  const ScenarioRect rect = playRect(activeScenario());
  for (size_t index = 0; index < gameDatabase().units.size(); ++index) {
    UnitRecord& unit = gameDatabase().units[index];
    unit.operationPoints = unit.unitOps;
    if (unit.onMap != 0 && containsHex(rect, unit.column, unit.row)) onMap.push_back(static_cast<int>(index));
  }
  return onMap;
}

// What a turn of the selection and the computer opponent asks: every unit's
// reach in turn. Units of one side and movement class share the cost grid.
void BM_DemoBattleEveryUnitsReach(benchmark::State& state) {
  const std::vector<int> units = prepareDemoBattle();
  int64_t hexes = 0;
  for (const int unit : units) {
    searchUnitMoveRange(unit, false, 0, true);
    hexes += reachedHexCount();
  }
  for (auto _ : state) {
    for (const int unit : units) searchUnitMoveRange(unit, false, 0, true);
    benchmark::DoNotOptimize(pathCostAt(kit::kDemoRiverColumn, kit::kDemoMainRoadRow));
  }
  reportRates(state, static_cast<int64_t>(units.size()), hexes);
  reportTickShare(state);
  resetGameGlobals();
}
BENCHMARK(BM_DemoBattleEveryUnitsReach)->Unit(benchmark::kMicrosecond);

// A 255 x 255 map of mixed terrain crossed by roads every 16 rows, held by side 1.
void prepareBigMap() {
  test::SmallMapLayout layout;
  layout.columns = kBigMapSize;
  layout.rows = kBigMapSize;
  layout.playArea = {0, kBigMapSize, 0, kBigMapSize};
  for (int row = 0; row < kBigMapSize; ++row) {
    std::string line;
    for (int col = 0; col < kBigMapSize; ++col) line += "1112"[(col * 7 + row * 13) % 4];
    layout.terrainRows.push_back(line);
  }
  for (int row = 8; row < kBigMapSize; row += 16) {
    for (int col = 0; col + 1 < kBigMapSize; ++col) {
      const auto eastward = static_cast<HexDirection>(col % 2 == 0 ? 1 : 2);
      layout.hexsides.push_back({col, row, eastward, test::SmallMapSide::kMajorRoad});
    }
  }
  layout.terrainCosts = {{.terrainType = 1, .goodCost = 3, .badCost = 5},
                       {.terrainType = 2, .goodCost = 6, .badCost = 8},
                       {.terrainType = 19, .goodCost = 1, .badCost = 1}};
  test::buildSmallMap(layout);
}

void startBigMapSearch() {
  setMoveSearchStart(kBigMapCentre, kBigMapCentre, 1, 1, 0, 100, 0, 0, 0, 0, 0);
  setMoveSearchLimits(kUnlimitedCost);
}

// Rebuilding the step costs of every hex, as a changed rebuild key asks.
void BM_BigMapCostRebuild(benchmark::State& state) {
  prepareBigMap();
  startBigMapSearch();
  for (auto _ : state) {
    buildMoveCostGrid();
    benchmark::DoNotOptimize(directionCostAt(kBigMapCentre, kBigMapCentre, 0));
  }
  const double hexes = static_cast<double>(state.iterations()) * kBigMapSize * kBigMapSize;
  state.counters["hexes built/s"] = benchmark::Counter(hexes, benchmark::Counter::kIsRate);
  reportTickShare(state);
  resetGameGlobals();
}
BENCHMARK(BM_BigMapCostRebuild)->Unit(benchmark::kMillisecond);

// One search over the whole map reusing the costs already built.
void BM_BigMapSearchReusingCosts(benchmark::State& state) {
  prepareBigMap();
  startBigMapSearch();
  searchMoveRange();
  const int hexes = reachedHexCount();
  for (auto _ : state) {
    searchMoveRange();
    benchmark::DoNotOptimize(pathCostAt(0, 0));
  }
  reportRates(state, 1, hexes);
  reportTickShare(state);
  resetGameGlobals();
}
BENCHMARK(BM_BigMapSearchReusingCosts)->Unit(benchmark::kMillisecond);

}  // namespace
