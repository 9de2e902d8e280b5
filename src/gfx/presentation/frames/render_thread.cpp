#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "gfx/presentation/frames/frame_time.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

void GraphicsSystem::qvgsStartRenderThread() {
  if (presentation.renderThreadHandle.joinable()) return;
  presentation.renderThreadStop.store(false);
  presentation.renderThreadHandle = std::thread([this] { renderThreadMain(); });
}

void GraphicsSystem::qvgsStopRenderThread() {
  presentation.renderThreadStop.store(true);
  displayMutex.wakeRenderThread();
  if (presentation.renderThreadHandle.joinable()) presentation.renderThreadHandle.join();
  presentation.renderThreadHandle = std::thread();
}

// The thread sleeps until the game thread leaves it something to present or
// the next thing it times (a frame of a moving overlay or cursor, the
// pictures' aging) falls due; at rest it does not wake at all.
void GraphicsSystem::renderThreadMain() {
  displayMutex.setRenderThread(std::this_thread::get_id());
  const std::atomic<bool>& stop = presentation.renderThreadStop;
  while (!stop.load()) {
    presentation.renderThreadWakes.fetch_add(1);
    if (!presentation.presentationPaused.load()) qvgsFrameTick();
    std::optional<std::chrono::milliseconds> timeout;
    {
      const std::lock_guard lock(displayMutex);
      const int32_t now = frameClockNow();
      if (const std::optional<int32_t> due = renderWorkDueTime(now)) {
        const int64_t wait = static_cast<int32_t>(static_cast<uint32_t>(*due) - static_cast<uint32_t>(now));
        timeout = std::chrono::milliseconds(std::max<int64_t>(wait, 0));
      }
    }
    if (!stop.load()) displayMutex.waitForWork(timeout);
  }
}

}  // namespace vostrel
