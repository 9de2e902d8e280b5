#include "gfx/presentation/dirty_areas/changed_rows_copy.h"
#include "gfx/presentation/draw_error_trace.h"
#include "gfx/presentation/frames/frame_time.h"
#include "gfx/system/graphics_system.h"
#include "platform/messages/message_wait.h"

namespace vostrel {

void GraphicsSystem::qvgsFrameTick() {
  // The whole tick runs under the lock: it reads what the game thread changes.
  const std::lock_guard lock(displayMutex);
  if (minimised || presentation.blankScreen) return;
  const int32_t now = frameClockNow();
  if (timeBefore(now, nextFrameTime)) {
    if (presentation.framePresented && presentation.cursorBetweenFrames &&
        qvgsGetCursor() != kCursorShapeOnlyOnFrames) {
      presentation.framePresented = 0;
      qvgsForceServiceCursor(now);
    }
    return;
  }
  nextFrameTime = timeAfter(now, frameInterval);
  if (!timeBefore(now, nextAgingTime)) {
    nextAgingTime = timeAfter(now, kAgingIntervalMs);
    qvgsAgePictures();
  }
  if (presentation.frameCallback != nullptr) presentation.frameCallback();
  if (presentation.cursorOnlyMode && presentation.serviceCursorOnFlip) {
    qvgsForceServiceCursor(now);
  } else {
    qvgsFlip(presentation.serviceCursorOnFlip != 0, true, false);
  }
  presentation.framePresented = 1;
}

void GraphicsSystem::qvgsFlip(bool serviceCursor, bool stepOverlays, bool takeLock) {
  std::unique_lock lock(displayMutex, std::defer_lock);
  if (takeLock) lock.lock();
  if (primarySurface == nullptr || backBufferSurface == nullptr) return;
  const int32_t now = frameClockNow();
  if (presentation.blankScreen) {
    paintBlankScreen();
    return;
  }
  if (stepOverlays) {
    qvgsStepGlides();
    qvgsStepOverlayTimers(now);
    qvgsComposeOverlays();
  }
  if (serviceCursor) qvgsServiceCursor(now);
  if (presentation.customPresentActive) {
    if (presentation.customPresent != nullptr) presentation.customPresent(*backBufferSurface, *primarySurface);
    markUpload({0, 0, screenWidth, screenHeight});
  } else {
    copyDirtyAreas();
  }
  if (serviceCursor) qvgsCursorRepairBuffer();
  presentation.dirty.fullRepaint = 0;
  presentation.dirty.dirtyCount = 0;
}

void GraphicsSystem::paintBlankScreen() {
  qvgsTargetBackBuffer(false);
  qvgsFillRectRgb(kBackBufferPicture, 0, 0, screenWidth, screenHeight, 0, 0, 0);
  qvgsTargetBackBuffer(true);
  presentation.dirty.fullRepaint = 1;
  markUpload({0, 0, screenWidth, screenHeight});
}

// The front buffer is memory of the screen's size, so areas go to the same
// place in it; the window's position on the desktop plays no part.
void GraphicsSystem::copyDirtyAreas() {
  const PixelRect present{presentRect.x, presentRect.y, presentRect.w, presentRect.h};
  const DirtyList& dirty = presentation.dirty;
  const auto heldByBoth = [&](const PixelRect& area, int32_t callSite) {
    if (surfaceHolds(*backBufferSurface, area.x, area.y, area.w, area.h) &&
        surfaceHolds(*primarySurface, area.x, area.y, area.w, area.h)) {
      return true;
    }
    qvgsTraceDrawError(callSite, kGraphicsErrorBlitFailed, {area.x, area.y, area.w, area.h});
    return false;
  };
  if (dirty.fullRepaint) {
    // Shown whole even when nothing in it changed: the whole screen is also
    // asked for when the window must be painted again.
    if (heldByBoth(present, kTraceFlipFull) && copySurfaceBlock(*backBufferSurface, present.x, present.y, present.w,
                                                                present.h, *primarySurface, present.x, present.y)) {
      markUpload(present);
    }
    return;
  }
  for (int32_t k = 0; k < dirty.dirtyCount; ++k) {
    // Cut at both edges: a rectangle reaching past either side still shows what lies inside.
    const PixelRect clipped = rectIntersection(dirty.dirtyRects[static_cast<size_t>(k)], present);
    // An area marked again with what it already shows is not shown again.
    if (!rectIsEmpty(clipped) && heldByBoth(clipped, kTraceFlipDirty)) {
      markUpload(copyChangedRows(*backBufferSurface, *primarySurface, clipped));
    }
  }
}

void GraphicsSystem::markUpload(const PixelRect& area) {
  presentation.pendingUpload = rectBounds(presentation.pendingUpload, area);
  // Only the main thread shows frames; it sleeps until there is one to show.
  if (!rectIsEmpty(area)) platform::wakeMessageWait();
}

bool GraphicsSystem::qvgsPresentOnMainThread() {
  if (window == nullptr) return false;
  // The cursor follows the pointer: a move is work for the render thread.
  if (window->samplePointer()) displayMutex.wakeRenderThread();
  return presentTo(*window);
}

bool GraphicsSystem::presentTo(platform::FrameSink& sink) {
  platform::StagedFrame& staged = presentation.stagedUpload;
  {
    const std::lock_guard lock(displayMutex);
    const PixelRect area = presentation.pendingUpload;
    if (rectIsEmpty(area) || primarySurface == nullptr) return false;
    presentation.pendingUpload = {};
    const PictureSurface& front = *primarySurface;
    platform::stageFrameChange({front.pixels.data(), front.width, front.height, surfacePitch(front)},
                               {area.x, area.y, area.w, area.h}, staged);
  }
  // The renderer may wait for the GPU or the X server; frames and drawing go on meanwhile.
  return sink.show(staged);
}

}  // namespace vostrel
