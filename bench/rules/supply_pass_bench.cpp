#include <benchmark/benchmark.h>

#include <vector>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/dice.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/supply/supply_pass.h"

using namespace vostrel;

namespace {

// The demo battle on good ground at the start of the Axis turn.
void prepareDemoBattle() {
  kit::buildDemoBattle();
  resizeMoveGrid(kit::kDemoMapColumns, kit::kDemoMapRows);
  setMoveGridStale();
  setGroundCondition(gameState(), kConditionGood);
  gameState().turn = 1;
  gameState().sideToMove = kSideAxis;
  diceGenerator().diceNeedsSeed = false;
  seedDice(1);
}

// Hexes of the play area with supply for some country of the side.
int suppliedHexCount(int side) {
  int count = 0;
  forEachPlayAreaHex([&](int, int, HexCell& cell) {
    bool supplied = false;
    for (int country = 0; country < kCountryCount; ++country) {
      if (gameDatabase().countries[static_cast<size_t>(country)].side != side) continue;
      supplied = supplied || hexField(cell, supplyLevelField(country)) != kSupplyNone;
    }
    count += supplied ? 1 : 0;
  });
  return count;
}

int tracedHqCount(int side) {
  int count = 0;
  for (const UnitRecord& unit : gameDatabase().units) count += unit.side == side && unit.hqTraced != 0 ? 1 : 0;
  return count;
}

// One side's whole turn-start supply pass: every source's and every traced
// headquarters' search and marks, the command passes and the units' readying.
// The sources are put back before each pass so that no dump runs down.
void BM_DemoBattleAxisSupplyPass(benchmark::State& state) {
  prepareDemoBattle();
  const std::vector<SupplySourceRecord> sources = gameDatabase().supplySources;
  for (auto _ : state) {
    gameDatabase().supplySources = sources;
    runSupplyPass(kSideAxis, false);
    benchmark::ClobberMemory();
  }
  state.counters["passes/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["supplied hexes"] = suppliedHexCount(kSideAxis);
  state.counters["traced HQs"] = tracedHqCount(kSideAxis);
  resetGameGlobals();
}
BENCHMARK(BM_DemoBattleAxisSupplyPass)->Unit(benchmark::kMillisecond);

}  // namespace
