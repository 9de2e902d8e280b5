#include <chrono>
#include <thread>

#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

constexpr std::chrono::milliseconds kTickPoll{10};
constexpr std::chrono::milliseconds kPausedPoll{100};

}  // namespace

void GraphicsSystem::qvgsStartRenderThread() {
  if (presentation.renderThreadHandle.joinable()) return;
  presentation.renderThreadStop.store(false);
  presentation.renderThreadHandle = std::thread([this] { renderThreadMain(); });
}

void GraphicsSystem::qvgsStopRenderThread() {
  presentation.renderThreadStop.store(true);
  if (presentation.renderThreadHandle.joinable()) presentation.renderThreadHandle.join();
  presentation.renderThreadHandle = std::thread();
}

void GraphicsSystem::renderThreadMain() {
  const std::atomic<bool>& stop = presentation.renderThreadStop;
  while (!stop.load()) {
    std::this_thread::sleep_for(kTickPoll);
    while (presentation.presentationPaused.load() && !stop.load()) std::this_thread::sleep_for(kPausedPoll);
    if (!stop.load()) qvgsFrameTick();
  }
}

}  // namespace vostrel
