#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/messages/event_injection.h"
#include "platform/messages/message_queue.h"
#include "platform/display/video_subsystem.h"

using namespace vostrel::platform;

namespace {

// One mouse button press from SDL's queue through the translation to the
// program's queue and out again.
void BM_OneMessageThroughTheTranslation(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  const VideoSubsystem video;
  if (!video.isRunning()) {
    state.SkipWithError("no video subsystem");
    return;
  }
  resetMessageQueue();
  WindowMessage message;
  for (auto _ : state) {
    injectButton(PointerButton::left, true, 1, 512, 384);
    peekMessage(message, PeekMode::remove);
    benchmark::DoNotOptimize(message);
  }
  state.SetItemsProcessed(state.iterations());
  resetMessageQueue();
}
BENCHMARK(BM_OneMessageThroughTheTranslation);

}  // namespace
