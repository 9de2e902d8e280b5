/*
 * Times a screen flip with the whole 1024 x 768 screen invalidated, and with only eight small
 * squares invalidated. Both benchmarks share one graphics system, built on first use, and mark
 * their areas anew before each flip.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "gfx/archives/archive_set.h"
#include "gfx/system/graphics_system.h"

using namespace vostrel;

namespace {

constexpr int32_t kScreenMode1024x768 = 2;
constexpr int32_t kSmallAreaCount = 8;
constexpr int32_t kSmallAreaSide = 32;

// A graphics system on the dummy video driver whose frames the benchmark
// presents itself, without the render thread.
struct FlipBench {
  FlipBench() {
    // The final 0 keeps a driver already named in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    archives.initArchiveSet();
    ready = graphics.qvgsInit("", kScreenMode1024x768, &archives, 6'000'000, "Vostrel", 40, true, nullptr);
    graphics.qvgsStopRenderThread();
  }

  // Declared before graphics, which is handed its address, so that it is destroyed after it.
  PictureArchiveSet archives;
  GraphicsSystem graphics;
  bool ready = false;
};

FlipBench& bench() {
  static FlipBench instance;
  return instance;
}

void BM_FlipWholeScreen(benchmark::State& state) {
  GraphicsSystem& graphics = bench().graphics;
  if (!bench().ready) state.SkipWithError("no graphics system");
  for (auto _ : state) {
    graphics.qvgsInvalidateScreen(0);
    graphics.qvgsFlip(false, true, true);
  }
  state.SetBytesProcessed(state.iterations() * 1024 * 768 * 2);
}
BENCHMARK(BM_FlipWholeScreen);

void BM_FlipSmallDirtyAreas(benchmark::State& state) {
  GraphicsSystem& graphics = bench().graphics;
  if (!bench().ready) state.SkipWithError("no graphics system");
  for (auto _ : state) {
    for (int32_t k = 0; k < kSmallAreaCount; ++k) {
      // The squares never overlap: the last runs from 700, 490 to 732, 522, still inside the
      // screen.
      graphics.qvgsInvalidateRect(k * 100, k * 70, kSmallAreaSide, kSmallAreaSide);
    }
    graphics.qvgsFlip(false, true, true);
  }
  state.SetBytesProcessed(state.iterations() * kSmallAreaCount * kSmallAreaSide * kSmallAreaSide * 2);
}
BENCHMARK(BM_FlipSmallDirtyAreas);

}  // namespace
