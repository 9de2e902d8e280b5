#include "shell/main_loop.h"

#include <chrono>
#include <thread>

#include "gfx/system/graphics_system.h"
#include "platform/messages/message_queue.h"
#include "platform/clock/millisecond_clock.h"
#include "shell/shell_state.h"

namespace vostrel {

namespace {

bool takeDueTick() {
  platform::TickTimer* timer = appState().tickTimer.get();
  return timer != nullptr && timer->takeTickFlag();
}

// Only the main thread may show frames; the render thread merely composes
// them into the front buffer.
void showComposedFrames() {
  if (GraphicsSystem* graphics = mainObjects().graphics.get(); graphics != nullptr) {
    graphics->qvgsPresentOnMainThread();
  }
}

}  // namespace

bool runLoopPass(int& exitCode) {
  platform::WindowMessage message;
  if (platform::peekMessage(message, platform::PeekMode::keep)) {
    if (platform::getMessage(message) != 1) {
      exitCode = static_cast<int>(static_cast<int32_t>(message.wParam));
      return false;
    }
    mainWindowProc(message);
  } else if (takeDueTick()) {
    runTick(platform::currentMilliseconds());
  } else {
    runIdleStep();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  showComposedFrames();
  return true;
}

int runMessageLoop() {
  int exitCode = 0;
  while (runLoopPass(exitCode)) {
  }
  return exitCode;
}

int runIdleStep() { return 0; }

}  // namespace vostrel
