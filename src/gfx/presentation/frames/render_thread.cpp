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
  // Held until the thread is known, so that its first frame waits for it.
  const std::lock_guard lock(displayMutex);
  presentation.plannedRenderWake.reset();
  presentation.renderThreadHandle = std::thread([this] { renderThreadMain(); });
  displayMutex.setRenderThread(presentation.renderThreadHandle.get_id(), [this] { return renderWorkComesSooner(); });
}

bool GraphicsSystem::renderWorkComesSooner() const {
  const std::optional<int32_t> due = renderWorkDueTime(frameClockNow());
  const std::optional<int32_t>& planned = presentation.plannedRenderWake;
  return due.has_value() && (!planned.has_value() || timeBefore(*due, *planned));
}

void GraphicsSystem::qvgsStopRenderThread() {
  presentation.renderThreadStop.store(true);
  displayMutex.wakeRenderThread();
  if (presentation.renderThreadHandle.joinable()) presentation.renderThreadHandle.join();
  presentation.renderThreadHandle = std::thread();
}

// The thread sleeps until the game thread leaves it something to present or
// the next thing it times (a frame of a moving overlay or cursor, the
// pictures' aging) falls due.
void GraphicsSystem::renderThreadMain() {
  const std::atomic<bool>& stop = presentation.renderThreadStop;
  while (!stop.load()) {
    presentation.renderThreadWakes.fetch_add(1);
    if (!presentation.presentationPaused.load()) qvgsFrameTick();
    std::optional<std::chrono::milliseconds> timeout;
    {
      const std::lock_guard lock(displayMutex);
      const int32_t now = frameClockNow();
      const std::optional<int32_t> due = renderWorkDueTime(now);
      presentation.plannedRenderWake = due;
      if (due.has_value()) {
        const int64_t wait = static_cast<int32_t>(static_cast<uint32_t>(*due) - static_cast<uint32_t>(now));
        timeout = std::chrono::milliseconds(std::max<int64_t>(wait, 0));
      }
    }
    if (!stop.load()) displayMutex.waitForWork(timeout);
  }
}

}  // namespace vostrel
