/*
 * Changes how frames are presented, making each setting under the display lock that the frame tick
 * also holds. The lock is recursive, so these methods can call one another while holding it.
 */
#include "gfx/presentation/frames/frame_time.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

void GraphicsSystem::qvgsPausePresentation(bool pause) {
  if (presentation.presentationPaused.load() == pause) return;
  const std::lock_guard lock(displayMutex);
  // Makes a frame due now; otherwise the tick below could return as too early, before it flips.
  nextFrameTime = frameClockNow();
  if (pause) {
    qvgsHideCursor();
  } else {
    qvgsShowCursor();
    qvgsInvalidateScreen(0);
  }
  // The paused flag holds back the render thread's ticks, not this one, as qvgsFrameTick does not
  // look at it.
  qvgsFrameTick();
  presentation.presentationPaused.store(pause);
}

void GraphicsSystem::qvgsSetCursorOnlyMode(bool cursorOnly) {
  const std::lock_guard lock(displayMutex);
  presentation.cursorOnlyMode = cursorOnly ? 1 : 0;
}

void GraphicsSystem::qvgsSetFrameCallback(FrameCallback callback) {
  const std::lock_guard lock(displayMutex);
  presentation.frameCallback = callback;
}

void GraphicsSystem::qvgsSetCustomPresent(CustomPresent present) {
  const std::lock_guard lock(displayMutex);
  presentation.customPresent = present;
  // Passing null returns flips to copying the dirty areas.
  presentation.customPresentActive = present != nullptr ? 1 : 0;
}

void GraphicsSystem::qvgsClearCustomPresent() { qvgsSetCustomPresent(nullptr); }

void GraphicsSystem::qvgsSetBlankScreen(bool blank) {
  const std::lock_guard lock(displayMutex);
  presentation.blankScreen = blank ? 1 : 0;
  if (blank) return;
  qvgsSetCursorPos(kPointerAfterBlankScreen, kPointerAfterBlankScreen);
  qvgsShowCursor();
  presentation.cursorBetweenFrames = 1;
}

void GraphicsSystem::qvgsSetCursorBetweenFrames(bool betweenFrames) {
  const std::lock_guard lock(displayMutex);
  presentation.cursorBetweenFrames = betweenFrames ? 1 : 0;
}

void GraphicsSystem::qvgsTargetBackBuffer(bool backBuffer) {
  const std::lock_guard lock(displayMutex);
  presentation.drawToBackBuffer = backBuffer ? 1 : 0;
  // Drawing to kBackBufferPicture follows this slot; paintBlankScreen switches it to the front
  // buffer for its fill, then back.
  if (!pictureSlots.empty()) pictureSlots[kBackBufferPicture].surface = backBuffer ? backBufferSurface : primarySurface;
}

}  // namespace vostrel
