#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "bench_graphics.h"
#include "kit/interface_definition.h"
#include "platform/messages/window_message.h"
#include "ui/input/input_event.h"
#include "ui/interface/interface_manager.h"

using namespace vostrel;

namespace {

// The window timer's period: every message must be handled many times over
// within it, or ticks and pointer moves pile up behind each other.
constexpr double kTimerPeriodSeconds = 0.050;

// The pop-up menu's hot area (panel 2), shown as its screen shows it.
constexpr int32_t kMenuHotArea = 1;

int32_t countEvent(InputEvent& event) {
  benchmark::DoNotOptimize(event.type);
  return 0;
}

// The kit's interface with its style in force and panels 0, 1 and 2 open, as
// on the map screen with an information panel and the pop-up menu shown.
struct OpenPanels {
  bool start() {
    if (!bench.start({})) return false;
    // Only the handling of input is measured, not frames composed beside it.
    bench.graphics.qvgsStopRenderThread();
    const std::string definition =
        bench.folder.writeFile("TEVI_Editor.qvi", kit::encodeKitInterfaceDefinition()).string();
    return manager.uiInit(definition.c_str(), &bench.graphics, nullptr) && manager.uiSelectStyle(0, countEvent) &&
           manager.uiOpenPanel(0, 0, 0, 0, countEvent) && manager.uiOpenPanel(1, 300, 200, 5, countEvent) &&
           manager.uiOpenPanel(2, 0, 0, 10, countEvent) &&
           manager.uiSetControlState(2, kMenuHotArea, 0, kControlNormal);
  }

  bench::BenchGraphics bench;
  InterfaceManager manager;
};

double threadCpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Hands the messages to the manager over and over, and shows how many of
// them it handles in one timer period's CPU time, as "messages_per_50ms".
void runMessages(benchmark::State& state, const std::vector<platform::WindowMessage>& messages) {
  OpenPanels panels;
  if (!panels.start()) {
    state.SkipWithError("the kit's interface does not start");
    return;
  }
  const double start = threadCpuSeconds();
  for (auto _ : state) {
    for (const platform::WindowMessage& message : messages) {
      benchmark::DoNotOptimize(panels.manager.uiTranslateMessage(message));
    }
  }
  const double seconds = threadCpuSeconds() - start;
  const auto handled = static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(messages.size());
  state.SetItemsProcessed(handled);
  if (seconds > 0) state.counters["messages_per_50ms"] = kTimerPeriodSeconds * static_cast<double>(handled) / seconds;
}

// A pointer move between the menu's hot area and the base panel beside it:
// hit test, highlight changes and the move events of style and menu.
void BM_PointerMoveOverThreePanels(benchmark::State& state) {
  runMessages(state, {{.message = platform::kMouseMoveMessage, .lParam = platform::packWords(100, 100)},
                      {.message = platform::kMouseMoveMessage, .lParam = platform::packWords(700, 500)}});
}
BENCHMARK(BM_PointerMoveOverThreePanels);

// A click on the menu's hot area: its press and release events.
void BM_ClickOverThreePanels(benchmark::State& state) {
  runMessages(state, {{.message = platform::kLeftButtonDownMessage, .wParam = platform::kMouseLeftButton,
                       .lParam = platform::packWords(100, 100)},
                      {.message = platform::kLeftButtonUpMessage, .lParam = platform::packWords(100, 100)}});
}
BENCHMARK(BM_ClickOverThreePanels);

}  // namespace
