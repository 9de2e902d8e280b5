/*
 * Times two hex geometry calls over a 255 x 255 map: the distance from one fixed hex, and the
 * listing of a hex's neighbours. An iteration sweeps all 65,025 hexes and counts each as an item,
 * so the rate reads as hexes per second.
 */
#include <benchmark/benchmark.h>

#include "rules/map/geometry/hex_geometry.h"

using namespace vostrel;

namespace {

constexpr int16_t kMapSize = 255;
// 255 is the most a uint8_t holds; a size of 256 would wrap to 0 here.
constexpr ScenarioRect kWholeMap{0, static_cast<uint8_t>(kMapSize), 0, static_cast<uint8_t>(kMapSize)};

void BM_HexDistanceFromOneHexToEveryHex(benchmark::State& state) {
  for (auto _ : state) {
    for (int16_t column = 0; column < kMapSize; ++column) {
      for (int16_t row = 0; row < kMapSize; ++row) {
        benchmark::DoNotOptimize(hexDistance(127, 100, column, row));
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kMapSize * kMapSize);
}
BENCHMARK(BM_HexDistanceFromOneHexToEveryHex);

void BM_ListNeighbourHexesOfEveryHex(benchmark::State& state) {
  NeighbourList neighbours;
  for (auto _ : state) {
    for (int32_t column = 0; column < kMapSize; ++column) {
      for (int32_t row = 0; row < kMapSize; ++row) {
        listNeighbourHexes(column, row, neighbours, kWholeMap);
        benchmark::DoNotOptimize(neighbours);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kMapSize * kMapSize);
}
BENCHMARK(BM_ListNeighbourHexesOfEveryHex);

}  // namespace
