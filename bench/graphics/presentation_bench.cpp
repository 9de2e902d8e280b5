#include <benchmark/benchmark.h>

#include <chrono>
#include <algorithm>
#include <cstdlib>

#include "gfx/archives/archive_set.h"
#include "gfx/system/graphics_system.h"
#include "memcpy_ratio.h"
#include "platform/display/frame_staging.h"

using namespace vostrel;

namespace {

constexpr int32_t kScreenMode1024x768 = 2;
constexpr int64_t kScreenBytes = int64_t{1024} * 768 * 2;
constexpr int32_t kSmallAreaCount = 8;
constexpr int32_t kSmallAreaSide = 32;

using Clock = std::chrono::steady_clock;

// A graphics system on the dummy video driver whose frames the benchmark
// presents itself, without the render thread.
struct FlipBench {
  FlipBench() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    archives.initArchiveSet();
    ready = graphics.qvgsInit("", kScreenMode1024x768, &archives, 6'000'000, "Vostrel", 40, true, nullptr);
    graphics.qvgsStopRenderThread();
  }

  PictureArchiveSet archives;
  GraphicsSystem graphics;
  bool ready = false;
};

FlipBench& bench() {
  static FlipBench instance;
  return instance;
}

double seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

// Shows through the window and notes when the present let the display lock
// go: everything before that point counts as time under the lock.
class LockTimedWindow : public platform::FrameSink {
public:
  explicit LockTimedWindow(platform::DisplayWindow& window) : window_(window) {}

  bool show(const platform::StagedFrame& staged) override {
    lockReleased = Clock::now();
    return window_.show(staged);
  }

  Clock::time_point lockReleased;

private:
  platform::DisplayWindow& window_;
};

void BM_FlipWholeScreen(benchmark::State& state) {
  GraphicsSystem& graphics = bench().graphics;
  if (!bench().ready) state.SkipWithError("no graphics system");
  for (auto _ : state) {
    graphics.qvgsInvalidateScreen(0);
    graphics.qvgsFlip(false, true, true);
  }
  state.SetBytesProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_FlipWholeScreen);

void BM_FlipSmallDirtyAreas(benchmark::State& state) {
  GraphicsSystem& graphics = bench().graphics;
  if (!bench().ready) state.SkipWithError("no graphics system");
  for (auto _ : state) {
    for (int32_t k = 0; k < kSmallAreaCount; ++k) {
      graphics.qvgsInvalidateRect(k * 100, k * 70, kSmallAreaSide, kSmallAreaSide);
    }
    graphics.qvgsFlip(false, true, true);
  }
  state.SetBytesProcessed(state.iterations() * kSmallAreaCount * kSmallAreaSide * kSmallAreaSide * 2);
}
BENCHMARK(BM_FlipSmallDirtyAreas);

// The main thread's present of what one frame changed; the frame itself is
// made outside the timing. "lock_share" is the part of the present spent
// holding the display lock.
template <typename Change>
void runMainThreadPresent(benchmark::State& state, Change change) {
  GraphicsSystem& graphics = bench().graphics;
  if (!bench().ready) {
    state.SkipWithError("no graphics system");
    return;
  }
  LockTimedWindow window(*graphics.qvgsGetWindow());
  Clock::duration whole{};
  Clock::duration locked{};
  for (auto _ : state) {
    change(graphics);
    graphics.qvgsFlip(false, false, true);
    const Clock::time_point start = Clock::now();
    if (!graphics.presentTo(window)) {
      state.SkipWithError("nothing was shown");
      break;
    }
    const Clock::duration spent = Clock::now() - start;
    whole += spent;
    locked += window.lockReleased - start;
    state.SetIterationTime(seconds(spent));
  }
  state.counters["lock_share"] = seconds(locked) / std::max(seconds(whole), 1e-12);
}

void BM_PresentOneSmallChange(benchmark::State& state) {
  // An area marked again with what it shows is not shown, so each change
  // draws anew; the colour outlives a run, as the next run starts from what
  // the last one showed.
  static uint16_t colour = 0;
  runMainThreadPresent(state, [](GraphicsSystem& g) {
    g.qvgsFillRect(kBackBufferPicture, ++colour, 500, 300, kSmallAreaSide, kSmallAreaSide, 0);
    g.qvgsInvalidateRect(500, 300, kSmallAreaSide, kSmallAreaSide);
  });
}
BENCHMARK(BM_PresentOneSmallChange)->UseManualTime();

void BM_PresentWholeScreen(benchmark::State& state) {
  runMainThreadPresent(state, [](GraphicsSystem& g) { g.qvgsInvalidateScreen(0); });
  bench::reportMemcpyRatio(state, kScreenBytes);
  state.SetBytesProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_PresentWholeScreen)->UseManualTime();

}  // namespace
