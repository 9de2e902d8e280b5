#include "shell/main_loop.h"

#include <cstdint>

#include "gfx/system/graphics_system.h"
#include "platform/clock/millisecond_clock.h"
#include "platform/clock/tick_timer.h"
#include "platform/messages/message_queue.h"
#include "platform/messages/message_wait.h"
#include "shell/shell_state.h"

namespace vostrel {

namespace {

// A wait ends by itself when the next tick falls due; without a tick timer it
// is bounded all the same: a signal that interrupts SDL's wait can swallow a
// wake, and a request to end comes from a signal.
constexpr uint32_t kLongestWaitMs = 100;

uint32_t millisecondsToNextTick() {
  platform::TickTimer* timer = appState().tickTimer.get();
  return timer != nullptr ? timer->millisecondsToNextTick(kLongestWaitMs) : kLongestWaitMs;
}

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

uint32_t loopWaitMilliseconds() { return platform::millisecondsToNextMessage(millisecondsToNextTick()); }

bool runLoopPass(int& exitCode) {
  // Whatever falls due from here on (a tick, a composed frame) ends the wait below.
  platform::armMessageWait();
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
    // A frame composed before the wait was armed is shown before sleeping.
    showComposedFrames();
    platform::waitForMessage(loopWaitMilliseconds());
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
